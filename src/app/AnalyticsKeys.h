#pragma once
// The analytics service's game key and secret key: settings of the person who runs the
// build, never part of the source. Each comes from the environment
// (GILLCREST_ANALYTICS_GAME_KEY, GILLCREST_ANALYTICS_SECRET_KEY) or else from the file
// "analytics.conf" in the data folder ("game_key = ..." and "secret_key = ..." lines, '#'
// starts a comment). Nothing here prints or logs a key.
#include <string>

struct AnalyticsKeys {
    std::string gameKey;
    std::string secretKey;

    static constexpr const char* kFileName = "analytics.conf";

    // From this process's environment and the data folder.
    static AnalyticsKeys readSettings(const std::string& dataFolder);
    static AnalyticsKeys read(const std::string& gameKeyVariable, const std::string& secretKeyVariable,
                              const std::string& dataFolder);
    // Either key was given at all.
    bool given() const { return !gameKey.empty() || !secretKey.empty(); }
    // 32 and 40 lowercase hexadecimal characters, as the service hands them out.
    bool wellFormed() const;
};

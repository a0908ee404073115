#pragma once
// Analytics on a desktop: one JSON line per event appended to a log file, only when the
// player opted in. The line holds the event and its time, never a key or a secret.
#include <cstdint>
#include <optional>
#include <string>

namespace localplatform {

class AnalyticsLog {
public:
    AnalyticsLog(std::string path, bool enabled);

    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  std::optional<std::int64_t> value);
    static std::string formatEvent(long long time, const std::string& category, const std::string& action,
                                   const std::string& label, std::optional<std::int64_t> value);

private:
    std::string m_path;
    bool m_enabled;
};

}  // namespace localplatform

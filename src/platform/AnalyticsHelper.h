#pragma once
// Analytics events (category, action, label and an optional value) for the platform side.
#include <cstdint>
#include <string>

class AnalyticsHelper {
public:
    static const char* const mAnalyticsClassName;

    static void logEvent(const std::string& category, const std::string& action, const std::string& label);
    static void logEvent(const std::string& category, const std::string& action, const std::string& label,
                         std::int64_t value);
};

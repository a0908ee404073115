/*
 * Writes each event as one JSON object on its own line and appends it to the file at m_path.
 * logEvent returns at once when logging is off; otherwise it creates the parent folder, takes the
 * time from the clock and appends what formatEvent built from its arguments alone.
 */
#include "localplatform/AnalyticsLog.h"

#include "reef/Clock.h"
#include "reef/FileUtils.h"

#include <cstdio>

namespace localplatform {

namespace {

void appendJsonString(std::string& out, const std::string& text) {
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::string path, bool enabled) : m_path(std::move(path)), m_enabled(enabled) {}

std::string AnalyticsLog::formatEvent(long long time, const std::string& category, const std::string& action,
                                      const std::string& label, std::optional<std::int64_t> value) {
    std::string line = "{\"time\":" + std::to_string(time) + ",\"category\":";
    appendJsonString(line, category);
    line += ",\"action\":";
    appendJsonString(line, action);
    line += ",\"label\":";
    appendJsonString(line, label);
    if (value) line += ",\"value\":" + std::to_string(*value);
    line += "}\n";
    return line;
}

void AnalyticsLog::logEvent(const std::string& category, const std::string& action, const std::string& label,
                            std::optional<std::int64_t> value) {
    if (!m_enabled) return;
    std::size_t slash = m_path.find_last_of('/');
    // A bare file name has no folder to create, and for "/log" the folder is the root.
    if (slash != std::string::npos && slash > 0) reef::FileUtils::createFolders(m_path.substr(0, slash));
    reef::FileUtils::appendToFile(
        m_path, formatEvent(static_cast<long long>(reef::Clock::getInstance().now()), category, action, label, value));
}

}  // namespace localplatform

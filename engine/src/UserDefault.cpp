#include "reef/UserDefault.h"


#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace reef {

namespace {

// File format: a header line, one "key=value" line per entry (backslash escapes for '\\',
// '=', newline, carriage return and NUL), and a trailer with the entry count. A file that
// breaks any of these rules is not ours or not whole. What an editor may add to a whole file
// is accepted: a byte-order mark, CRLF line ends, no newline after the trailer. The header is
// "<name>-preferences 1": this engine writes its own name, and reads the files that a game
// wrote under its name before.
constexpr const char* kHeader = "reef-preferences 1";
constexpr std::string_view kHeaderEnding = "-preferences 1";
constexpr const char* kTrailer = "end ";
constexpr const char* kFileName = "preferences.txt";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isHeader(std::string_view line) {
    if (line.size() <= kHeaderEnding.size()) return false;
    std::string_view name = line.substr(0, line.size() - kHeaderEnding.size());
    return line.substr(name.size()) == kHeaderEnding && name.find_first_of(" \t=") == std::string_view::npos;
}

void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '=': out += "\\="; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\0': out += "\\0"; break;
            default: out += c;
        }
    }
}

// Reads escaped text from line[pos] up to an unescaped stop character (or the end of the
// line); pos ends on the stop character. Nothing on an unknown escape.
std::optional<std::string> readEscaped(const std::string& line, std::size_t& pos, char stop) {
    std::string text;
    while (pos < line.size() && line[pos] != stop) {
        char c = line[pos++];
        if (c != '\\') {
            text += c;
            continue;
        }
        if (pos == line.size()) return std::nullopt;
        switch (line[pos++]) {
            case '\\': text += '\\'; break;
            case '=': text += '='; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case '0': text += '\0'; break;
            default: return std::nullopt;
        }
    }
    return text;
}

}  // namespace

std::optional<std::map<std::string, std::string>> UserDefault::parseFile(const std::string& file) {
    std::map<std::string, std::string> values;
    std::size_t start = file.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    std::size_t lineNumber = 0;
    while (start < file.size()) {
        std::size_t end = std::min(file.find('\n', start), file.size());
        std::string line = file.substr(start, end - start);
        start = std::min(end + 1, file.size());
        // A carriage return inside a value is written escaped, so a raw one ends a CRLF line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNumber++ == 0) {
            if (!isHeader(line)) return std::nullopt;
            continue;
        }
        // The trailer is the one line without an '=' (every entry line has one, keys escape theirs).
        if (line.rfind(kTrailer, 0) == 0 && line.find('=') == std::string::npos) {
            std::size_t count = 0;
            std::string digits = line.substr(4);
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            bool whole = ec == std::errc() && ptr == digits.data() + digits.size() && !digits.empty();
            if (!whole || count != values.size() || start != file.size()) return std::nullopt;
            return values;
        }
        std::size_t pos = 0;
        std::optional<std::string> key = readEscaped(line, pos, '=');
        if (!key || pos == line.size()) return std::nullopt;
        ++pos;
        std::optional<std::string> value = readEscaped(line, pos, '\n');
        if (!value) return std::nullopt;
        values.emplace(std::move(*key), std::move(*value));
    }
    return std::nullopt;  // no trailer: torn or foreign
}

std::string UserDefault::formatFile(const std::map<std::string, std::string>& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        appendEscaped(out, key);
        out += '=';
        appendEscaped(out, value);
        out += '\n';
    }
    out += kTrailer + std::to_string(values.size()) + "\n";
    return out;
}

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

void UserDefault::setDataFolder(const std::string& folder) {
    m_folder = folder;
    m_file = SaveFile(getFilePath(), [](const std::string& bytes) { return parseFile(bytes).has_value(); });
    load();
}

std::string UserDefault::getFilePath() const {
    return m_folder.empty() ? "" : m_folder + "/" + kFileName;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (it->second == "1") return true;
    if (it->second == "0") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const std::string& text = it->second;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? value : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { m_values[key] = value ? "1" : "0"; }

void UserDefault::setIntegerForKey(const std::string& key, int value) { m_values[key] = std::to_string(value); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { m_values[key] = value; }

void UserDefault::deleteValueForKey(const std::string& key) { m_values.erase(key); }

bool UserDefault::flush() {
    if (m_folder.empty()) return false;
    return m_file.save(formatFile(m_values));
}

void UserDefault::clearForTests() { m_values.clear(); }

void UserDefault::load() {
    m_values.clear();
    if (m_folder.empty()) return;
    std::optional<std::map<std::string, std::string>> parsed = parseFile(m_file.load());
    if (parsed) m_values = std::move(*parsed);
}

}  // namespace reef

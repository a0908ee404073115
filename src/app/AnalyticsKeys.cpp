#include "app/AnalyticsKeys.h"

#include "platform/AnalyticsSdk.h"
#include "reef/FileUtils.h"

#include <cstdlib>
#include <sstream>

namespace {

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The "name = value" lines of the keys file that name one of the two keys. It lives in the
// data folder, so it is read as a save file is: a regular file of its own, never a link.
void readFile(const std::string& path, AnalyticsKeys& keys) {
    std::istringstream file(reef::FileUtils::readSaveFile(path).bytes);
    std::string line;
    while (std::getline(file, line)) {
        line = trimmed(line.substr(0, line.find('#')));
        std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string name = trimmed(line.substr(0, equals));
        std::string value = trimmed(line.substr(equals + 1));
        if (name == "game_key") keys.gameKey = value;
        else if (name == "secret_key") keys.secretKey = value;
    }
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

AnalyticsKeys AnalyticsKeys::readSettings(const std::string& dataFolder) {
    return read(variable("GILLCREST_ANALYTICS_GAME_KEY"), variable("GILLCREST_ANALYTICS_SECRET_KEY"), dataFolder);
}

AnalyticsKeys AnalyticsKeys::read(const std::string& gameKeyVariable, const std::string& secretKeyVariable,
                                  const std::string& dataFolder) {
    AnalyticsKeys keys;
    if (!dataFolder.empty()) readFile(dataFolder + "/" + kFileName, keys);
    if (!gameKeyVariable.empty()) keys.gameKey = gameKeyVariable;
    if (!secretKeyVariable.empty()) keys.secretKey = secretKeyVariable;
    return keys;
}

bool AnalyticsKeys::wellFormed() const {
    return AnalyticsSdk::isWellFormedKey(gameKey, 32) && AnalyticsSdk::isWellFormedKey(secretKey, 40);
}

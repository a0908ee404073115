#include "localplatform/GameServicesFile.h"

#include "gillcrest_config/BuildConfig.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace desktop {

namespace {

int serialOf(const std::string& identifier) {
    for (const gillcrest_config::GameService& service : gillcrest_config::kGameServices) {
        if (identifier == service.identifier) return service.serial;
    }
    return 0;
}

int achievementCount() {
    return static_cast<int>(std::count_if(std::begin(gillcrest_config::kGameServices),
                                          std::end(gillcrest_config::kGameServices), [](const auto& service) {
                                              return service.kind == gillcrest_config::GameServiceKind::achievement;
                                          }));
}

}  // namespace

GameServicesFile::GameServicesFile(std::string path) : m_file(std::move(path)) { load(); }

bool GameServicesFile::isValidIdentifier(const std::string& identifier) {
    if (identifier.empty() || identifier.size() > 128) return false;
    return std::all_of(identifier.begin(), identifier.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

bool GameServicesFile::openAchievement(const std::string& identifier) {
    if (!isValidIdentifier(identifier) || !m_achievements.insert(identifier).second) return false;
    save();
    return true;
}

bool GameServicesFile::submitScore(const std::string& identifier, int score) {
    if (!isValidIdentifier(identifier)) return false;
    auto [it, added] = m_scores.emplace(identifier, score);
    if (!added && it->second >= score) return true;
    it->second = score;
    save();
    return true;
}

bool GameServicesFile::increaseScore(const std::string& identifier, int amount) {
    if (!isValidIdentifier(identifier)) return false;
    // A stored score may be anything: clamp it first, so adding an int cannot overflow.
    long long& score = m_scores[identifier];
    score = std::clamp<long long>(std::clamp<long long>(score, LLONG_MIN / 2, LLONG_MAX / 2) + amount, LLONG_MIN / 2,
                                  LLONG_MAX / 2);
    save();
    return true;
}

long long GameServicesFile::getScore(const std::string& identifier) const {
    auto it = m_scores.find(identifier);
    return it == m_scores.end() ? 0 : it->second;
}

std::string GameServicesFile::describeAchievements() const {
    std::ostringstream out;
    out << "Achievements: " << m_achievements.size() << " of " << achievementCount() << " unlocked\n";
    for (const std::string& identifier : m_achievements) {
        out << "  #" << serialOf(identifier) << "  " << identifier << "\n";
    }
    return out.str();
}

std::string GameServicesFile::describeLeaderboard(const std::string& identifier) const {
    std::ostringstream out;
    out << "Leaderboard #" << serialOf(identifier) << " (" << identifier << "): best " << getScore(identifier) << "\n";
    return out.str();
}

// Lines that do not parse are skipped: a hand-edited file loses only its broken lines.
void GameServicesFile::load() {
    std::istringstream in(m_file.load());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string identifier;
        long long score = 0;
        fields >> kind >> identifier;
        if (!isValidIdentifier(identifier)) continue;
        if (kind == "achievement") m_achievements.insert(identifier);
        else if (kind == "leaderboard" && (fields >> score)) m_scores[identifier] = score;
    }
}

void GameServicesFile::save() {
    std::ostringstream out;
    for (const std::string& identifier : m_achievements) out << "achievement " << identifier << "\n";
    for (const auto& [identifier, score] : m_scores) out << "leaderboard " << identifier << " " << score << "\n";
    m_file.save(out.str());
}

}  // namespace desktop

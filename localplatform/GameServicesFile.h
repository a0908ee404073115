#pragma once
// Achievements and leaderboards kept in a file of their own: one line per unlocked
// achievement ("achievement ID") and per board ("leaderboard ID SCORE"). Identifiers are
// the build's identifier texts; anything else (spaces, control characters) is refused.
#include <map>
#include <set>
#include <string>

#include "reef/SaveFile.h"

namespace desktop {

class GameServicesFile {
public:
    explicit GameServicesFile(std::string path);

    // True when the achievement was not unlocked before (a phone shows its banner then only).
    bool openAchievement(const std::string& identifier);
    // A board keeps the best score submitted. Both are false for an identifier refused.
    bool submitScore(const std::string& identifier, int score);
    bool increaseScore(const std::string& identifier, int amount);

    bool isUnlocked(const std::string& identifier) const { return m_achievements.count(identifier) != 0; }
    long long getScore(const std::string& identifier) const;
    // What the platform's screens would show, as text.
    std::string describeAchievements() const;
    std::string describeLeaderboard(const std::string& identifier) const;

private:
    static bool isValidIdentifier(const std::string& identifier);
    void load();
    void save();

    reef::SaveFile m_file;
    std::set<std::string> m_achievements;
    std::map<std::string, long long> m_scores;
};

}  // namespace desktop

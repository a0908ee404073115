#pragma once
// Achievements and leaderboards kept in a file of their own, one line each: an unlocked
// achievement ("achievement ID DATE"), a board's best ("leaderboard ID SCORE") and each of its
// best scores with the day it was made ("score ID SCORE DATE"). Dates are YYYY-MM-DD; files of
// older versions have no dates and no score lines, and read as best scores of an unknown day.
// Identifiers are the build's identifier texts; anything else (spaces, control characters) is
// refused.
#include <map>
#include <string>
#include <vector>

#include "reef/SaveFile.h"

namespace localplatform {

class GameServicesFile {
public:
    // A board shows this many of this computer's best scores.
    static constexpr std::size_t kScoresKept = 10;

    explicit GameServicesFile(std::string path);

    // True when the achievement was not unlocked before (a phone shows its banner then only).
    bool openAchievement(const std::string& identifier);
    // A board keeps the best score submitted. Both are false for an identifier refused.
    bool submitScore(const std::string& identifier, int score);
    bool increaseScore(const std::string& identifier, int amount);

    bool isUnlocked(const std::string& identifier) const { return m_achievements.count(identifier) != 0; }
    long long getScore(const std::string& identifier) const;

    // What the platform's lists show, handed to the game to draw: every achievement of the
    // build in serial order, one a line, "ID 1 DATE" when unlocked (no DATE when an older
    // version unlocked it) and "ID 0" when not; a board's best scores, best first, "SCORE DATE"
    // a line.
    std::string listAchievements() const;
    std::string listScores(const std::string& identifier) const;
    // The same as text, for a terminal when no game draws the lists.
    std::string describeAchievements() const;
    std::string describeLeaderboard(const std::string& identifier) const;

private:
    struct DatedScore {
        long long score = 0;
        std::string date;  // "" when an older version kept the score
    };

    static bool isValidIdentifier(const std::string& identifier);
    static bool isValidDate(const std::string& date);
    static std::string today();
    void keepScore(const std::string& identifier, long long score, const std::string& date);
    void load();
    void save();

    reef::SaveFile m_file;
    std::map<std::string, std::string> m_achievements;            // identifier -> day unlocked
    std::map<std::string, long long> m_scores;                     // the best of each board
    std::map<std::string, std::vector<DatedScore>> m_bestScores;  // best first
};

}  // namespace localplatform

#pragma once
// The platform's identifier texts of the game's achievements and leaderboards, by serial
// number 1 to 66 (there is no 11). The texts are build configuration (config/), kept in one
// table; the game refers to them only by serial.
#include <string>

class GameServiceIds {
public:
    // Roles that several screens share (the results, the menu, the game, the banner).
    static constexpr int kGameWonSerial = 61;
    // Account-wide levels 1 to 8 have achievements, level n the serial 51 + n.
    static constexpr int kLevelSerialBase = 51;
    static constexpr int kLastLevelWithAchievement = 8;
    // The leaderboards: the experience of each game, and the daily challenges completed.
    static constexpr int kExperienceLeaderboardSerial = 1;
    static constexpr int kDailyLeaderboardSerial = 7;

    // "" for a serial the table does not hold.
    static std::string identifier(int serial);
    // The serial of an identifier text; 0 for one the table does not hold.
    static int serialOf(const std::string& identifier);
};

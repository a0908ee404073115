#pragma once
// The lists of the platform's game services, drawn by the game. A phone's platform draws its
// own; the desktop and browser platform side instead hands what it keeps to the game through
// the bridge (the listener methods below, as a phone's platform calls back into the game), and
// the game draws it over the running scene in the player's language with its own pictures.
// So the platform side needs nothing of the game, and the game nothing of the platform side.
#include <string>

class ServiceLists {
public:
    static void start();  // registers the listener methods with the bridge

    // list: "ID 1 DATE" (unlocked; DATE may be missing) or "ID 0" a line, for every achievement.
    static void onShowAchievements(const std::string& list);
    // list: the board's best scores, best first, "SCORE DATE" a line (DATE may be missing).
    static void onShowLeaderboard(const std::string& identifier, const std::string& list);
};

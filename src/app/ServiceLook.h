#pragma once
// How the game shows its achievements and leaderboards wherever the platform's game services
// come up (the banners, the lists): what each achievement asks for and the picture of it, and
// each board's name and picture, in the player's language at the moment of asking.
#include <string>

class ServiceLook {
public:
    struct Look {
        std::string icon;  // a picture of Resources
        std::string text;
    };

    // The goal of the achievement with that game-service serial ("Eat 25 fish").
    static Look achievement(int serial);
    // The board's name; the board of an identifier the game does not send to has the
    // achievements' picture and no name.
    static Look board(const std::string& identifier);

    static constexpr const char* kAchievementIcon = "images/game/buttons/achievements.png";
};

#pragma once
// When the game unlocks its achievements: meal and bonus counters after every meal, the
// all-time distance after every step. Unlocking is idempotent on the platform, so reached
// achievements are opened again each time.
class AchievementRules {
public:
    // What an achievement asks of the player, for the banner that shows it unlocked.
    enum class GoalKind { Unknown, EatFish, EatStars, EatSnails, EatTurtles, EatKind, Swim, Caught, Won, PlayerLevel };
    struct Goal {
        GoalKind kind = GoalKind::Unknown;
        int count = 0;  // fish, bonuses, metres or the level
        int enemyKind = 0;  // of EatKind
    };
    static Goal goalOf(int serial);

    // Reads the twelve meal counters, then opens every reached achievement group by group.
    static void checkMeals();
    // The five distance achievements (1000 m to 1000000 m) for the all-time metres swum,
    // tested at every step. Those below `opened` were already opened by the caller's fish and
    // are not sent again (a step is every frame); returns how many are opened now.
    static int checkDistance(float allTimeMeters, int opened);
    // The fish was caught by the fisherman or killed by a harpoon.
    static void openCaught();

    // Opens the achievement with that game-service serial.
    static void open(int serial);
};

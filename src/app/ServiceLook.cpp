#include "app/ServiceLook.h"

#include "game/AchievementRules.h"
#include "kit/Tr.h"
#include "platform/GameServiceIds.h"

namespace {

// The leaderboards the game sends to: the picture of the menu's button and the name it goes by.
struct Board {
    int serial;
    const char* icon;
    const char* nameKey;
    const char* nameGroup;
};
constexpr Board kBoards[] = {
    {GameServiceIds::kExperienceLeaderboardSerial, "images/game/buttons/leaderboard.png", "xp", "main"},
    {GameServiceIds::kDailyLeaderboardSerial, "images/game/buttons/leaderboard_daily.png", "daily_challenges",
     "calendar"},
};

using GoalKind = AchievementRules::GoalKind;

// How each kind of goal is named: a text of group "main" ("%d" stands for the count) and the
// picture beside it.
struct GoalLook {
    GoalKind kind;
    const char* textKey;
    const char* icon;
};
constexpr GoalLook kGoalLooks[] = {
    {GoalKind::EatFish, "ach_eat_fish", ServiceLook::kAchievementIcon},
    {GoalKind::EatStars, "ach_eat_stars", "images/game/bonus/star.png"},
    {GoalKind::EatSnails, "ach_eat_snails", "images/game/bonus/snail.png"},
    {GoalKind::EatTurtles, "ach_eat_turtles", "images/game/bonus/turtle.png"},
    {GoalKind::EatKind, "ach_eat_kind", nullptr},  // the kind's own icon
    {GoalKind::Swim, "ach_swim", ServiceLook::kAchievementIcon},
    {GoalKind::Caught, "ach_caught", ServiceLook::kAchievementIcon},
    {GoalKind::Won, "ach_won", ServiceLook::kAchievementIcon},
    {GoalKind::PlayerLevel, "ach_level", ServiceLook::kAchievementIcon},
};

std::string withCount(std::string text, int count) {
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return text;
}

}  // namespace

ServiceLook::Look ServiceLook::achievement(int serial) {
    const AchievementRules::Goal goal = AchievementRules::goalOf(serial);
    for (const GoalLook& look : kGoalLooks) {
        if (look.kind != goal.kind) continue;
        const std::string icon =
            look.icon ? look.icon : "images/game/enemies/" + std::to_string(goal.enemyKind) + "_small.png";
        return {icon, withCount(tr(look.textKey, "main"), goal.count)};
    }
    return {kAchievementIcon, ""};
}

ServiceLook::Look ServiceLook::board(const std::string& identifier) {
    const int serial = GameServiceIds::serialOf(identifier);
    for (const Board& board : kBoards)
        if (board.serial == serial) return {board.icon, tr(board.nameKey, board.nameGroup)};
    return {kAchievementIcon, ""};
}

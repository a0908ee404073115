// Which achievements a meal or a step opens.
#include <map>
#include <string>
#include <vector>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/AchievementRules.h"
#include "game/Enemy.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"

namespace {

// Counters are put in this store, a fish eats or swims, and the serials reported as opened are
// compared as an ordered list. The meal tests run a real scene for one frame, the distance test
// calls the fish's check directly, and the last test asks the rules alone what each serial stands
// for.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

struct MealCase {
    // Also the suffix of the generated test's name, so it must be unique and made of plain letters
    // and digits.
    const char* name;
    std::map<std::string, int> counters;  // before the meal
    NPC::NPCType_t meal;
    int mealSize;
    // Serials in the order they are reported; another order fails too.
    std::vector<int> opened;
};

class AchievementTest : public GameFixture, public ::testing::WithParamInterface<MealCase> {};

TEST_P(AchievementTest, MealOpensEveryReachedAchievement) {
    const MealCase& c = GetParam();
    for (const auto& [key, value] : c.counters) store().setIntegerForKey(key, value);
    GameScene* scene = continueGame(3);
    putPlayer({300, 300});
    Player* fish = scene->getPlayer();
    Enemy* meal = place(c.meal, c.mealSize, {0, 0});
    // The meal was placed at the origin, so its hit point is also the offset from its position.
    // Taking that off the fish's hit centre lays the two points on each other.
    meal->setPosition(fish->getHitCentre() - meal->getHitPointReal());
    stepFrames(1);
    // Without this check a meal that was missed would pass the case that expects nothing to open.
    ASSERT_TRUE(meal->isBeingEaten());
    EXPECT_EQ(openedAchievements(), c.opened);
}

// The meal itself counts: 4 fish before it make 5 and open serial 2, while 98 snails make 99 and
// stop short of serial 15, which asks for 100. Serials already reached are reported again, even in
// groups the meal does not touch: a snail reopens 2 to 6 at 6000 fish, and a size 1 meal reopens
// 48 to 50 for size 7.
INSTANTIATE_TEST_SUITE_P(
    Meals, AchievementTest,
    ::testing::Values(
        MealCase{"FourthFishOpensNothing", {{"total_eaten_fishes", 3}}, NPC::ENEMY, 1, {}},
        MealCase{"FifthFishOpensTheFirst", {{"total_eaten_fishes", 4}}, NPC::ENEMY, 1, {2}},
        MealCase{"FiveThousandFishOpenTheWholeGroup", {{"total_eaten_fishes", 4999}}, NPC::ENEMY, 1, {2, 3, 4, 5, 6}},
        MealCase{"EveryBonusReopensReachedOnes", {{"total_eaten_fishes", 6000}}, NPC::BONUS_SLOW, 0, {2, 3, 4, 5, 6}},
        MealCase{"NinetyNineSnails", {{"stats_bonus_slow_eaten_total", 98}}, NPC::BONUS_SLOW, 0, {12, 13, 14}},
        MealCase{"HundredthSnail", {{"stats_bonus_slow_eaten_total", 99}}, NPC::BONUS_SLOW, 0, {12, 13, 14, 15}},
        MealCase{"HundredTwentyStars", {{"stats_bonus_immortality_eaten_total", 119}}, NPC::BONUS_IMMORTALITY, 0,
                 {8, 9, 10}},
        MealCase{"TenthTurtle", {{"stats_bonus_speed_eaten_total", 9}}, NPC::BONUS_SPEED, 0, {16, 17}},
        MealCase{"TurtleCountsAsASizeZeroMeal", {{"stats_player_total_fishes_eaten_0", 24}}, NPC::BONUS_SPEED, 0,
                 {20, 21}},
        MealCase{"SizeTwoGroup", {{"stats_player_total_fishes_eaten_2", 499}, {"total_eaten_fishes", 1}}, NPC::ENEMY,
                 2, {28, 29, 30, 31}},
        MealCase{"SizeOneAndSizeSevenGroups",
                 {{"stats_player_total_fishes_eaten_1", 4}, {"stats_player_total_fishes_eaten_7", 100}},
                 NPC::ENEMY, 1, {24, 48, 49, 50}}),
    [](const ::testing::TestParamInfo<MealCase>& info) { return info.param.name; });

class DistanceAchievementTest : public GameFixture {};

TEST_F(DistanceAchievementTest, StepsOpenEachReachedDistanceOncePerFish) {
    GameScene* scene = continueGame(2);
    putPlayer({300, 300});
    Player* fish = scene->getPlayer();
    store().setFloatForKey("stats_player_level_in_game_meters_swimmed", 9999.99f);
    // 9999.99 and 0.005 stay below 10000, so serial 64 must wait; the next step of 0.01 is enough
    // to reach it.
    fish->checkAchievements(0.005f);
    EXPECT_EQ(openedAchievements(), (std::vector<int>{62, 63}));
    // Cleared so that the next list holds only what the next step opens.
    bridge.calls.clear();
    fish->checkAchievements(0.01f);
    EXPECT_EQ(openedAchievements(), (std::vector<int>{64}));
    bridge.calls.clear();
    fish->checkAchievements(0.01f);
    EXPECT_TRUE(openedAchievements().empty());
    // A new fish (a new game) opens the reached ones again at its first step.
    Player* next = Player::create(2, true, false);
    // The store still holds the distance, yet all three open again: what was already reported is
    // remembered by the fish.
    next->checkAchievements(0.01f);
    EXPECT_EQ(openedAchievements(), (std::vector<int>{62, 63, 64}));
}

// What each serial asks, as the banner of an unlocked achievement names it: every group's
// first and last serial, and the serials that are no achievement.
TEST(AchievementGoalTest, EachSerialNamesItsGroupAndThreshold) {
    using Kind = AchievementRules::GoalKind;
    struct Case {
        int serial;
        Kind kind;
        int count;
        int enemyKind;
    };
    // The EatKind serials run in fours from 20, one group for each enemy kind: 25 is 5 past the
    // start, so kind 1 and its second threshold, 25; 51 is 31 past, so kind 7 and its fourth, 500.
    // The count and enemyKind are 0 where a goal has no use for them, so 0 means enemy kind 0 only
    // together with EatKind.
    const Case cases[] = {
        {2, Kind::EatFish, 5, 0},      {6, Kind::EatFish, 5000, 0},      {8, Kind::EatStars, 5, 0},
        {10, Kind::EatStars, 50, 0},   {12, Kind::EatSnails, 5, 0},      {15, Kind::EatSnails, 100, 0},
        {16, Kind::EatTurtles, 5, 0},  {19, Kind::EatTurtles, 100, 0},   {20, Kind::EatKind, 5, 0},
        {25, Kind::EatKind, 25, 1},    {51, Kind::EatKind, 500, 7},      {52, Kind::PlayerLevel, 1, 0},
        {59, Kind::PlayerLevel, 8, 0}, {60, Kind::Caught, 0, 0},         {61, Kind::Won, 0, 0},
        {62, Kind::Swim, 1000, 0},     {66, Kind::Swim, 1000000, 0},     {1, Kind::Unknown, 0, 0},
        {7, Kind::Unknown, 0, 0},      {11, Kind::Unknown, 0, 0},        {67, Kind::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        const AchievementRules::Goal goal = AchievementRules::goalOf(c.serial);
        EXPECT_EQ(goal.kind, c.kind) << c.serial;
        EXPECT_EQ(goal.count, c.count) << c.serial;
        EXPECT_EQ(goal.enemyKind, c.enemyKind) << c.serial;
    }
}

}  // namespace

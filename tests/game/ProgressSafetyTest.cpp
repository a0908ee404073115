// Progress survives odd stored values and failing saves: counters saturate instead of
// wrapping, play time keeps growing exactly, and a save that fails is said once and retried.
#include <climits>
#include <filesystem>
#include <utility>
#include <fstream>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "game/Enemy.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Notices.h"
#include "reef/UserDefault.h"

namespace {

// Plants extreme values in the store, plays a few frames through the fixture and reads the store
// back. The values must be planted before continueGame(), so that the game opens with them already
// in place. The save test needs no scene: it blocks the data folder on disk, then frees it and
// reloads the store from there.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

class ProgressSafetyTest : public GameFixture {};

TEST_F(ProgressSafetyTest, AStoredSpeedUpgradeOutsideItsLevelsSaturatesAtTheNearestOne) {
    // A step at full speed is 5 points; the levels 0 to 3 add a quarter each.
    for (auto [upgrade, step] : {std::pair{INT_MAX, 8.75f}, std::pair{4, 8.75f}, std::pair{INT_MIN, 5.0f},
                                 std::pair{-1, 5.0f}}) {
        store().setIntegerForKey("upgrade_speed", upgrade);
        GameScene* scene = continueGame(2);
        putPlayer({300, 300});
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1000.0f);
        Player* fish = scene->getPlayer();
        fish->setTarget({1000, 300});
        stepFrames(1);
        EXPECT_NEAR(fish->getPositionX() - 300.0f, step, 1e-3) << upgrade;
    }
}

TEST_F(ProgressSafetyTest, MealCountersAtTheTopOfTheRangeStayThere) {
    store().setIntegerForKey("stats_player_total_fishes_eaten", INT_MAX);
    store().setIntegerForKey("total_eaten_fishes", INT_MAX);
    GameScene* scene = continueGame(6);
    putPlayer({400, 300});
    Enemy* meal = place(NPC::ENEMY, 4, {0, 0});
    // The meal stands at the origin when its hit point is read, so that point serves as an offset,
    // and subtracting it lays the meal exactly on the fish's hit centre.
    meal->setPosition(scene->getPlayer()->getHitCentre() - meal->getHitPointReal());
    stepFrames(1);
    // Without this check a missed meal would leave both counters at INT_MAX and the test would
    // pass for nothing.
    ASSERT_GT(game().currentXP(), 0) << "the fish did not eat";
    EXPECT_EQ(store().getIntegerForKey("stats_player_total_fishes_eaten", 0), INT_MAX);
    EXPECT_EQ(store().getIntegerForKey("total_eaten_fishes", 0), INT_MAX);
}

TEST_F(ProgressSafetyTest, PlayTimeGrowsExactlyPastAHundredAndFortySixHours) {
    constexpr float kStart = 524288.0f;  // 2^19 s: a float no longer grows by 1/60
    store().setFloatForKey("stats_game_total_time", kStart);
    store().setFloatForKey("stats_player_level_total_time_2", 100000.0f);
    continueGame(2);
    putPlayer({300, 300});
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1000.0f);
    // From 2^19 on, neighbouring floats are 0.0625 apart, hence the tolerance of 0.07. Near 100000
    // they are 0.0078 apart: adding 1/60 frame by frame would round to 0.015625 each time and
    // reach only 9.375 of the 10 seconds.
    stepFrames(600);
    EXPECT_NEAR(store().getFloatForKey("stats_game_total_time", 0), kStart + 10.0f, 0.07f);
    EXPECT_NEAR(game().getStatsPlayerOnLevelTotalTime(2), 100010.0f, 0.01f);
    EXPECT_NEAR(store().getFloatForKey("stats_player_in_game_current_time", 0), 10.0f, 0.001f);
}

TEST_F(ProgressSafetyTest, AFailingSaveIsSaidOnceKeepsTheProgressAndIsRetried) {
    namespace fs = std::filesystem;
    const std::string folder = reef::UserDefault::getInstance().getDataFolder();
    // The folder has to go first, since a file cannot be opened where a directory stands.
    fs::remove_all(folder);
    std::ofstream(folder) << "a file where the data folder was";
    store().setIntegerForKey("player_level", 7);
    store().saveToCloud();
    store().saveToCloud();
    reef::Notices& notices = reef::Notices::getInstance();
    ASSERT_EQ(notices.reported().size(), 1u);
    EXPECT_NE(notices.reported()[0].find("Could not save progress"), std::string::npos) << notices.reported()[0];
    EXPECT_EQ(notices.takeUnshown().size(), 1u);
    EXPECT_TRUE(notices.takeUnshown().empty());  // on screen once
    EXPECT_EQ(store().getIntegerForKey("player_level", 0), 7);

    fs::remove(folder);
    store().saveToCloud();
    // Dropping the store held in memory means that the 7 read below can only come from the save
    // that succeeded.
    CloudSaveManager::resetForTests();
    reef::UserDefault::getInstance().setDataFolder(folder);
    store().loadFromCloud();
    EXPECT_EQ(store().getIntegerForKey("player_level", 0), 7);
}

}  // namespace

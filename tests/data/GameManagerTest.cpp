// The saved game and the statistics ledger.
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "support/GameDataFixture.h"

#include <climits>

namespace {

// Exercises the saved game and the counters by writing through GameWriter or GameManager and
// reading the raw store keys back, or the other way round. The key strings are spelled out because
// they are the saved format: renaming one would lose what existing saves hold. Loading depends on
// the game_started flag, so tests that expect saved values set it before loadGame. Several cases
// go to the edge of int, where sums must stop at INT_MAX instead of wrapping.
class GameManagerTest : public GameDataFixture {
protected:
    // Both references are bound when the fixture is built. A test that resets the singletons
    // midway has to ask getInstance() again, as the snapshot test does.
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    GameManager& game = *GameManager::getInstance();
};

TEST_F(GameManagerTest, AFreshPlayerHasOnePointAndNoGameInProgress) {
    // Leftovers of an earlier game, with no game_started flag beside them. loadGame must clear
    // them, or the next game would begin with 4 slow bonuses and 80 seconds already counted.
    store.setIntegerForKey("stats_player_in_game_bonus_slow_eaten", 4);
    store.setFloatForKey("stats_player_in_game_current_time", 80.0f);
    // One point is free at player level 0, since the points are the level plus one less what the
    // upgrades cost.
    EXPECT_EQ(game.getUpgradePointsAvailable(), 1);
    GameWriter::forTests().loadGame();
    EXPECT_FALSE(game.isGameStarted());
    EXPECT_EQ(game.playerSize(), 1);
    EXPECT_EQ(game.currentXP(), 0);
    EXPECT_EQ(game.getStatsPlayerInGameBonusSlowEaten(), 0);
    EXPECT_EQ(store.getFloatForKey("stats_player_in_game_current_time"), 0.0f);
    EXPECT_EQ(store.getFloatForKey("stats_player_in_current_game_meters_swimmed"), 0.0f);
    EXPECT_EQ(store.getIntegerForKey("stats_player_in_game_bonus_death_eaten_by"), 0);
}

TEST_F(GameManagerTest, ASavedGameComesBackThroughTheSnapshot) {
    GameWriter writer = GameWriter::forTests();
    writer.setGameStarted(true);
    writer.setPlayerSize(4);
    writer.setCurrentXP(650);
    // 3.5 and 1.25 are exact in binary, so the loaded times can be compared with plain equality.
    writer.setBonusTime(GameManager::Bonus::Speed, 3.5f);
    writer.setBonusTime(GameManager::Bonus::Slow, 1.25f);
    writer.setMeals({{3, 0}, {5, 0}, {12, 0}});
    writer.saveGame();
    // Only the x of a meal, its size, is written, so the y must be 0 for the list to come back
    // equal.
    EXPECT_EQ(store.getStringForKey("fishes_eated"), "3,5,12");

    const std::string saved = store.serializeToString();
    // Dropping the singletons proves that the values return from the serialized text and not from
    // memory. The text has to be taken before the reset and put back before loadGame.
    GameDataFixture::resetDataSingletons();
    CloudSaveManager::getInstance()->deserialize(saved);
    GameManager& loaded = *GameManager::getInstance();
    writer.loadGame();
    EXPECT_TRUE(loaded.isGameStarted());
    EXPECT_EQ(loaded.playerSize(), 4);
    EXPECT_EQ(loaded.currentXP(), 650);
    EXPECT_EQ(loaded.bonusTime(GameManager::Bonus::Speed), 3.5f);
    EXPECT_EQ(loaded.bonusTime(GameManager::Bonus::Slow), 1.25f);
    EXPECT_EQ(loaded.fishesEaten(), (std::vector<reef::Vec2>{{3, 0}, {5, 0}, {12, 0}}));
}

TEST_F(GameManagerTest, MealListsReadTheirLeadingDigits) {
    // A piece without leading digits counts as 0, which includes the empty piece between two
    // commas and "-2", as the minus is no digit. A trailing comma adds no meal, and a number too
    // big for an int becomes INT_MAX.
    const std::vector<std::pair<std::string, std::vector<float>>> cases = {
        {"", {}},
        {"7", {7}},
        {"1,2,", {1, 2}},
        {"4x,,abc,-2,9", {4, 0, 0, 0, 9}},
        {"99999999999", {static_cast<float>(INT_MAX)}},
    };
    for (const auto& [text, sizes] : cases) {
        // Set again on each pass, because without a game in progress loadGame starts from a clean
        // state and the list would not be read.
        store.setBoolForKey("game_started", true);
        store.setStringForKey("fishes_eated", text);
        GameWriter::forTests().loadGame();
        std::vector<float> read;
        for (const reef::Vec2& meal : game.fishesEaten()) read.push_back(meal.x);
        EXPECT_EQ(read, sizes) << text;
    }
}

TEST_F(GameManagerTest, ExperienceAndUpgrades) {
    // The boosted gain is cut toward zero: 5 * 1.5 = 7.5 adds 7, and -3 * 1.5 = -4.5 adds -4, not
    // -5.
    const std::vector<std::tuple<int, int, int>> boosts = {{0, 5, 5}, {1, 5, 7}, {3, 3, 7}, {2, 9, 18}, {1, -3, -4}};
    for (const auto& [boost, xp, added] : boosts) {
        store.setIntegerForKey("xp_boost", boost);
        GameWriter::forTests().setCurrentXP(10);
        GameWriter::forTests().addGameXP(xp);
        EXPECT_EQ(game.currentXP(), 10 + added) << boost << " " << xp;
    }
    // The boosted 150 would pass the end of int from INT_MAX - 1, so the sum has to stop there.
    store.setIntegerForKey("xp_boost", 1);
    GameWriter::forTests().setCurrentXP(INT_MAX - 1);
    GameWriter::forTests().addGameXP(100);
    EXPECT_EQ(game.currentXP(), INT_MAX);

    store.setIntegerForKey("player_level", 3);
    game.increaseUpgradeValue("upgrade_speed");
    game.increaseUpgradeValue("upgrade_speed");
    // The first step of an upgrade costs 1 point and the second 2, so level 3 with its free point
    // leaves 4 - 3 = 1.
    EXPECT_EQ(game.getUpgradePointsAvailable(), 3 + 1 - 1 - 2);
    store.setIntegerForKey("start_level", 2);
    GameWriter::forTests().resetLoadedGame();
    // A new game begins one size above the start level, here 2 + 1.
    EXPECT_EQ(store.getIntegerForKey("player_size"), 3);
    EXPECT_EQ(store.getBoolForKey("game_started"), false);
    EXPECT_EQ(store.getStringForKey("fishes_eated"), "");
}

TEST_F(GameManagerTest, EveryCounterBuildsItsKey) {
    GameManager& g = game;
    // The numbers in a call become the key's suffix in the same order, so (3, 5) ends in _3_5. No
    // key appears twice: two counters sharing one would reach 4 instead of 2.
    const std::vector<std::pair<std::function<void()>, std::string>> ints = {
        {[&] { g.increaseStatsPlayerOnLevelTimes(3); }, "stats_player_level_times_3"},
        {[&] { g.increaseStatsPlayerOnLevelFishesEaten(2); }, "stats_player_level_total_fishes_eaten_2"},
        {[&] { g.increaseStatsPlayerOnLevelFishesEatenWithID(3, 5); }, "stats_player_level_total_fishes_eaten_3_5"},
        {[&] { g.increaseStatsPlayerEatenByFishWithID(4, 10); }, "stats_player_level_eaten_by_fish_4_10"},
        {[&] { g.increaseStatsPlayerOnLevelBonusSlowEaten(1); }, "stats_player_level_bonus_slow_eaten_1"},
        {[&] { g.increaseStatsPlayerOnLevelBonusSpeedEaten(1); }, "stats_player_level_bonus_speed_eaten_1"},
        {[&] { g.increaseStatsPlayerOnLevelBonusImmortalityEaten(8); }, "stats_player_level_bonus_immortality_eaten_8"},
        {[&] { g.increaseStatsPlayerOnLevelBonusDeathEaten(2); }, "stats_player_level_bonus_death_eaten_2"},
        {[&] { g.increaseStatsPlayerOnLevelBonusDeathEatenBy(2); }, "stats_player_level_bonus_death_eaten_by_2"},
        {[&] { g.increaseStatsTotalFishesEatenWithID(5); }, "stats_player_total_fishes_eaten_5"},
        {[&] { g.increaseStatsPlayerInGameBonusSlowEaten(); }, "stats_player_in_game_bonus_slow_eaten"},
        {[&] { g.increaseStatsPlayerInGameBonusSpeedEaten(); }, "stats_player_in_game_bonus_speed_eaten"},
        {[&] { g.increaseStatsPlayerInGameBonusImmortalityEaten(); }, "stats_player_in_game_bonus_immortality_eaten"},
        {[&] { g.increaseStatsPlayerInGameBonusDeathEaten(); }, "stats_player_in_game_bonus_death_eaten"},
        {[&] { g.increaseStatsPlayerInGameBonusDeathEatenBy(); }, "stats_player_in_game_bonus_death_eaten_by"},
        {[&] { g.increaseStatsPlayerBonusSlowEatenTotal(); }, "stats_bonus_slow_eaten_total"},
        {[&] { g.increaseStatsPlayerBonusSpeedEatenTotal(); }, "stats_bonus_speed_eaten_total"},
        {[&] { g.increaseStatsPlayerBonusImmortalityEatenTotal(); }, "stats_bonus_immortality_eaten_total"},
        {[&] { g.increaseStatsPlayerBonusDeathEatenTotal(); }, "stats_bonus_death_eaten_total"},
        {[&] { g.increaseStatsPlayerBonusDeathEatenByTotal(); }, "stats_bonus_death_eaten_by_total"},
    };
    for (const auto& [increase, key] : ints) {
        increase();
        increase();
        EXPECT_EQ(store.getIntegerForKey(key), 2) << key;
    }
    g.increaseStatsPlayerOnLevelTotalXP(4, 10);
    EXPECT_EQ(store.getIntegerForKey("stats_player_level_total_xp_4"), 10);
    EXPECT_EQ(g.getStatsPlayerOnLevelTotalXP(4), 10);

    // 1.25 twice is exactly 2.5 in a float, so no tolerance is needed.
    const std::vector<std::pair<std::function<void()>, std::string>> floats = {
        {[&] { g.increaseStatsPlayerOnLevelTotalMetersSwimmed(2, 1.25f); }, "stats_player_level_total_meters_swimmed_2"},
        {[&] { g.increaseStatsPlayerOnLevelInGameMetersSwimmed(2, 1.25f); }, "stats_player_level_in_game_meters_swimmed_2"},
        {[&] { g.increaseStatsPlayerOnLevelTotalTime(6, 1.25f); }, "stats_player_level_total_time_6"},
    };
    for (const auto& [increase, key] : floats) {
        increase();
        increase();
        EXPECT_EQ(store.getFloatForKey(key), 2.5f) << key;
    }
    // These getters read what the loop above left in the store; the setter after them replaces the
    // count of 2 instead of adding to it.
    EXPECT_EQ(g.getStatsTotalFishesEatenWithID(5), 2);
    EXPECT_EQ(g.getStatsPlayerBonusImmortalityEatenTotal(), 2);
    g.setStatsPlayerInGameBonusSpeedEaten(9);
    EXPECT_EQ(g.getStatsPlayerInGameBonusSpeedEaten(), 9);

    // A full counter stays full; wrapping would turn the total negative.
    store.setIntegerForKey("stats_bonus_slow_eaten_total", INT_MAX);
    g.increaseStatsPlayerBonusSlowEatenTotal();
    EXPECT_EQ(g.getStatsPlayerBonusSlowEatenTotal(), INT_MAX);
}

TEST_F(GameManagerTest, KnownEnemiesAndTutorials) {
    EXPECT_FALSE(game.IsEnemyKnown(3));
    game.openKnownEnemy(3);
    EXPECT_TRUE(game.IsEnemyKnown(3));
    EXPECT_EQ(store.getBoolForKey("enemy_known_3"), true);
    EXPECT_FALSE(game.wasTutorialShown("move"));
    game.setTutorialShown("move");
    EXPECT_EQ(store.getBoolForKey("tutorial_move"), true);
}

// The seconds are the float remainder, rounded only when printed: 59.999 s shows as 60.00 s
// in the last field, as the records have always shown it.
TEST_F(GameManagerTest, DurationsReadAsHoursMinutesSeconds) {
    // Hours and minutes are padded to two digits, the seconds are not: 3725.25 is 1 hour, 2
    // minutes and 5.25 seconds, so "01:02:5.25". Hours do not roll over into days, so 360000 s
    // reads as 100 hours.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "00:00:0.00"},   {75.5f, "00:01:15.50"},   {3725.25f, "01:02:5.25"},
        {59.999f, "00:00:60.00"}, {360000.0f, "100:00:0.00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameManager::formatTimeStats(seconds), text) << seconds;
    EXPECT_FALSE(GameManager::formatTimeStats(1e30f).empty());  // no overflow on absurd values
}

}  // namespace

// A store from before "play again" counted holds too few games; the games begun at size 1
// tell how many at least were played, once, and a larger count (games begun bigger) stays.
TEST_F(GameManagerTest, AnOlderStoreCountsItsReplaysOnce) {
    // The larger of the two counts wins: 2 played against 10 begun gives 10, while 7 against 5
    // stays 7.
    struct Case {
        int gamesPlayed, begunAtSizeOne, expected;
    } cases[] = {{2, 10, 10}, {7, 5, 7}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamesPlayed);
        // The cases share one store, and the call in the previous case has already marked it as
        // counted. Without clearing the flag the later cases would be skipped.
        store.setBoolForKey("games_played_counts_replays", false);  // a store of an older version
        store.setIntegerForKey("games_played", c.gamesPlayed);
        store.setIntegerForKey("stats_player_level_times_1", c.begunAtSizeOne);
        GameManager::countReplaysOnce();
        EXPECT_EQ(store.getIntegerForKey("games_played", -1), c.expected);
        // Counted once: later games counted as they come are not counted again.
        store.setIntegerForKey("stats_player_level_times_1", c.begunAtSizeOne + 20);
        // With 2 played and 10 begun, the begun count is now 30, yet the result must stay 10.
        GameManager::countReplaysOnce();
        EXPECT_EQ(store.getIntegerForKey("games_played", -1), c.expected);
    }
}

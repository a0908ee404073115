// Whole games played headless by a scripted bot that only touches the screen: a continued
// game grown through the last sizes to a win, a new game that grows and then ends in a death,
// and the statistics the store holds afterwards.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/SeededRandom.h"
#include "data/SettingsKeys.h"
#include "game/GameBot.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Event.h"
#include "screens/MainMenuScene.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

constexpr int kSizes = 9;    // statistics are kept per size, up to the size that wins
constexpr int kIds = 11;     // creature ids: enemy sizes 0 to 8, 10 for the blowfish and the harpoon
constexpr int kMinute = 60 * 60;

std::string key(const std::string& name, int a) { return name + "_" + std::to_string(a); }
std::string key(const std::string& name, int a, int b) { return key(name, a) + "_" + std::to_string(b); }
int integer(const std::string& k) { return store().getIntegerForKey(k, 0); }
float real(const std::string& k) { return store().getFloatForKey(k, 0.0f); }

struct GameRecord {
    int firstSize = 0;
    int lastSize = 0;
    int frames = 0;
    bool won = false;
    bool died = false;
    // The game's own counters when it ended, before the next game clears them.
    int xp = 0;
    float seconds = 0;
    float meters = 0;
};

// What must only grow from one game to the next.
struct Totals {
    float time = 0;
    float meters = 0;
    int meals = 0;
    static Totals now() {
        return {real("stats_game_total_time"), real("stats_player_level_in_game_meters_swimmed"),
                integer("stats_player_total_fishes_eaten")};
    }
};

class BotTest : public GameFixture {
protected:
    GameBot bot{GameBot::Goal::Grow,
                {[this](reef::Vec2 p) { touchDown(p.x, p.y); }, [this](reef::Vec2 p) { touchMove(p.x, p.y); },
                 [this](reef::Vec2 p) { touchUp(p.x, p.y); }, [this](reef::Vec2 p) { tap(p.x, p.y, 1); }}};

    // Plays the running game until it is left, the fish reaches stopAtSize or the budget runs out.
    GameRecord play(int frameBudget, int stopAtSize = 0) {
        GameScene* scene = gameScene();
        GameRecord record;
        record.firstSize = record.lastSize = game().playerSize();
        while (record.frames < frameBudget && gameScene() == scene) {
            if (game().isGameRunning()) bot.steer(*scene);
            stepFrames(1);
            ++record.frames;
            if (gameScene() != scene) break;
            if (record.won || record.died) continue;  // the results follow shortly
            record.lastSize = game().playerSize();
            Player* fish = scene->getPlayer();
            record.won = game().isGameWon();
            record.died = fish && fish->isBeingEaten();
            if (record.won || record.died) {
                bot.lift();
                record.xp = game().currentXP();
                record.seconds = real("stats_player_in_game_current_time");
                record.meters = real("stats_player_in_current_game_meters_swimmed");
            }
            if (stopAtSize && record.lastSize >= stopAtSize) break;
        }
        bot.lift();
        std::printf("[ bot      ] sizes %d to %d, %d frames, %s\n", record.firstSize, record.lastSize, record.frames,
                    record.won ? "won" : record.died ? "died" : "still playing");
        return record;
    }

    // A game on the real field: random spawns, the random source seeded for this run.
    GameScene* liveField(GameScene* scene, unsigned seed) {
        scene->setRandomSpawning(true);
        SeededRandom::game().seed(seed);
        scene->seedEnemySizes(seed);
        return scene;
    }

    // Meals, deaths, time and distance counted per size add up to the all-game figures.
    static void expectConsistentStatistics() {
        int meals = 0;
        int mealsById[kIds] = {};
        float time = 0, meters = 0, inGameMeters = 0;
        for (int size = 1; size <= kSizes; ++size) {
            int atSize = integer(key("stats_player_level_total_fishes_eaten", size));
            int byId = 0;
            for (int id = 0; id < kIds; ++id) {
                int n = integer(key("stats_player_level_total_fishes_eaten", size, id));
                byId += n;
                mealsById[id] += n;
            }
            EXPECT_EQ(atSize, byId) << "size " << size;
            meals += atSize;
            time += real(key("stats_player_level_total_time", size));
            meters += real(key("stats_player_level_total_meters_swimmed", size));
            inGameMeters += real(key("stats_player_level_in_game_meters_swimmed", size));
        }
        EXPECT_EQ(meals, integer("stats_player_total_fishes_eaten"));
        for (int id = 0; id < kIds; ++id)
            EXPECT_EQ(mealsById[id], integer(key("stats_player_total_fishes_eaten", id))) << "id " << id;
        // Every meal is an enemy fish, a bonus of size 0 or a blowfish or harpoon (id 10).
        int bonuses = integer("stats_bonus_speed_eaten_total") + integer("stats_bonus_slow_eaten_total") +
                      integer("stats_bonus_immortality_eaten_total");
        EXPECT_EQ(integer("total_eaten_fishes"), meals - bonuses - mealsById[10]);
        EXPECT_GE(mealsById[10], integer("stats_bonus_death_eaten_total"));

        float totalTime = real("stats_game_total_time");
        float totalMeters = real("stats_player_level_in_game_meters_swimmed");
        EXPECT_NEAR(time, totalTime, 0.05f + totalTime * 1e-3f);
        EXPECT_NEAR(meters, totalMeters, 0.05f + totalMeters * 1e-3f);
        EXPECT_NEAR(inGameMeters, totalMeters, 0.05f + totalMeters * 1e-3f);
    }

    static int deaths() {
        int n = 0;
        for (int size = 1; size <= kSizes; ++size)
            for (int id = 0; id < kIds; ++id) n += integer(key("stats_player_level_eaten_by_fish", size, id));
        return n;
    }

    static int pointsScored() {
        int points = 0;
        for (int size = 1; size <= kSizes; ++size) points += integer(key("stats_player_level_total_xp", size));
        return points;
    }
};

TEST_F(BotTest, ContinuedGameGrowsThroughTheLastSizesToAWinAndCanBeContinuedOnTheWay) {
    constexpr int kStartSize = 5;
    constexpr int kStartXP = 1450;  // 50 short of size 6
    constexpr int kAttempts = 12;   // the bot wins about every second game: one win is certain
    // A seasoned player's fish: every speed and experience upgrade bought.
    store().setIntegerForKey("upgrade_speed", 3);
    store().setIntegerForKey("xp_boost", 3);
    GameRecord winner;
    for (int attempt = 0; attempt < kAttempts && !winner.won; ++attempt) {
        Totals before = Totals::now();
        liveField(continueGame(kStartSize, kStartXP), 1000u + static_cast<unsigned>(attempt));
        std::size_t mealsBefore = game().fishesEaten().size();
        GameRecord first = play(5 * kMinute, kStartSize + 1);
        if (first.died || first.lastSize <= kStartSize) continue;

        // Grown: the game was saved at once, and leaving by the back key continues it as it was.
        EXPECT_TRUE(store().getBoolForKey("game_started", false));
        EXPECT_EQ(integer("player_size"), kStartSize + 1);
        int xp = game().currentXP();
        std::size_t meals = game().fishesEaten().size();
        EXPECT_GE(meals, mealsBefore);
        pressBack();
        stepFrames(2);
        pressMenuButton(MainMenuScene::kContinueTag);
        stepFrames(1);
        ASSERT_NE(gameScene(), nullptr);
        ASSERT_NE(gameScene()->getPlayer(), nullptr);
        EXPECT_EQ(gameScene()->getPlayer()->getSize(), kStartSize + 1);
        EXPECT_EQ(game().currentXP(), xp);
        EXPECT_EQ(game().fishesEaten().size(), meals);

        liveField(gameScene(), 2000u + static_cast<unsigned>(attempt));
        winner = play(20 * kMinute);
        Totals after = Totals::now();
        EXPECT_GT(after.time, before.time);
        EXPECT_GT(after.meters, before.meters);
        EXPECT_GT(after.meals, before.meals);
    }
    ASSERT_TRUE(winner.won) << "no win in " << kAttempts << " continued games";
    EXPECT_EQ(winner.lastSize, 8);
    EXPECT_EQ(integer("total_games_won"), 1);
    for (int size = kStartSize + 1; size <= kSizes; ++size)
        EXPECT_GE(integer(key("stats_player_level_times", size)), 1) << "size " << size;
    // The won game is over: nothing is left to continue.
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    expectConsistentStatistics();
}

TEST_F(BotTest, NewGameGrowsAndThenEndsInADeathTheStoreCounts) {
    skipTutorials();
    runScene(loadedGameScene());
    GameScene* scene = gameScene();
    ASSERT_NE(scene, nullptr);
    liveField(scene, 77u);
    GameRecord end = play(kMinute, 3);  // hatches, then eats its way up, or dies trying
    if (!end.died) {
        bot.setGoal(GameBot::Goal::Die);
        end = play(2 * kMinute);
    }
    ASSERT_TRUE(end.died) << "no death within two minutes of seeking one";
    EXPECT_FALSE(end.won);
    EXPECT_TRUE(showsResults());  // the results came 0.4 s after the death

    // A death is over: nothing is left to continue, and its experience is booked once.
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    EXPECT_EQ(integer("total_xp"), end.xp);
    EXPECT_EQ(integer("stats_player_level_times_1"), 1);
    for (int size = 2; size <= end.lastSize; ++size) EXPECT_EQ(integer(key("stats_player_level_times", size)), 1);
    // Eaten or killed, counted by the killer's id; or caught by the rod, which only reports.
    EXPECT_EQ(deaths() + eventCount("fisherman_catched:player"), 1);
    EXPECT_GT(end.seconds, 0.0f);
    EXPECT_NEAR(end.meters, real("stats_player_level_in_game_meters_swimmed"), 0.05f);
    // Experience is the points scored plus whole bubbles tapped on the way.
    int bubbleXP = end.xp - pointsScored();
    EXPECT_GE(bubbleXP, 0);
    EXPECT_EQ(bubbleXP % 100, 0);
    expectConsistentStatistics();
}

}  // namespace

namespace {

// A long session of a player who sees everything: the loading, the menu and its popups, a game grown to a
// win, a game lost, the results, the calendar, a daily challenge, the language screen. Every
// key the store then holds is one the catalogue knows, with the type it is stored as: a key
// spelt wrong somewhere would be a new entry here.
TEST_F(BotTest, EveryKeyOfALongSessionIsInTheCatalogue) {
    flow.showLoading();  // the day's reminders are set as the progress loads
    stepSeconds(3.0f);
    flow.showMainMenu();
    stepSeconds(1.0f);
    for (int popup : {MainMenuScene::kStatisticsTag, MainMenuScene::kPlayerLevelTag}) {
        pressMenuButton(popup);
        stepSeconds(1.0f);
        pressBack();
        stepSeconds(1.0f);
    }

    GameRecord win;
    for (int attempt = 0; attempt < 12 && !win.won; ++attempt) {
        liveField(continueGame(7, 3900), 3000u + static_cast<unsigned>(attempt));
        win = play(20 * kMinute);
    }
    EXPECT_TRUE(win.won);
    stepSeconds(5.0f);
    flow.showMainMenu();
    stepSeconds(1.0f);
    pressMenuButton(MainMenuScene::kPlayTag);
    stepSeconds(1.0f);
    ASSERT_NE(gameScene(), nullptr);
    liveField(gameScene(), 4000u);
    bot.setGoal(GameBot::Goal::Die);
    play(3 * kMinute);
    stepSeconds(3.0f);
    EXPECT_TRUE(showsResults());

    flow.showCalendar();
    stepSeconds(1.0f);
    flow.playNewDailyChallenge();
    stepSeconds(3.0f);
    flow.showTranslate();
    stepSeconds(1.0f);
    flow.showMainMenu();
    stepSeconds(1.0f);
    flow.saveProgress();

    int stored = 0;
    for (SettingType type :
         {SettingType::Bool, SettingType::Int, SettingType::Float, SettingType::Double, SettingType::String}) {
        for (const std::string& key : store().keys(type)) {
            ++stored;
            EXPECT_TRUE(SettingsCatalogue::describes(type, key))
                << "\"" << key << "\" (type " << static_cast<int>(type) << ") is not in data/SettingsKeys.h";
        }
    }
    EXPECT_GT(stored, 100);
}

}  // namespace

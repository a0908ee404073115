// A scripted player: each frame it looks at the field and touches where it wants to go,
// chasing what it can eat and fleeing what can eat it. It plays whole games headless.
#include <cmath>
#include <limits>
#include <vector>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/Enemy.h"
#include "game/Fisherman.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Event.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

constexpr int kMaxLevel = 10;  // sizes and creature ids the statistics may hold

bool deadlyFor(const Enemy& creature, int size) {
    switch (creature.getType()) {
    case NPC::ENEMY: return creature.getSize() >= size;
    case NPC::BONUS_DEATH:
    case NPC::HARPOON: return true;
    default: return false;
    }
}

struct Threat {
    reef::Vec2 centre;
    reef::Vec2 speed;
    float radius;
};

// Where the bot wants the fish to go. It tries sixteen headings (and staying put), follows
// each for half a second against the threats' straight paths, and takes the one that keeps
// farthest from them, nearest to food; seekDeath turns it towards the nearest threat instead.
reef::Vec2 chooseTarget(const GameScene& scene, bool seekDeath) {
    const Player& fish = *scene.getPlayer();
    reef::Vec2 here = fish.getHitCentre();
    bool immortal = game().m_bonusTimeImmortality > 0.5f;
    std::vector<Threat> threats;
    const Enemy* food = nullptr;
    float foodDistance = std::numeric_limits<float>::max();
    const CreatureList& creatures = scene.getCreatures();
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        const Enemy& c = *creatures.at(i);
        if (!immortal && deadlyFor(c, fish.getSize())) {
            threats.push_back({c.getHitCentre(), c.getSpeed(), c.getHitSizeReal() + fish.getHitSizeReal()});
            continue;
        }
        float distance = c.getHitCentre().distance(here);
        bool wanted = immortal || (fish.canEat(&c) && c.getType() != NPC::BONUS_SLOW);
        if (wanted && distance < foodDistance && c.getHitCentre().y < 650) {
            foodDistance = distance;
            food = &c;
        }
    }
    const Fisherman& fisherman = *scene.getFisherman();
    if (fisherman.isHookDown() && !immortal)
        threats.push_back({fisherman.getHitCentre(), {}, fisherman.getHitSizeReal() + fish.getHitSizeReal() + 20});

    if (seekDeath && !threats.empty()) {
        const Threat* nearest = &threats.front();
        for (const Threat& t : threats)
            if (t.centre.distance(here) < nearest->centre.distance(here)) nearest = &t;
        return nearest->centre;
    }
    reef::Vec2 goal = food ? food->getHitCentre() + food->getSpeed() * 6.0f : reef::Vec2(683, 320);
    const float step = 8.0f;
    reef::Vec2 best = here;
    float bestScore = -std::numeric_limits<float>::max();
    for (int heading = -1; heading < 16; ++heading) {
        float angle = static_cast<float>(heading) * 3.14159265f / 8.0f;
        reef::Vec2 direction = heading < 0 ? reef::Vec2() : reef::Vec2(std::cos(angle), std::sin(angle));
        float closest = 400.0f;
        reef::Vec2 end = here;
        for (int t = 2; t <= 30; t += 2) {
            reef::Vec2 at = here + direction * (step * static_cast<float>(t));
            at.x = std::fmin(std::fmax(at.x, 30.0f), 1336.0f);
            at.y = std::fmin(std::fmax(at.y, 30.0f), 600.0f);
            end = at;
            for (const Threat& threat : threats) {
                float gap = at.distance(threat.centre + threat.speed * static_cast<float>(t)) - threat.radius;
                closest = std::fmin(closest, gap);
            }
        }
        float score = std::fmin(closest, 150.0f) * 20.0f - end.distance(goal);
        if (score > bestScore) {
            bestScore = score;
            best = end;
        }
    }
    return best;
}

class BotTest : public GameFixture {
protected:
    // Plays the running game until it ends (won, or the fish died) or maxSeconds pass; touches
    // once a frame. Returns the number of frames played.
    int playOut(int maxSeconds, bool seekDeathAfterHalf) {
        GameScene* scene = gameScene();
        int frames = 0;
        while (gameScene() == scene && frames < maxSeconds * 60) {
            Player* fish = scene->getPlayer();
            if (fish && game().m_gameRunning) {
                reef::Vec2 target = chooseTarget(*scene, seekDeathAfterHalf && frames > maxSeconds * 30);
                tap(target.x, target.y);
            }
            stepFrames(1);
            ++frames;
        }
        return frames;
    }

    static void expectConsistentStatistics() {
        GameManager& g = game();
        int total = store().getIntegerForKey("stats_player_total_fishes_eaten", 0);
        int perLevelSum = 0, perIdSum = 0;
        for (int level = 0; level <= kMaxLevel; ++level) {
            int onLevel = g.getStatsPlayerOnLevelFishesEaten(level);
            int byId = 0;
            for (int id = 0; id <= kMaxLevel; ++id) byId += g.getStatsPlayerOnLevelFishesEatenWithID(level, id);
            EXPECT_EQ(byId, onLevel) << "meals at size " << level;
            perLevelSum += onLevel;
        }
        for (int id = 0; id <= kMaxLevel; ++id) perIdSum += g.getStatsTotalFishesEatenWithID(id);
        EXPECT_EQ(perLevelSum, total);
        EXPECT_EQ(perIdSum, total);
        float time = 0, metres = 0;
        for (int level = 1; level <= 8; ++level) {
            time += g.getStatsPlayerOnLevelTotalTime(level);
            metres += g.getStatsPlayerOnLevelTotalMetersSwimmed(level);
        }
        // Float sums of many small steps: equal to a thousandth.
        float totalTime = store().getFloatForKey("stats_game_total_time", 0);
        float totalMetres = store().getFloatForKey("stats_player_level_in_game_meters_swimmed", 0);
        EXPECT_NEAR(time, totalTime, 0.5f + totalTime * 1e-3f);
        EXPECT_NEAR(metres, totalMetres, 0.5f + totalMetres * 1e-3f);
    }
};

TEST_F(BotTest, PlaysFromTheSixthSizeToAWin) {
    // A player with every upgrade: experience and speed.
    store().setIntegerForKey("xp_boost", 3);
    store().setIntegerForKey("upgrade_speed", 3);
    bool won = false;
    int attempts = 0;
    for (int attempt = 0; attempt < 25 && !won; ++attempt) {
        continueGame(6, 2100)->setRandomSpawning(true);  // the bot needs a living sea
        playOut(600, false);
        ++attempts;
        won = store().getIntegerForKey("total_games_won", 0) > 0;
        stepFrames(3);
    }
    EXPECT_TRUE(won) << attempts << " games lost";
    EXPECT_EQ(store().getIntegerForKey("total_games_won", 0), 1);
    EXPECT_GT(game().getStatsPlayerOnLevelTimes(7), 0);
    EXPECT_GT(game().getStatsPlayerOnLevelTimes(8), 0);
    EXPECT_GT(store().getFloatForKey("stats_game_total_time", 0), 10.0f);
    EXPECT_GT(store().getFloatForKey("stats_player_level_in_game_meters_swimmed", 0), 10.0f);
    expectConsistentStatistics();
    // After the win a new game starts from the egg at the starting size.
    ASSERT_NE(gameScene(), nullptr);
    EXPECT_EQ(gameScene()->getPlayer(), nullptr);
    EXPECT_EQ(game().m_playerSize, 1);
}

TEST_F(BotTest, PlaysANewGameFromTheEggToADeathAndTheSavedGameCanBeContinued) {
    skipTutorials();
    runScene(GameScene::scene());
    // Play until a game has lasted 12 seconds (a lost game is followed by a new one at once).
    for (int attempt = 0; attempt < 10; ++attempt) {
        GameScene* scene = gameScene();
        playOut(12, false);
        if (gameScene() == scene && game().m_gameRunning) break;
        stepFrames(3);
    }
    ASSERT_TRUE(game().m_gameRunning) << "no game lasted 12 seconds";
    // The back key in the middle: the saved game continues in a fresh scene.
    int size = game().m_playerSize;
    int xp = game().m_currentXP;
    std::size_t meals = game().m_fishesEaten.size();
    pressKey(reef::KeyCode::KEY_BACK);
    stepFrames(2);
    ASSERT_NE(gameScene()->getPlayer(), nullptr);
    EXPECT_EQ(game().m_playerSize, size);
    EXPECT_EQ(game().m_currentXP, xp);
    EXPECT_EQ(game().m_fishesEaten.size(), meals);

    float timeBefore = store().getFloatForKey("stats_game_total_time", 0);
    float metresBefore = store().getFloatForKey("stats_player_level_in_game_meters_swimmed", 0);
    GameScene* scene = gameScene();
    playOut(240, true);
    EXPECT_NE(gameScene(), scene) << "the fish never died";
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    EXPECT_GT(store().getFloatForKey("stats_game_total_time", 0), timeBefore);
    EXPECT_GT(store().getFloatForKey("stats_player_level_in_game_meters_swimmed", 0), metresBefore);
    int deaths = 0;
    for (int level = 1; level <= 8; ++level)
        for (int id = 0; id <= kMaxLevel; ++id) deaths += game().getStatsPlayerOnLevelEatenByFishWithID(level, id);
    int caught = eventCount("fisherman_catched:player");
    EXPECT_EQ(deaths + caught, 1);
    expectConsistentStatistics();
}

}  // namespace

// Steering the fish by touch and keys, its speed and the distance it counts.
#include <cmath>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Scene.h"

namespace {

// Drives the fish in a real game scene and checks where it stands after a known number of frames.
// The fixture continues a game, start() puts the fish at (300, 300), and a test then gives it a
// touch, a key or a target and steps frames. The expected numbers rest on a full step of 5 points
// a frame. Stored values such as the speed upgrade go in before start(), bonus times after it.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

class PlayerTest : public GameFixture {
protected:
    // Borrowed from the scene that the latest start() opened; a second start() in the same test
    // replaces it.
    Player* fish = nullptr;
    void start(int size = 2) {
        GameScene* scene = continueGame(size);
        putPlayer({300, 300});
        fish = scene->getPlayer();
        // Passing creatures must not end the test's swim.
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1000.0f);
    }
};

TEST_F(PlayerTest, FishSwimsToTheLastTouchedPointAndStopsThereFacingRight) {
    start();
    touchDown(500, 400);
    touchMove(700, 300);
    touchUp(700, 300);
    EXPECT_FALSE(fish->isTouching());
    EXPECT_EQ(fish->getTarget(), reef::Vec2(700, 300));
    float lastX = fish->getPositionX();
    // The first 300 points take 60 frames at full speed. Within the last 100 a step covers a
    // twentieth of what is left, so the fish closes in without overshooting, and 540 more frames
    // make the remainder negligible.
    for (int frame = 0; frame < 600; ++frame) {
        stepFrames(1);
        EXPECT_LE(fish->getPositionX(), 700.0f);  // never beyond the point
        EXPECT_GE(fish->getPositionX(), lastX);
        lastX = fish->getPositionX();
    }
    EXPECT_NEAR(fish->getPositionX(), 700.0f, 0.5f);
    EXPECT_NEAR(fish->getPositionY(), 300.0f, 0.5f);
    EXPECT_GT(fish->getScaleX(), 0.0f);
}

TEST_F(PlayerTest, FishSlowsDownInProportionWithinAHundredPoints) {
    start();
    fish->setTarget({350, 300});
    stepFrames(1);
    // 5 points, times 50/100.
    EXPECT_NEAR(fish->getPositionX(), 302.5f, 1e-3);
    // This target is 202.5 points away, outside the slowing range, so the fish takes a whole step
    // back: 302.5 - 5 = 297.5. The negative x scale mirrors the picture to face left.
    fish->setTarget({100, 300});
    stepFrames(1);
    EXPECT_NEAR(fish->getPositionX(), 297.5f, 1e-3);
    EXPECT_LT(fish->getScaleX(), 0.0f);
}

struct SpeedCase {
    int upgrade;
    bool speedBonus;
    bool slowBonus;
    float factor;
};

// The factors multiply: upgrade 3 gives 1 + 3 * 0.25 = 1.75, and with both bonuses 1.75 * 1.5 *
// 0.5 = 1.3125.
TEST_F(PlayerTest, StepIsScaledByTheUpgradeAndTheBonuses) {
    for (const SpeedCase& c : {SpeedCase{0, false, false, 1.0f}, SpeedCase{3, false, false, 1.75f},
                               SpeedCase{0, true, false, 1.5f}, SpeedCase{0, false, true, 0.5f},
                               SpeedCase{0, true, true, 0.75f}, SpeedCase{3, true, true, 1.3125f}}) {
        store().setIntegerForKey("upgrade_speed", c.upgrade);
        start();
        // Both times are written in every case, zero meaning off, so no bonus is left over from
        // the case before.
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Speed, c.speedBonus ? 5.0f : 0.0f);
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Slow, c.slowBonus ? 5.0f : 0.0f);
        fish->setTarget({1000, 300});
        stepFrames(1);
        EXPECT_NEAR(fish->getPositionX() - 300.0f, 5.0f * c.factor, 1e-3) << c.upgrade << c.speedBonus << c.slowBonus;
    }
}

TEST_F(PlayerTest, HundredStepsAtFullSpeedCountFiveMetresEverywhere) {
    start(4);
    // After 100 steps the fish is at 800, still 400 points short, so it never slows down. 500
    // points count as 5 metres.
    fish->setTarget({1200, 300});
    stepFrames(100);
    EXPECT_NEAR(store().getFloatForKey("stats_player_level_in_game_meters_swimmed", 0), 5.0f, 1e-3);
    EXPECT_NEAR(store().getFloatForKey("stats_player_in_current_game_meters_swimmed", 0), 5.0f, 1e-3);
    EXPECT_NEAR(game().getStatsPlayerOnLevelTotalMetersSwimmed(4), 5.0f, 1e-3);
    EXPECT_NEAR(game().getStatsPlayerOnLevelInGameMetersSwimmed(4), 5.0f, 1e-3);
}

TEST_F(PlayerTest, TouchesAimWhileAPageIsOpenAndTheFishGoesThereWhenPlayResumes) {
    start();
    GameWriter::forTests().setGameRunning(false);
    touchDown(600, 300);
    touchUp(600, 300);
    stepFrames(10);
    EXPECT_EQ(fish->getPosition(), reef::Vec2(300, 300));
    GameWriter::forTests().setGameRunning(true);
    // The aim at 600 outlived the held play: ten full steps of 5 lead from 300 to 350.
    stepFrames(10);
    EXPECT_NEAR(fish->getPositionX(), 350.0f, 1e-3);
}

TEST_F(PlayerTest, ArrowKeysAndLettersSteerTheFish) {
    start();
    struct KeyCase {
        reef::KeyCode key;
        reef::Vec2 direction;
    };
    for (const KeyCase& k : {KeyCase{reef::KeyCode::KEY_RIGHT_ARROW, {1, 0}}, KeyCase{reef::KeyCode::KEY_A, {-1, 0}},
                             KeyCase{reef::KeyCode::KEY_W, {0, 1}}, KeyCase{reef::KeyCode::KEY_DOWN_ARROW, {0, -1}}}) {
        putPlayer({600, 400});
        reef::EventDispatcher* keys = reef::Director::getInstance()->getEventDispatcher();
        keys->dispatchKeyPressed(k.key);
        EXPECT_EQ(fish->getKeyDirection(), k.direction * 5000.0f);
        stepFrames(10);
        reef::Vec2 moved = fish->getPosition() - reef::Vec2(600, 400);
        // The dot product measures the way gone along the key's direction, so one check serves all
        // four keys. Ten full steps would give 50.
        EXPECT_GT(moved.x * k.direction.x + moved.y * k.direction.y, 40.0f);
        keys->dispatchKeyReleased(k.key);
        EXPECT_EQ(fish->getKeyDirection(), reef::Vec2());
    }
}

TEST_F(PlayerTest, PictureFishDoNotTakeTheKeysAndTheKeyedFishIsForgottenWhenItGoes) {
    start();
    EXPECT_EQ(Player::m_instance, fish);
    // A picture fish, as the HUD shows for a swimming quest, on the same screen.
    Player* icon = Player::create(3, false, false);
    runningScene()->addChild(icon);
    EXPECT_EQ(Player::m_instance, fish);
    putPlayer({600, 400});
    reef::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(reef::KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(fish->getKeyDirection(), reef::Vec2(5000, 0));
    EXPECT_EQ(icon->getKeyDirection(), reef::Vec2());

    // A fish created with true as its second argument takes over m_instance at once, even while
    // another is on screen. When it is destroyed the pointer must become null, or a later key
    // press would reach a dead object.
    Player* keyed = Player::create(1, true, false);
    EXPECT_EQ(Player::m_instance, keyed);
    stepFrames(1);  // nothing holds it: it is gone
    EXPECT_EQ(Player::m_instance, nullptr);
}

TEST_F(PlayerTest, SizeWithoutACatalogueEntryGetsAHitCircleFromItsPicture) {
    start();
    Player* odd = Player::create(9, false, false);
    EXPECT_GT(odd->getHitSize(), 5.0f);
}

}  // namespace

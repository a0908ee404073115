// Pausing a game (P, the pause key or Start, and the window losing focus) under the "Paused"
// sign, and playing with the keyboard and a controller's stick and A button.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/AppDelegate.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/TutorialManager.h"
#include "data/TranslateManager.h"
#include "game/Enemy.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "screens/BubbleWithXP.h"
#include "screens/PauseSign.h"

using reef::KeyCode;
using reef::Vec2;

namespace {

GameManager& game() { return *GameManager::getInstance(); }
float playTime() { return CloudSaveManager::getInstance()->getFloatForKey("stats_player_in_game_current_time", 0.0f); }

class PauseAndControlsTest : public GameFixture {
protected:
    // A game under way, the fish in the middle, a still enemy swimming left further off.
    GameScene* playing() {
        GameScene* scene = continueGame(3);
        putPlayer(Vec2(600, 400));
        enemy = place(NPC::ENEMY, 1, Vec2(1100, 200));
        enemy->setSpeed(Vec2(-2, 0));
        return scene;
    }
    PauseSign* sign() const { return findByTag<PauseSign>(PauseSign::TAG); }
    Player* fish() const { return gameScene()->getPlayer(); }
    void stick(Vec2 tilt) { reef::Director::getInstance()->getEventDispatcher()->dispatchStickMoved(tilt); }

    Enemy* enemy = nullptr;
};

TEST_F(PauseAndControlsTest, EveryWayOfPausingHoldsPlayUntilAClickAKeyOrStart) {
    const std::function<void()> pauses[] = {
        [this] { pressKey(KeyCode::KEY_P); },
        [this] { pressKey(KeyCode::KEY_PAUSE); },  // a controller's Start
        [this] { flow.pausePlay(); },               // the window lost focus
    };
    const std::function<void()> resumes[] = {
        [this] { tapAt(Vec2(100, 100)); },
        [this] { pressKey(KeyCode::KEY_RIGHT_ARROW); },
        [this] { pressKey(KeyCode::KEY_PAUSE); },
    };
    for (const auto& pause : pauses) {
        for (const auto& resume : resumes) {
            GameScene* scene = playing();
            holdKey(KeyCode::KEY_UP_ARROW);
            stepFrames(2);
            pause();
            ASSERT_NE(sign(), nullptr);
            EXPECT_TRUE(scene->isPaused());
            const Vec2 fishAt = fish()->getPosition(), enemyAt = enemy->getPosition();
            const float played = playTime();
            // A key let go under the sign is let go: the fish does not swim on by itself later.
            letGoKey(KeyCode::KEY_UP_ARROW);
            tapAt(Vec2(0, 0));  // the first click resumes...
            EXPECT_EQ(sign(), nullptr);
            pause();  // ...so pause again and wait
            stepSeconds(2.0f);
            EXPECT_EQ(fish()->getPosition(), fishAt);
            EXPECT_EQ(enemy->getPosition(), enemyAt);
            EXPECT_EQ(playTime(), played);

            resume();
            stepFrames(1);
            EXPECT_EQ(sign(), nullptr);
            EXPECT_FALSE(scene->isPaused());
            stepFrames(5);
            EXPECT_NE(enemy->getPosition(), enemyAt);
            EXPECT_EQ(fish()->getKeyDirection(), Vec2());
        }
    }
}

// Focus lost or the window minimised: the game goes to the background paused, and coming back
// leaves the sign up until the player is ready.
TEST_F(PauseAndControlsTest, GoingToTheBackgroundLeavesTheGamePausedOnReturn) {
    playing();
    AppDelegate application;
    application.applicationDidEnterBackground();
    EXPECT_NE(sign(), nullptr);
    application.applicationWillEnterForeground();
    stepSeconds(1.0f);
    ASSERT_NE(sign(), nullptr);
    pressKey(KeyCode::KEY_SPACE);
    EXPECT_EQ(sign(), nullptr);
}

TEST_F(PauseAndControlsTest, NoSignOverAPageOrAGameThatIsOver) {
    GameScene* scene = playing();
    CloudSaveManager::getInstance()->setBoolForKey("tutorial_level1", false);
    ASSERT_TRUE(scene->openTutorial(TutorialManager::getInstance()->getInfoByID("level1")));
    pressKey(KeyCode::KEY_P);
    EXPECT_EQ(sign(), nullptr);

    scene->closeTutorialCallback(nullptr);
    place(NPC::ENEMY, 8, fish()->getPosition());  // eaten: the results follow shortly
    stepFrames(1);
    ASSERT_FALSE(game().m_gameRunning);
    pressKey(KeyCode::KEY_P);
    EXPECT_EQ(sign(), nullptr);
}

TEST_F(PauseAndControlsTest, TheSignSaysPausedInEveryLanguage) {
    runInEveryLanguage([this](const std::string& language) {
        playing();
        pressKey(KeyCode::KEY_P);
        ASSERT_NE(sign(), nullptr);
        const std::string text = TranslateManager::getInstance()->readTextValue("paused", "main");
        EXPECT_FALSE(text.empty()) << language;
        EXPECT_NE(text, "paused") << language;
        bool shown = false;
        for (reef::Node* child : sign()->getChildren())
            if (auto* label = dynamic_cast<reef::Label*>(child)) shown = shown || label->getString() == text;
        EXPECT_TRUE(shown) << language;
        expectInside(sign()->getChildren().front(), sign());
    });
}

// Heading is the velocity's direction, speed its length; the fish cruises at 5 a frame.
TEST_F(PauseAndControlsTest, TheStickSteersByItsAngleAndItsStrength) {
    struct StickCase {
        Vec2 tilt;
        Vec2 velocity;
    };
    const StickCase cases[] = {
        {{1, 0}, {5, 0}},
        {{0, 0.5f}, {0, 2.5f}},
        {{-0.6f, -0.8f}, {-3, -4}},
    };
    playing();
    for (const StickCase& c : cases) {
        stick(c.tilt);
        stepFrames(1);
        EXPECT_NEAR(fish()->getVelocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(fish()->getVelocity().y, c.velocity.y, 1e-3f);
    }
    stick(Vec2());
    stepFrames(1);
    const Vec2 restingAt = fish()->getPosition();
    stepFrames(5);
    EXPECT_EQ(fish()->getPosition(), restingAt);
}

TEST_F(PauseAndControlsTest, EnterOrAControllersATapsTheBubbleTheFishSwimsThrough) {
    GameScene* scene = playing();
    const int xp = game().m_currentXP;
    pressKey(KeyCode::KEY_ENTER);  // no bubble: nothing
    EXPECT_EQ(game().m_currentXP, xp);

    BubbleWithXP* bubble = BubbleWithXP::create([scene](reef::Ref* sender) { scene->collectBubbleWithXPCallback(sender); });
    reef::Menu* menu = scene->getBubbleMenu();
    bubble->setPosition(menu->convertToNodeSpace(fish()->getPosition()));
    menu->addChild(bubble);
    pressKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(game().m_currentXP, xp + 100);
}

}  // namespace

// Pausing a game (P, the pause key or Start, and the window losing focus) under the "Paused"
// sign, and playing with the keyboard and a controller's stick and A button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
#include "reef/FocusFrame.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "screens/BubbleWithXP.h"
#include "screens/GameInfoBox.h"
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
        [this] { pressKey(KeyCode::KEY_D); },  // any key but those that move between the buttons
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
    ASSERT_FALSE(game().isGameRunning());
    pressKey(KeyCode::KEY_P);
    EXPECT_EQ(sign(), nullptr);
}

// The sign names itself and says how to go on (where fingers play, with a tap alone), and its
// buttons and texts stay on the screen.
TEST_F(PauseAndControlsTest, TheSignSaysPausedAndHowToGoOnInEveryLanguage) {
    reef::GLView* view = reef::Director::getInstance()->getOpenGLView();
    runInEveryLanguage([this, view](const std::string& language) {
        for (bool fingers : {false, true}) {
            view->setTouchScreen(fingers);
            playing();
            pressKey(KeyCode::KEY_P);
            ASSERT_NE(sign(), nullptr);
            std::vector<std::string> shown;
            for (reef::Node* child : sign()->getChildren()) {
                auto* label = dynamic_cast<reef::Label*>(child);
                if (!label) continue;
                shown.push_back(label->getString());
                expectInside(label, sign());
            }
            for (const char* key : {"paused", fingers ? "pause_hint_touch" : "pause_hint"}) {
                const std::string text = TranslateManager::getInstance()->readTextValue(key, "main");
                EXPECT_FALSE(text.empty()) << language << " " << key;
                EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << language << " " << key;
            }
            // Resume, Menu and the options, side by side.
            const std::vector<reef::MenuItem*>& buttons = sign()->getButtons();
            ASSERT_EQ(buttons.size(), 3u);
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                expectInside(buttons[i], sign());
                for (std::size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_FALSE(screenBox(buttons[i]).intersectsRect(screenBox(buttons[j]))) << language;
            }
        }
        view->setTouchScreen(false);
    });
}

// "Resume" goes on where play stood; "Menu" and the back key leave as the back key in a game
// does: saved, so "Continue" picks the game up.
TEST_F(PauseAndControlsTest, TheSignsButtonsResumeOrSaveAndLeaveForTheMenu) {
    struct Choice {
        const char* how;
        std::function<void(PauseSign&)> choose;
        bool leaves;
    };
    const Choice choices[] = {
        {"Resume", [this](PauseSign& s) { tap(s.getButtons()[0]); }, false},
        {"Menu", [this](PauseSign& s) { tap(s.getButtons()[1]); }, true},
        {"the back key", [this](PauseSign&) { pressBack(); }, true},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.how);
        CloudSaveManager::getInstance()->setHoldsSavedProgress();
        GameScene* scene = playing();
        scene->increaseScore(40);
        pressKey(KeyCode::KEY_P);
        ASSERT_NE(sign(), nullptr);
        c.choose(*sign());
        stepFrames(2);
        EXPECT_EQ(sign(), nullptr);
        EXPECT_EQ(gameScene() == nullptr, c.leaves);
        if (!c.leaves) {
            const float played = playTime();
            stepSeconds(1.0f);
            EXPECT_GT(playTime(), played) << "play did not go on";
            continue;
        }
        EXPECT_EQ(savedInt("game_started"), 1);
        EXPECT_GE(savedInt("current_xp"), 40);
    }
}

// Fingers have no pause key: where they play, the HUD has a pause button, and only there.
TEST_F(PauseAndControlsTest, WhereFingersPlayTheHudsButtonPauses) {
    reef::GLView* view = reef::Director::getInstance()->getOpenGLView();
    view->setTouchScreen(false);
    EXPECT_EQ(playing()->getPauseButton(), nullptr);

    view->setTouchScreen(true);
    GameScene* scene = playing();
    ASSERT_NE(scene->getPauseButton(), nullptr);
    expectInside(scene->getPauseButton(), scene);
    EXPECT_FALSE(screenBox(scene->getPauseButton()).intersectsRect(screenBox(scene->getInfoBox())));
    const Vec2 fishAt = fish()->getPosition();
    tap(scene->getPauseButton());
    EXPECT_TRUE(scene->isPaused());
    EXPECT_EQ(fish()->getPosition(), fishAt) << "the tap steered the fish";
    // A finger needs no focus frame; the pause key there still starts the keys on "Resume".
    auto framed = [this] {
        const auto& buttons = sign()->getButtons();
        return std::count_if(buttons.begin(), buttons.end(),
                             [](reef::Node* b) { return b->getChildByTag(reef::FocusFrame::TAG) != nullptr; });
    };
    EXPECT_EQ(framed(), 0);
    tapAt(Vec2(100, 100));
    ASSERT_FALSE(scene->isPaused());
    pressKey(KeyCode::KEY_P);
    ASSERT_TRUE(scene->isPaused());
    EXPECT_EQ(framed(), 1);
    EXPECT_NE(sign()->getButtons().front()->getChildByTag(reef::FocusFrame::TAG), nullptr);
    view->setTouchScreen(false);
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
    const int xp = game().currentXP();
    pressKey(KeyCode::KEY_ENTER);  // no bubble: nothing
    EXPECT_EQ(game().currentXP(), xp);

    BubbleWithXP* bubble = BubbleWithXP::create([scene](reef::Ref* sender) { scene->collectBubbleWithXPCallback(sender); });
    reef::Menu* menu = scene->getBubbleMenu();
    bubble->setPosition(menu->convertToNodeSpace(fish()->getPosition()));
    menu->addChild(bubble);
    pressKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(game().currentXP(), xp + 100);
}

}  // namespace

// The options as a game plays them: every default plays as the game always played, a slower
// game speed stretches everything in play together (and only in play), remapped keys steer
// and pause through SDL's own event queue, and the options open over the pause sign.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameOptions.h"
#include "game/Enemy.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/Menu.h"
#include "reef/Scheduler.h"
#include "reef/SdlInput.h"
#include "reef/UserDefault.h"
#include "screens/OptionsPopup.h"
#include "screens/PauseSign.h"

using reef::KeyCode;
using reef::Vec2;
using Action = KeyBindings::Action;

namespace {

GameManager& game() { return *GameManager::getInstance(); }
GameOptions& options() { return *GameOptions::getInstance(); }

class OptionsInPlayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        GameFixture::TearDown();
    }
    void pushKey(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        reef::Director* director = reef::Director::getInstance();
        SDL_Event queued;
        while (SDL_PollEvent(&queued))
            input.handle(queued, nullptr, *director->getOpenGLView(), *director->getEventDispatcher());
    }
    void typeKey(SDL_Keycode key) {
        pushKey(key, true);
        pushKey(key, false);
    }
    Player* fish() const { return gameScene()->getPlayer(); }
    // Frames the fish takes from x 200 to x 1100, swimming right at full cruise.
    int framesToCross() {
        continueGame(1);
        putPlayer(Vec2(200, 300));
        fish()->setTarget(Vec2(1300, 300));
        int frames = 0;
        while (fish()->getPositionX() < 1100 && frames < 1000) {
            stepFrames(1);
            ++frames;
        }
        return frames;
    }
    // Frames from a new game's start until the egg has hatched.
    int framesToHatch() {
        skipTutorials();
        CloudSaveManager::getInstance()->setBoolForKey("game_started", false);
        reef::Director::getInstance()->replaceScene(loadedGameScene());
        stepFrames(1);
        int frames = 0;
        while (!fish() && frames < 1000) {
            stepFrames(1);
            ++frames;
        }
        return frames;
    }
    float speedBonusLeftAfterASecond() {
        continueGame(2);
        game().m_bonusTimeSpeed = 10.0f;
        stepFrames(60);
        return game().m_bonusTimeSpeed;
    }

    reef::SdlInput input;
};

TEST_F(OptionsInPlayTest, EveryOptionAtItsDefaultPlaysAsTheGameAlwaysPlayed) {
    const struct {
        const char* option;
        std::function<bool()> asToday;
    } cases[] = {
        {"volumes", [] { return options().musicVolume() == 100 && options().effectsVolume() == 100; }},
        // 900 points at 5 a frame; the egg hatches 3 s (180 frames) after its first frame.
        {"game speed", [this] { return framesToCross() == 180 && framesToHatch() == 179; }},
        {"who eats whom", [this] {
             continueGame(3);
             return !options().showsWhoEatsWhom() && gameScene()->getMarkers() == nullptr;
         }},
        {"less flashing", [this] {
             continueGame(3);
             Enemy* star = place(NPC::BONUS_IMMORTALITY, 0, fish()->getPosition());
             stepFrames(2);
             return star->isBeingEaten() && fish()->getActionByTag(GameScene::BLINK_ACTION_TAG) != nullptr;
         }},
        {"full screen", [] { return !options().fullScreen(); }},
        {"keys", [this] {
             options().applyKeys();
             continueGame(3);
             putPlayer(Vec2(600, 300));
             pushKey(SDLK_w, true);
             stepFrames(5);
             pushKey(SDLK_w, false);
             const bool upByW = fish()->getPositionY() > 300;
             typeKey(SDLK_p);
             return upByW && gameScene()->isPaused();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_TRUE(c.asToday());
    }
}

TEST_F(OptionsInPlayTest, ASlowerGameStretchesTheFishTheEggAndTheBonusTimesTogether) {
    const int cross = framesToCross(), hatch = framesToHatch();
    const float bonusLeft = speedBonusLeftAfterASecond();
    EXPECT_NEAR(bonusLeft, 9.0f, 1e-3);
    for (int speed : {85, 70}) {
        SCOPED_TRACE(speed);
        options().setGameSpeed(speed);
        const float share = static_cast<float>(speed) / 100.0f;
        EXPECT_NEAR(framesToCross(), cross / share, 2.0);
        EXPECT_NEAR(framesToHatch(), hatch / share, 2.0);
        EXPECT_NEAR(speedBonusLeftAfterASecond(), 10.0f - share, 1e-3);
    }
    // Off the field the clock runs at full speed again.
    reef::Director::getInstance()->replaceScene(reef::Scene::create());
    stepFrames(1);
    float seen = 0;
    reef::Node* timer = reef::Node::create();
    runningScene()->addChild(timer);
    timer->schedule([&seen](float dt) { seen = dt; }, 0.0f, "probe");
    stepFrames(1);
    EXPECT_FLOAT_EQ(seen, FRAME);
}

TEST_F(OptionsInPlayTest, ARemappedKeySteersAndPausesTheOldOneNoLongerDoesAndItSurvivesARestart) {
    ASSERT_EQ(options().keys().assign(Action::Up, 0, KeyCode::KEY_I), KeyBindings::Result::Assigned);
    ASSERT_EQ(options().keys().assign(Action::Pause, 0, KeyCode::KEY_Q), KeyBindings::Result::Assigned);
    options().keysChanged();
    // A restart reads them from the preferences file.
    reef::UserDefault& preferences = reef::UserDefault::getInstance();
    const std::string folder = preferences.getDataFolder();
    preferences.clearForTests();
    preferences.setDataFolder(folder);
    GameOptions::resetForTests();
    reef::Director::getInstance()->getEventDispatcher()->getKeyboardMap().clear();
    options().applyKeys();

    continueGame(3);
    putPlayer(Vec2(600, 300));
    auto swimFor = [this](SDL_Keycode key) {
        const float before = fish()->getPositionY();
        pushKey(key, true);
        stepFrames(10);
        pushKey(key, false);
        stepFrames(30);
        return fish()->getPositionY() - before;
    };
    EXPECT_GT(swimFor(SDLK_i), 20.0f);
    EXPECT_EQ(swimFor(SDLK_UP), 0.0f);  // the old key is free now
    EXPECT_GT(swimFor(SDLK_w), 20.0f);  // the second key of "up" was kept
    typeKey(SDLK_p);
    EXPECT_FALSE(gameScene()->isPaused());
    typeKey(SDLK_q);
    EXPECT_TRUE(gameScene()->isPaused());
}

TEST_F(OptionsInPlayTest, TheOptionsOpenOverThePauseSignAndAChosenSpeedHoldsOnceResumed) {
    continueGame(3);
    gameScene()->pausePlay();
    auto* sign = findByTag<PauseSign>(PauseSign::TAG);
    ASSERT_NE(sign, nullptr);
    tap(findByTag(PauseSign::kOptionsButtonTag));
    auto* popup = dynamic_cast<OptionsPopup*>(sign->getChildByTag(PauseSign::kPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(gameScene()->isPaused());  // the tap opened the options, it did not resume
    pressKey(KeyCode::KEY_RIGHT_ARROW);   // keys go to the popup, not to the sign
    EXPECT_TRUE(gameScene()->isPaused());
    tap(popup->getMenu()->getChildByTag(OptionsPopup::kSpeedTag));
    tap(popup->getMenu()->getChildByTag(OptionsPopup::kSpeedTag));
    EXPECT_EQ(options().gameSpeed(), 70);
    pressBack();  // closes the options only
    EXPECT_TRUE(gameScene()->isPaused());
    tapAt(Vec2(100, 100));
    EXPECT_FALSE(gameScene()->isPaused());
    game().m_bonusTimeSlow = 5.0f;
    stepFrames(60);
    EXPECT_NEAR(game().m_bonusTimeSlow, 4.3f, 1e-3);
}

}  // namespace

// The options as a game plays them: every default plays as the game always played, a slower
// game speed stretches everything in play together (and only in play), remapped keys steer
// and pause through SDL's own event queue, and the options open over the pause sign.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "data/GameOptions.h"
#include "game/Enemy.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "game/WhoEatsWhomMarkers.h"
#include "reef/FileUtils.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"
#include "screens/GameInfoBox.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/Menu.h"
#include "reef/Scheduler.h"
#include "reef/UserDefault.h"
#include "screens/MainMenuScene.h"
#include "screens/OptionsPopup.h"
#include "screens/TranslateScene.h"
#include "screens/PauseSign.h"
#include "support/SdlKeyboard.h"

using reef::KeyCode;
using reef::Vec2;
using Action = KeyBindings::Action;

namespace {

GameManager& game() { return *GameManager::getInstance(); }
GameOptions& options() { return *GameOptions::getInstance(); }

class OptionsInPlayTest : public GameFixture {
protected:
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
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Speed, 10.0f);
        stepFrames(60);
        return game().bonusTime(GameManager::Bonus::Speed);
    }

    SdlKeyboard keyboard;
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
             keyboard.press(SDLK_w);
             stepFrames(5);
             keyboard.release(SDLK_w);
             const bool upByW = fish()->getPositionY() > 300;
             keyboard.type(SDLK_p);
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
        keyboard.press(key);
        stepFrames(10);
        keyboard.release(key);
        stepFrames(30);
        return fish()->getPositionY() - before;
    };
    EXPECT_GT(swimFor(SDLK_i), 20.0f);
    EXPECT_EQ(swimFor(SDLK_UP), 0.0f);  // the old key is free now
    EXPECT_GT(swimFor(SDLK_w), 20.0f);  // the second key of "up" was kept
    keyboard.type(SDLK_p);
    EXPECT_FALSE(gameScene()->isPaused());
    keyboard.type(SDLK_q);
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
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Slow, 5.0f);
    stepFrames(60);
    EXPECT_NEAR(game().bonusTime(GameManager::Bonus::Slow), 4.3f, 1e-3);
}

// Keys alone reach the options on the pause sign: "Resume" starts with the focus, the arrows
// move it along the row, Enter presses; and Enter at once goes on playing.
TEST_F(OptionsInPlayTest, KeysAloneOpenTheOptionsFromThePauseSignOrResume) {
    continueGame(3);
    keyboard.type(SDLK_p);
    auto* sign = findByTag<PauseSign>(PauseSign::TAG);
    ASSERT_NE(sign, nullptr);
    keyboard.type(SDLK_RIGHT);
    keyboard.type(SDLK_RIGHT);
    keyboard.type(SDLK_RETURN);
    EXPECT_NE(sign->getChildByTag(PauseSign::kPopupTag), nullptr);
    EXPECT_TRUE(gameScene()->isPaused());
    keyboard.type(SDLK_ESCAPE);  // closes the options only
    ASSERT_EQ(findByTag<PauseSign>(PauseSign::TAG), sign);
    tapAt(Vec2(100, 100));
    EXPECT_FALSE(gameScene()->isPaused());

    keyboard.type(SDLK_p);
    ASSERT_NE(findByTag<PauseSign>(PauseSign::TAG), nullptr);
    keyboard.type(SDLK_RETURN);
    EXPECT_EQ(findByTag<PauseSign>(PauseSign::TAG), nullptr);
    EXPECT_FALSE(gameScene()->isPaused());
}

TEST_F(OptionsInPlayTest, MarkersShowWhoEatsWhomAtEverySizeAtOnceAfterAGrowthAndNeverOnBonuses) {
    using Mark = WhoEatsWhomMarkers::Mark;
    options().setShowsWhoEatsWhom(true);
    for (int size : {1, 4, 8}) {
        SCOPED_TRACE("size " + std::to_string(size));
        continueGame(size);
        putPlayer(Vec2(100, 100));
        std::vector<Enemy*> fishes;
        for (int n = 0; n <= 8; ++n) fishes.push_back(place(NPC::ENEMY, n, Vec2(150 + 130 * n, 500)));
        std::vector<Enemy*> others;
        for (NPC::NPCType_t type : {NPC::BONUS_SPEED, NPC::BONUS_SLOW, NPC::BONUS_DEATH, NPC::BONUS_IMMORTALITY})
            others.push_back(place(type, 0, Vec2(200 + 200 * (type - 2), 300)));
        others.push_back(place(NPC::HARPOON, 100, Vec2(1100, 300)));
        stepFrames(1);
        WhoEatsWhomMarkers* markers = gameScene()->getMarkers();
        ASSERT_NE(markers, nullptr);
        for (int n = 0; n <= 8; ++n)
            EXPECT_EQ(markers->markOver(fishes[n]), n < size ? Mark::Prey : Mark::Danger) << n;
        for (Enemy* other : others) EXPECT_EQ(markers->markOver(other), Mark::None) << other->getType();
        // Over its fish, clear of the picture.
        const reef::Sprite* marker = markers->markerOver(fishes[3]);
        EXPECT_EQ(marker->getPositionX(), fishes[3]->getPositionX());
        EXPECT_GT(marker->getPositionY(), fishes[3]->getPositionY());
        if (size == 4) {
            gameScene()->upgradePlayer();  // to size 5: the size-4 fish is prey at once
            EXPECT_EQ(markers->markOver(fishes[4]), Mark::Prey);
            EXPECT_EQ(markers->markOver(fishes[5]), Mark::Danger);
        }
    }
}

// In grey the two markers still differ: one light and round, one dark and pointed.
TEST_F(OptionsInPlayTest, TheTwoMarkersDifferInGreyByBrightnessAndShape) {
    struct Grey {
        double meanLight = 0;  // of the opaque pixels, 0..255
        double topShare = 0;   // of the opaque pixels in the top quarter of the picture
    };
    auto greyOf = [](const char* picture) {
        const reef::Image image = reef::Image::loadFromFile(reef::FileUtils::getInstance().fullPathForFilename(picture));
        Grey grey;
        int opaque = 0, top = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                if (p[3] < 128) continue;
                ++opaque;
                top += y < image.height / 4 ? 1 : 0;
                grey.meanLight += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
            }
        }
        grey.meanLight /= opaque;
        grey.topShare = static_cast<double>(top) / opaque;
        return grey;
    };
    const Grey prey = greyOf(WhoEatsWhomMarkers::kPreyPicture);
    const Grey danger = greyOf(WhoEatsWhomMarkers::kDangerPicture);
    EXPECT_GT(prey.meanLight - danger.meanLight, 50.0);
    EXPECT_GT(prey.topShare - danger.topShare, 0.08);  // a point has little at the top
}

TEST_F(OptionsInPlayTest, LessFlashingShowsASteadyStarInsteadOfTheBlinking) {
    options().setLessFlashing(true);
    continueGame(3);
    putPlayer(Vec2(600, 300));
    place(NPC::BONUS_IMMORTALITY, 0, fish()->getPosition());
    stepFrames(2);
    ASSERT_GT(game().bonusTime(GameManager::Bonus::Immortality), 0.0f);
    EXPECT_EQ(fish()->getActionByTag(GameScene::BLINK_ACTION_TAG), nullptr);
    EXPECT_NE(fish()->getChildByTag(GameScene::STEADY_STAR_TAG), nullptr);
    stepFrames(20);
    EXPECT_EQ(fish()->getOpacity(), 255);
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 0.01f);
    stepFrames(2);
    EXPECT_EQ(fish()->getChildByTag(GameScene::STEADY_STAR_TAG), nullptr);
}

TEST_F(OptionsInPlayTest, TheHudMarksASlowerGameOnly) {
    for (int speed : {100, 85, 70}) {
        options().setGameSpeed(speed);
        continueGame(2);
        EXPECT_EQ(gameScene()->getInfoBox()->getChildByTag(GameScene::SPEED_MARK_TAG) != nullptr, speed < 100) << speed;
    }
}

// From the menu and from a paused game: the language screen, then the menu with the options
// open again, in the language chosen; the game left for it can be continued.
TEST_F(OptionsInPlayTest, TheLanguageButtonComesBackToTheOptionsInTheChosenLanguage) {
    auto chooseGerman = [this] {
        EXPECT_TRUE(stepUntil([this] { return screen<TranslateScene>() != nullptr; }, 2.0f));
        const std::vector<std::string> codes = languages();
        reef::Node* flag = reef::Node::create();
        flag->setTag(static_cast<int>(std::find(codes.begin(), codes.end(), "de") - codes.begin()));
        screen<TranslateScene>()->menuCloseCallback(flag);
        stepFrames(2);
        auto* menu = findByTag<MainMenuScene>(MainMenuScene::kLayerTag);
        EXPECT_NE(menu, nullptr);
        return menu ? dynamic_cast<OptionsPopup*>(menu->getChildByTag(MainMenuScene::kOptionsPopupTag)) : nullptr;
    };
    flow.showMainMenu();
    stepFrames(1);
    tap(findByTag(MainMenuScene::kOptionsTag));
    stepSeconds(0.5f);  // grown to its size
    tap(findByTag<OptionsPopup>(MainMenuScene::kOptionsPopupTag)->getMenu()->getChildByTag(OptionsPopup::kLanguageTag));
    OptionsPopup* popup = chooseGerman();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CloudSaveManager::getInstance()->getStringForKey("language", ""), "de");

    continueGame(3);
    gameScene()->pausePlay();
    tap(findByTag(PauseSign::kOptionsButtonTag));
    auto* sign = findByTag<PauseSign>(PauseSign::TAG);
    tap(dynamic_cast<OptionsPopup*>(sign->getChildByTag(PauseSign::kPopupTag))->getMenu()->getChildByTag(OptionsPopup::kLanguageTag));
    ASSERT_NE(chooseGerman(), nullptr);
    EXPECT_NE(findByTag(MainMenuScene::kContinueTag), nullptr);  // the game was saved to go on with
}

}  // namespace

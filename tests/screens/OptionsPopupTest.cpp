// The options popup from the main menu: every choice stored at once in the device-local
// preferences and read again at the next start, the volumes as the mixer gets them (the sound
// switch still silences both), the keys popup (press to assign, a clash refused, the defaults
// back), the language screen and back, and every text inside its box in every language.
#include "support/ScreenFixture.h"
#include "support/SdlKeyboard.h"

#include <string>
#include <vector>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "data/GameOptions.h"
#include "data/KeyBindings.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/UserDefault.h"
#include "screens/KeysPopup.h"
#include "screens/MainMenuScene.h"
#include "screens/OptionsPopup.h"
#include "kit/GameSound.h"

using reef::KeyCode;
using Action = KeyBindings::Action;

namespace {

GameOptions& options() { return *GameOptions::getInstance(); }

class OptionsPopupTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        expectNoLeaks();
    }

    MainMenuScene* showMenu() {
        GameWriter::forTests().loadGame();
        reef::Director::getInstance()->replaceScene(MainMenuScene::scene());
        stepFrames(1);
        return findByTag<MainMenuScene>(MainMenuScene::kLayerTag);
    }
    OptionsPopup* openOptions() {
        tap(findByTag(MainMenuScene::kOptionsTag));
        stepSeconds(0.5f);  // grown to its size
        return findByTag<OptionsPopup>(MainMenuScene::kOptionsPopupTag);
    }
    void press(OptionsPopup* popup, int tag, int times = 1) {
        for (int i = 0; i < times; ++i) tap(popup->getMenu()->getChildByTag(tag));
    }
    // What the preferences file holds, read as the next start reads it.
    static GameOptions& optionsAfterRestart() {
        reef::UserDefault& preferences = reef::UserDefault::getInstance();
        const std::string folder = preferences.getDataFolder();
        preferences.clearForTests();
        preferences.setDataFolder(folder);
        GameOptions::resetForTests();
        return options();
    }
    float lastVolumeOf(int id) const {
        float volume = -1;
        for (const auto& call : const_cast<OptionsPopupTest*>(this)->audio().calls())
            if ((call.what == "volume" || call.what == "play") && call.id == id) volume = call.volume;
        return volume;
    }
    float lastEffectVolume() {
        float volume = -1;
        for (const auto& call : audio().calls())
            if (call.what == "play" && !call.loop) volume = call.volume;
        return volume;
    }

    SdlKeyboard keyboard;
};

TEST_F(OptionsPopupTest, EveryChoiceIsStoredAtOnceAndReadAtTheNextStart) {
    showMenu();
    OptionsPopup* popup = openOptions();
    ASSERT_NE(popup, nullptr);
    press(popup, OptionsPopup::kMusicDownTag, 3);
    press(popup, OptionsPopup::kEffectsDownTag, 12);  // stops at 0
    press(popup, OptionsPopup::kEffectsUpTag);
    press(popup, OptionsPopup::kSpeedTag, 2);
    press(popup, OptionsPopup::kMarkersTag);
    press(popup, OptionsPopup::kFlashingTag);
    press(popup, OptionsPopup::kFullScreenTag);

    GameOptions& stored = optionsAfterRestart();
    EXPECT_EQ(stored.musicVolume(), 70);
    EXPECT_EQ(stored.effectsVolume(), 10);
    EXPECT_EQ(stored.gameSpeed(), 70);
    EXPECT_TRUE(stored.showsWhoEatsWhom());
    EXPECT_TRUE(stored.lessFlashing());
    EXPECT_TRUE(stored.fullScreen());
    // Device-local: nothing of it travels in the saved-game snapshot.
    EXPECT_EQ(CloudSaveManager::getInstance()->serializeToString().find("options"), std::string::npos);

    // The speed goes round: 70 is followed by 100 again; the back key closes only the popup.
    press(popup, OptionsPopup::kSpeedTag);
    EXPECT_EQ(options().gameSpeed(), 100);
    pressBack();
    stepFrames(1);
    EXPECT_EQ(findByTag(MainMenuScene::kOptionsPopupTag), nullptr);
    EXPECT_NE(navigator.last(), "quit");
}

TEST_F(OptionsPopupTest, VolumesReachTheMixerSeparatelyAndTheSoundSwitchWins) {
    showMenu();
    const int music = GameManager::m_backgroundAudioID;
    EXPECT_EQ(lastVolumeOf(music), 1.0f);  // the default is full volume, as always
    OptionsPopup* popup = openOptions();
    press(popup, OptionsPopup::kMusicDownTag, 6);
    EXPECT_FLOAT_EQ(lastVolumeOf(music), 0.4f);
    press(popup, OptionsPopup::kEffectsDownTag, 3);
    EXPECT_FLOAT_EQ(lastEffectVolume(), 0.7f);  // the sample plays as the game's sounds will
    EXPECT_FLOAT_EQ(lastVolumeOf(music), 0.4f);  // the music is left alone

    pressBack();
    MainMenuScene* menu = findByTag<MainMenuScene>(MainMenuScene::kLayerTag);
    menu->soundOnOffCallback(nullptr);  // off: silence
    EXPECT_EQ(lastVolumeOf(music), 0.0f);
    playGameSound("sounds/ham.mp3");
    EXPECT_EQ(lastEffectVolume(), 0.0f);
    menu->soundOnOffCallback(nullptr);  // on: the chosen volumes
    EXPECT_FLOAT_EQ(lastVolumeOf(music), 0.4f);
    playGameSound("sounds/ham.mp3");
    EXPECT_FLOAT_EQ(lastEffectVolume(), 0.7f);
}

TEST_F(OptionsPopupTest, AKeyIsAssignedByPressingItAClashIsRefusedAndTheDefaultsComeBack) {
    showMenu();
    GameOptions::getInstance()->applyKeys();
    OptionsPopup* popup = openOptions();
    press(popup, OptionsPopup::kKeysTag);
    auto* keys = dynamic_cast<KeysPopup*>(popup->getChildByTag(KeysPopup::kTag));
    ASSERT_NE(keys, nullptr);
    auto slot = [keys](Action action, int index) { return keys->getMenu()->getChildByTag(KeysPopup::buttonTag(action, index)); };

    tap(slot(Action::Up, 0));
    EXPECT_TRUE(keys->isListening());
    keyboard.type(SDLK_i);
    EXPECT_EQ(options().keys().key(Action::Up, 0), KeyCode::KEY_I);
    EXPECT_EQ(keys->getMessage(), "");

    // W steers left now: the old meaning is taken over, and the left arrow is heard as it.
    tap(slot(Action::Left, 1));
    keyboard.type(SDLK_w);
    EXPECT_NE(keys->getMessage(), "");  // W is the second key of "up"
    EXPECT_EQ(options().keys().key(Action::Left, 1), KeyCode::KEY_A);

    // A key that serves another action is refused, and nothing changes.
    tap(slot(Action::Pause, 0));
    keyboard.type(SDLK_RIGHT);
    EXPECT_EQ(keys->getMessage(), "Already used for: Swim right");
    EXPECT_EQ(options().keys().key(Action::Pause, 0), KeyCode::KEY_P);
    // Enter belongs to the menus; Escape pressed while a slot waits goes to the slot, not back.
    tap(slot(Action::Pause, 1));
    keyboard.type(SDLK_RETURN);
    EXPECT_EQ(keys->getMessage(), "This key cannot be used");
    tap(slot(Action::Back, 1));
    keyboard.type(SDLK_ESCAPE);
    EXPECT_EQ(keys->getMessage(), "Already used for: Back");
    EXPECT_NE(popup->getChildByTag(KeysPopup::kTag), nullptr);

    keys->close();  // it edits the options of this run
    EXPECT_EQ(optionsAfterRestart().keys().key(Action::Up, 0), KeyCode::KEY_I);
    press(popup, OptionsPopup::kKeysTag);
    keys = dynamic_cast<KeysPopup*>(popup->getChildByTag(KeysPopup::kTag));
    ASSERT_NE(keys, nullptr);
    tap(keys->getMenu()->getChildByTag(KeysPopup::kResetTag));
    EXPECT_TRUE(options().keys() == KeyBindings::defaults());
    EXPECT_TRUE(optionsAfterRestart().keys() == KeyBindings::defaults());
}

TEST_F(OptionsPopupTest, TheLanguageButtonGoesToTheLanguageScreen) {
    showMenu();
    press(openOptions(), OptionsPopup::kLanguageTag);
    EXPECT_EQ(navigator.last(), "showLanguageForOptions");
}

// Every text of both popups lies inside the box, and a row's name stays clear of its buttons.
TEST_F(OptionsPopupTest, EveryTextFitsItsBoxInEveryLanguage) {
    runInEveryLanguage([this](const std::string&) {
        OptionsPopup* popup = OptionsPopup::create({});
        popup->setPosition(683, 384);
        runningScene()->addChild(popup);
        KeysPopup* keys = KeysPopup::create();
        keys->setPosition(683, 384);
        runningScene()->addChild(keys);
        stepFrames(1);
        for (ModalPopup* box : {static_cast<ModalPopup*>(popup), static_cast<ModalPopup*>(keys)}) {
            std::vector<reef::Node*> buttons;
            for (reef::Node* child : box->getChildByTag(box == popup ? OptionsPopup::kMenuTag : KeysPopup::kMenuTag)->getChildren())
                buttons.push_back(child);
            int labels = 0;
            for (reef::Node* child : box->getChildren()) {
                auto* label = dynamic_cast<reef::Label*>(child);
                if (!label) continue;
                ++labels;
                SCOPED_TRACE(label->getString());
                expectInside(label, box);
                for (reef::Node* button : buttons) {
                    for (reef::Node* text : button->getChildren())
                        if (auto* inside = dynamic_cast<reef::Label*>(text)) expectInside(inside, button);
                    EXPECT_FALSE(screenBox(label).intersectsRect(screenBox(button))) << "overlaps a button";
                }
            }
            EXPECT_GE(labels, 8);
        }
    });
}

}  // namespace

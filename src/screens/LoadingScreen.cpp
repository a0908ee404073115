#include "screens/LoadingScreen.h"

#include "data/CloudSaveManager.h"
#include "data/DevicePreferences.h"
#include "data/GameManager.h"
#include "data/TranslateManager.h"
#include "platform/NotificationSchedule.h"
#include "platform/SignInHelper.h"
#include "platform/VisibleRect.h"
#include "progress/PopupPictures.h"
#include "reef/FileUtils.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "screens/RunAfter.h"
#include "kit/CreateNode.h"
#include "kit/Navigator.h"
#include "kit/SceneWith.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

namespace {

constexpr float kPollInterval = 0.5f;
constexpr float kArrivalPoll = 0.1f;
constexpr float kProgressSize = 40;
constexpr float kProgressBelowLogo = 40;

bool cloudSavesEnabled() { return DevicePreferences::get(preferenceKeys::cloudSavesEnabled) != 0; }

CloudSaveManager* store() { return CloudSaveManager::getInstance(); }

}  // namespace

reef::Color4B LoadingScreen::m_bgColor{86, 155, 237, 255};

reef::Scene* LoadingScreen::scene() { return sceneWith(create()); }

LoadingScreen* LoadingScreen::create() { return createNode<LoadingScreen>(); }

bool LoadingScreen::init() {
    const reef::Rect visible = VisibleRect::getVisibleRect();
    if (!initWithColor(m_bgColor, visible.size.width, visible.size.height)) return false;
    reef::Sprite* logo = reef::Sprite::create("images/game/logo.png");
    logo->setPosition(VisibleRect::center());
    logo->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(logo, 0, kLogoTag);
    // Decoded while this screen waits for the store (half a second at least), so that no
    // popup's first opening decodes them; files still arriving are decoded once they are in.
    if (reef::FileUtils::getInstance().haveAllArrived()) runAfter(this, 0, [] { PopupPictures::preload(); });
    if (!cloudSavesEnabled()) {
        store()->loadFromCloud();  // this computer's copy
        after(kPollInterval, &LoadingScreen::changeScreen);
    } else if (!SignInHelper::isSignedIn()) {
        waitForSignIn();
    } else {
        openSavedGames();
    }
    return true;
}

void LoadingScreen::waitForSignIn() {
    if (SignInHelper::isSignedIn()) {
        openSavedGames();
        return;
    }
    SignInHelper::signIn();
    after(kPollInterval, &LoadingScreen::waitForSignIn);
}

void LoadingScreen::openSavedGames() {
    store()->showSavedGamesUI();
    after(kPollInterval, &LoadingScreen::loadData);
}

void LoadingScreen::loadData() {
    store()->loadFromCloud();
    after(kPollInterval, &LoadingScreen::changeScreen);
}

void LoadingScreen::changeScreen() {
    if (!resourcesArrived()) {
        after(kArrivalPoll, &LoadingScreen::changeScreen);
        return;
    }
    if (!store()->isDataValid()) {
        store()->loadFromCloud();
        after(kPollInterval, &LoadingScreen::changeScreen);
        return;
    }
    // Decided on the saved store alone: a lost save asks for the language again.
    const bool toMenu = languageQuestionSwitchedOff();
    useLoadedStore();
    if (toMenu) Navigator::get().showMainMenu();
    else Navigator::get().showTranslate();
}

bool LoadingScreen::resourcesArrived() {
    const float share = reef::FileUtils::getInstance().getArrivedShare();
    auto* progress = static_cast<reef::Label*>(getChildByTag(kProgressTag));
    if (share >= 1.0f) {
        if (progress) {
            progress->removeFromParent();
            PopupPictures::preload();
        }
        return true;
    }
    if (!progress) {
        progress = styledLabel("", TextStyle{kProgressSize, reef::Color3B::WHITE});
        const reef::Node* logo = getChildByTag(kLogoTag);
        progress->setAnchorPoint(reef::Vec2(0.5f, 1.0f));
        progress->setPosition(logo->getPositionX(),
                              logo->getPositionY() - logo->getContentSize().height / 2 - kProgressBelowLogo);
        progress->setVisibleAnchor(VisibleRect::kCenterAnchor);
        addChild(progress, 0, kProgressTag);
    }
    const int percent = static_cast<int>(share * 100.0f);
    setStyledText(progress, tr("loading", "main") + " " + std::to_string(percent) + " %",
                  TextStyle{kProgressSize, reef::Color3B::WHITE});
    return false;
}

void LoadingScreen::after(float delay, void (LoadingScreen::*step)()) {
    runAfter(this, delay, [this, step] { (this->*step)(); });
}

// What needs the saved store: saving it from now on, the language (the device's, when the
// saved store has none: it replaced the store the device language was settled in) and the
// day flag of the notifications (a second start on the same day schedules nothing). The
// menu, and with it the music, comes after this, so the saved sound setting holds for it.
void LoadingScreen::useLoadedStore() {
    store()->setHoldsSavedProgress();
    GameManager::countReplaysOnce();
    TranslateManager::getInstance()->settleLanguage();
    NotificationSchedule::run();
}

bool LoadingScreen::languageQuestionSwitchedOff() {
    return DevicePreferences::get(preferenceKeys::translateAskAgain) == 0 &&
           store()->get(keys::language) != keys::language.defaultValue;
}

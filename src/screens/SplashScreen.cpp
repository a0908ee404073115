/*
 * Runs a chain of timed steps that ends at the loading screen. init sets up input and polls the
 * sign-in state; once that is known, initWithDelay shows the logo and either schedules
 * changeScreen itself or opens the question, whose callback then schedules it. The waits are
 * actions on this layer, so they advance only while it is on the running scene.
 */
#include "screens/SplashScreen.h"

#include "data/DevicePreferences.h"
#include "platform/SignInHelper.h"
#include "platform/VisibleRect.h"
#include "reef/Actions.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "screens/RunAfter.h"
#include "screens/SavedGamesPopup.h"
#include "kit/CreateNode.h"
#include "kit/Navigator.h"
#include "kit/SceneWith.h"

namespace {

constexpr float kSignInPollInterval = 1.0f;
constexpr float kPauseBeforeLoading = 1.0f;

}  // namespace

reef::Scene* SplashScreen::scene() { return sceneWith(create()); }

SplashScreen* SplashScreen::create() { return createNode<SplashScreen>(); }

bool SplashScreen::init() {
    if (!Layer::init()) return false;
    listenToTouchesAndBackKey();
    waitForSignInState();
    return true;
}

// No time-out: a platform that never knows leaves the splash up (the back key still quits).
void SplashScreen::waitForSignInState() {
    // When the state is known at once, this runs inside init, before the layer is in a scene; the
    // actions started here then wait until it is.
    if (SignInHelper::useSignInValid()) initWithDelay();
    else runAfter(this, kSignInPollInterval, [this] { waitForSignInState(); });
}

void SplashScreen::initWithDelay() {
    reef::Sprite* logo = reef::Sprite::create("logo_big.png");
    logo->setPosition(VisibleRect::center());
    logo->setVisibleAnchor(VisibleRect::kCenterAnchor);
    // Starts invisible, or the logo would show during the 0.2 s before the fade. It is fully
    // visible after 0.6 s, which leaves 0.4 s of the pause before loading.
    logo->setOpacity(0);
    addChild(logo, 0, kLogoTag);
    logo->runAction(reef::Sequence::create(reef::DelayTime::create(0.2f), reef::FadeIn::create(0.4f)));
    // A stored 0 is the value that skips the question.
    if (SignInHelper::useSignIn() && DevicePreferences::get(preferenceKeys::cloudSavesAskAgain) != 0)
        showCloudQuestion();
    else
        runAfter(this, kPauseBeforeLoading, [this] { changeScreen(); });
}

void SplashScreen::showCloudQuestion() {
    m_popup = SavedGamesPopup::create([this](reef::Ref* sender) { yesNoCAllback(sender); });
    m_popup->setPosition(VisibleRect::center());
    m_popup->setVisibleAnchor(VisibleRect::kCenterAnchor);
    m_popup->setScale(0.0f);
    addChild(m_popup, 1, kPopupTag);
    m_popup->runAction(reef::ScaleTo::create(0.4f, 1.0f));
}

void SplashScreen::yesNoCAllback(reef::Ref*) {
    if (m_answered) return;  // a second tap before the popup vanished
    m_answered = true;
    m_popup->stopAllActions();  // an answer during the grow must not let it grow back
    // Hidden by its scale, not removed: the popup stays a child, so m_popup stays valid while the
    // popup's own callback is still running.
    m_popup->setScale(0.0f);
    runAfter(this, kPauseBeforeLoading, [this] { changeScreen(); });
}

void SplashScreen::changeScreen() { Navigator::get().showLoading(); }

void SplashScreen::listenToTouchesAndBackKey() {
    auto* touches = reef::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](reef::Touch*, reef::Event*) { return true; };
    auto* keys = reef::EventListenerKeyboard::create();
    keys->onKeyReleased = [](reef::KeyCode key, reef::Event*) {
        if (key == reef::KeyCode::KEY_BACK) Navigator::get().quit();
    };
    reef::EventDispatcher* dispatcher = reef::Director::getInstance()->getEventDispatcher();
    // Scene graph priority lets the popup's buttons, drawn above this layer, have a touch before
    // this listener swallows it.
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

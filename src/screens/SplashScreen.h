#pragma once
// The first screen: waits until the platform knows whether sign-in is used, fades the logo
// in and, on a device that still asks it, puts the cloud-save question; then the loading
// screen. It takes every touch its question does not; the back key quits the game.
#include "reef/Layer.h"
#include "reef/Ref.h"
#include "reef/Scene.h"

class SavedGamesPopup;

class SplashScreen : public reef::Layer {
public:
    static constexpr int kLogoTag = 101;
    static constexpr int kPopupTag = 102;

    static reef::Scene* scene();
    static SplashScreen* create();
    bool init() override;

    // The build step, once the sign-in state is known.
    void initWithDelay();
    // The question was answered (the popup stored the answer).
    void yesNoCAllback(reef::Ref* sender);
    void changeScreen();

private:
    void waitForSignInState();
    void showCloudQuestion();
    void listenToTouchesAndBackKey();

    SavedGamesPopup* m_popup = nullptr;  // a child while the question is on screen
    bool m_answered = false;
};

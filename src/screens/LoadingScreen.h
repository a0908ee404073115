#pragma once
// Fills the settings store from the saved copy: with cloud saves on, after signing in and
// fetching the cloud snapshot until the platform reports it valid (no time-out); otherwise
// from this computer's copy. Then the day's notifications are scheduled, and the game goes on to the language question, or to the main menu when the player
// asked not to be asked again and a language is stored. In a browser it first waits, showing
// how far along they are, for the pictures and sounds that were still arriving. It reacts
// to no key.
#include "reef/Label.h"
#include "reef/Layer.h"
#include "reef/Scene.h"
#include "reef/Types.h"

class LoadingScreen : public reef::LayerColor {
public:
    static constexpr int kLogoTag = 121;
    static constexpr int kProgressTag = 122;
    static reef::Color4B m_bgColor;

    static reef::Scene* scene();
    static LoadingScreen* create();
    bool init() override;

    void waitForSignIn();
    void loadData();
    void changeScreen();

private:
    void openSavedGames();
    // True once every file has arrived; until then "Loading… N %" shows under the logo.
    bool resourcesArrived();
    void after(float delay, void (LoadingScreen::*step)());
    static void useLoadedStore();
    static bool languageQuestionSwitchedOff();
};

#pragma once
// The application object: sets up the view and the frame rate, loads the saved store and
// starts a game (the saved one when there is one; a daily challenge when its keys are set).
// Going to the background saves the store.
#include "reef/Application.h"

class AppDelegate : public reef::Application {
public:
    reef::ContextAttributes initContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    static void startStoredChallenge();
};

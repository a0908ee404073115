#pragma once
// The application object while the game's own scenes are still being written: it sets up the
// view like the game will and shows the engine showcase.
#include "reef/Application.h"

class ShowcaseApp : public reef::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

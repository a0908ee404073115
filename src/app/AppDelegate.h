#pragma once
// The application object: sets up the view and the frame rate, loads the saved store and
// hands over to the flow for the first scene. Going to the background saves the store.
#include "app/GameFlow.h"
#include "reef/Application.h"

class AppDelegate : public reef::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    reef::ContextAttributes initContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Of the window, and of the messages the engine prints.
    static constexpr const char* kTitle = "Gillcrest";

private:
    GameFlow m_flow;
};

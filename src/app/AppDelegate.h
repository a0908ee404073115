#pragma once
// The application object: sets up the view and the frame rate, starts the analytics client,
// gives the calendar and the language table their look and hands over to the flow, whose
// start-up screens load the saved store. Going to the background, and quitting, saves the
// game being played and the store.
#include "app/AnalyticsKeys.h"
#include "app/GameFlow.h"
#include "reef/Application.h"

class AppDelegate : public reef::Application {
public:
    // Without keys the analytics client stays off.
    explicit AppDelegate(AnalyticsKeys analyticsKeys = {});
    ~AppDelegate() override;

    reef::Size designSize() const override { return reef::Size(kDesignWidth, kDesignHeight); }
    reef::ContextAttributes initContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Of the window, and of the messages the engine prints.
    static constexpr const char* kTitle = "Gillcrest";
    // Every screen is laid out for this size; the height always fills the window's.
    static constexpr float kDesignWidth = 1366.0f;
    static constexpr float kDesignHeight = 768.0f;
    // Design units: the narrowest visible width, which every screen's layout fits.
    static constexpr float kWidestLayout = 1100.0f;
    // The build the analytics service files this game's events under.
    static constexpr const char* kAnalyticsBuild = "android 1.6.0";

private:
    void startAnalytics() const;

    AnalyticsKeys m_analyticsKeys;
    GameFlow m_flow;
};

#pragma once
// The engine showcase as an application: it sets up the view like a game would and shows the
// showcase scene, titled and lettered as the application that starts it asks.
#include <string>

#include "reef/Application.h"

class ShowcaseApp : public reef::Application {
public:
    ShowcaseApp(std::string title, std::string fontFile);
    reef::Size designSize() const override { return reef::Size(1366, 768); }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::string m_title;
    std::string m_fontFile;
};

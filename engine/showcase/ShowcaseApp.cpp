/*
 * Starts the showcase scene at 60 frames a second and stops the animation while the application is
 * in the background.
 */
#include "showcase/ShowcaseApp.h"

#include <utility>

#include "showcase/ShowcaseScene.h"
#include "reef/Director.h"
#include "reef/GLView.h"

ShowcaseApp::ShowcaseApp(std::string title, std::string fontFile)
    : m_title(std::move(title)), m_fontFile(std::move(fontFile)) {}

bool ShowcaseApp::applicationDidFinishLaunching() {
    reef::Director* director = reef::Director::getInstance();
    // The design resolution is set before the scene is built, because the scene places its
    // children by the visible size as it is created.
    if (reef::GLView* view = director->getOpenGLView())
        view->setDesignResolutionSize(designSize().width, designSize().height, reef::ResolutionPolicy::FIXED_HEIGHT);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    director->runWithScene(ShowcaseScene::scene(m_title, m_fontFile));
    return true;
}

void ShowcaseApp::applicationDidEnterBackground() { reef::Director::getInstance()->stopAnimation(); }

void ShowcaseApp::applicationWillEnterForeground() { reef::Director::getInstance()->startAnimation(); }

#include "app/ShowcaseApp.h"

#include "app/ShowcaseScene.h"
#include "reef/Director.h"
#include "reef/GLView.h"

bool ShowcaseApp::applicationDidFinishLaunching() {
    reef::Director* director = reef::Director::getInstance();
    if (reef::GLView* view = director->getOpenGLView())
        view->setDesignResolutionSize(1366, 768, reef::ResolutionPolicy::FIXED_HEIGHT);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    director->runWithScene(ShowcaseScene::scene());
    return true;
}

void ShowcaseApp::applicationDidEnterBackground() { reef::Director::getInstance()->stopAnimation(); }

void ShowcaseApp::applicationWillEnterForeground() { reef::Director::getInstance()->startAnimation(); }

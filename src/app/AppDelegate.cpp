#include "app/AppDelegate.h"

#include "data/CloudSaveManager.h"
#include "game/GameScene.h"
#include "progress/DailyChallenge.h"
#include "reef/Director.h"
#include "reef/GLView.h"

reef::ContextAttributes AppDelegate::initContextAttributes() { return {8, 8, 8, 8, 24, 8, 0}; }

bool AppDelegate::applicationDidFinishLaunching() {
    reef::Director* director = reef::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(reef::GLView::create("Gillcrest"));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(1366, 768, reef::ResolutionPolicy::FIXED_HEIGHT);
    CloudSaveManager::getInstance()->loadFromCloud();
    startStoredChallenge();
    director->runWithScene(GameScene::scene());
    return true;
}

// Until the calendar can start one, a daily challenge is started by setting its keys in the
// store: the quest of the stored day is drawn as the calendar would draw it.
void AppDelegate::startStoredChallenge() {
    if (DailyChallenge::isRunning()) DailyChallenge::start();
}

void AppDelegate::applicationDidEnterBackground() {
    reef::Director::getInstance()->stopAnimation();
    CloudSaveManager::getInstance()->saveToCloud();
}

void AppDelegate::applicationWillEnterForeground() { reef::Director::getInstance()->startAnimation(); }

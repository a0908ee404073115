#include "app/AppDelegate.h"

#include "data/CloudSaveManager.h"
#include "game/GameCreatureArt.h"
#include "progress/CalendarScene.h"
#include "reef/Director.h"
#include "reef/GLView.h"

// The flow is the navigator for as long as the application runs.
AppDelegate::AppDelegate() { Navigator::install(&m_flow); }

AppDelegate::~AppDelegate() {
    if (&Navigator::get() == &m_flow) Navigator::install(nullptr);
}

reef::ContextAttributes AppDelegate::initContextAttributes() { return {8, 8, 8, 8, 24, 8, 0}; }

bool AppDelegate::applicationDidFinishLaunching() {
    reef::Director* director = reef::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(reef::GLView::create(kTitle));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(1366, 768, reef::ResolutionPolicy::FIXED_HEIGHT);
    CalendarScene::m_creatureArt = gameCreatureArt();
    CloudSaveManager::getInstance()->loadFromCloud();
    m_flow.showFirstScene();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    reef::Director::getInstance()->stopAnimation();
    CloudSaveManager::getInstance()->saveToCloud();
}

void AppDelegate::applicationWillEnterForeground() { reef::Director::getInstance()->startAnimation(); }

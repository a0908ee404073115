#include "app/AppDelegate.h"

#include "app/NoticeBanner.h"
#include "data/CloudSaveManager.h"
#include "data/QuestManager.h"
#include "game/GameScene.h"
#include "reef/Director.h"
#include "reef/GLView.h"

reef::ContextAttributes AppDelegate::initContextAttributes() { return {8, 8, 8, 8, 24, 8, 0}; }

bool AppDelegate::applicationDidFinishLaunching() {
    reef::Director* director = reef::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(reef::GLView::create("Gillcrest"));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(1366, 768, reef::ResolutionPolicy::FIXED_HEIGHT);
    NoticeBanner::start();
    CloudSaveManager::getInstance()->loadFromCloud();
    startStoredChallenge();
    director->runWithScene(GameScene::scene());
    return true;
}

// Until the calendar can start one, a daily challenge is started by setting its keys in the
// store: the quest of the stored day is drawn as the calendar would draw it.
void AppDelegate::startStoredChallenge() {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    if (!store->getBoolForKey("calendar_challange_started", false)) return;
    QuestManager* quests = QuestManager::getInstance();
    quests->generateRandomDailyQuest(store->getIntegerForKey("calendar_challange_currentYear", 0),
                                     store->getIntegerForKey("calendar_challange_currentMonth", 0),
                                     store->getIntegerForKey("calendar_challange_currentDay", 0));
    quests->m_currentQuest = quests->m_dailyQuest;
}

void AppDelegate::applicationDidEnterBackground() {
    reef::Director::getInstance()->stopAnimation();
    CloudSaveManager::getInstance()->saveToCloud();
}

void AppDelegate::applicationWillEnterForeground() { reef::Director::getInstance()->startAnimation(); }

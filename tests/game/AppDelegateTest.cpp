// Launching loads the store and shows the menu; where the flow goes from there.
#include "app/AppDelegate.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "screens/MainMenuScene.h"

#include <algorithm>

namespace {

class AppDelegateTest : public GameFixture {};

TEST_F(AppDelegateTest, LaunchLoadsTheSavedStoreAndShowsTheMenuWhichEndsAChallengeLeftRunning) {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", 5);
    store->setBoolForKey("calendar_challange_started", true);
    store->saveToCloud();
    CloudSaveManager::resetForTests();

    AppDelegate application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    stepFrames(1);
    EXPECT_NE(findByTag<MainMenuScene>(MainMenuScene::kLayerTag), nullptr);
    EXPECT_NE(findByTag(MainMenuScene::kContinueTag), nullptr);
    EXPECT_EQ(GameManager::getInstance()->m_playerSize, 5);
    EXPECT_FALSE(CloudSaveManager::getInstance()->getBoolForKey("calendar_challange_started", true));
    EXPECT_NE(CloudSaveManager::getInstance()->getIntegerForKey("time_started", 0), 0);
    EXPECT_EQ(reef::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(AppDelegateTest, ADailyChallengePlaysTheChosenDaysQuestAndReportsItsSeed) {
    skipTutorials();
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setIntegerForKey("calendar_challange_currentYear", 2026);
    store->setIntegerForKey("calendar_challange_currentMonth", 12);
    store->setIntegerForKey("calendar_challange_currentDay", 23);
    flow.playDailyChallenge();
    stepFrames(1);
    ASSERT_NE(gameScene(), nullptr);
    EXPECT_TRUE(store->getBoolForKey("calendar_challange_started", false));
    Quest* quest = QuestManager::getInstance()->m_currentQuest.get();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest, QuestManager::getInstance()->m_dailyQuest.get());
    const std::vector<AnalyticsEvent> events = analyticsEvents();
    auto played = std::find_if(events.begin(), events.end(),
                               [](const AnalyticsEvent& event) { return event.label == "challenge_play"; });
    ASSERT_NE(played, events.end());
    EXPECT_EQ(played->value, 20261223);
}

// Building the game scene reads the loaded game only: the flow loads it first.
TEST_F(AppDelegateTest, PlayingLoadsTheSavedGameAndQuittingSavesTheStore) {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    skipTutorials();
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", 4);
    flow.playGame();
    stepFrames(1);
    ASSERT_NE(gameScene(), nullptr);
    ASSERT_NE(gameScene()->getPlayer(), nullptr);
    EXPECT_EQ(gameScene()->getPlayer()->getSize(), 4);

    store->setIntegerForKey("total_games_won", 7);
    flow.quit();
    EXPECT_TRUE(reef::Director::getInstance()->isEnding());
    CloudSaveManager::resetForTests();
    CloudSaveManager::getInstance()->loadFromCloud();
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("total_games_won", 0), 7);
}

}  // namespace

// Launching goes straight into a game: the saved one, or a daily challenge set in the store;
// and where the flow goes from there.
#include "app/AppDelegate.h"
#include "app/NoticeBanner.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/Layer.h"
#include "reef/Notices.h"

namespace {

class AppDelegateTest : public GameFixture {};

TEST_F(AppDelegateTest, LaunchLoadsTheSavedStoreAndContinuesTheGameOrItsChallenge) {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    skipTutorials();
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", 5);
    store->setBoolForKey("calendar_challange_started", true);
    store->setIntegerForKey("calendar_challange_currentYear", 2026);
    store->setIntegerForKey("calendar_challange_currentMonth", 12);
    store->setIntegerForKey("calendar_challange_currentDay", 23);
    store->saveToCloud();
    CloudSaveManager::resetForTests();

    AppDelegate application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    stepFrames(1);
    GameScene* scene = gameScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPlayer(), nullptr);
    EXPECT_EQ(scene->getPlayer()->getSize(), 5);
    Quest* quest = QuestManager::getInstance()->m_currentQuest.get();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest, QuestManager::getInstance()->m_dailyQuest.get());
    EXPECT_EQ(reef::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(eventCount("challenge_play"), 1);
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

TEST_F(AppDelegateTest, ANoticeShowsOnceAcrossTheTopOfTheRunningScene) {
    reef::Notices::getInstance().report("Could not save progress to \"here\"");
    AppDelegate application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    stepFrames(2);
    auto* strip = findByTag<reef::LayerColor>(NoticeBanner::kTag);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getChildren().size(), 1u);
    auto* label = dynamic_cast<reef::Label*>(strip->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Could not save progress to \"here\"");
    reef::Rect visible(reef::Director::getInstance()->getVisibleOrigin(), reef::Director::getInstance()->getVisibleSize());
    EXPECT_FLOAT_EQ(strip->getPositionY() + strip->getContentSize().height, visible.getMaxY());

    stepFrames(static_cast<int>(NoticeBanner::kSeconds * 60) + 2);
    EXPECT_EQ(findByTag(NoticeBanner::kTag), nullptr);
    reef::Notices::getInstance().report("Could not save progress to \"here\"");  // the same again
    stepFrames(2);
    EXPECT_EQ(findByTag(NoticeBanner::kTag), nullptr);
}

}  // namespace

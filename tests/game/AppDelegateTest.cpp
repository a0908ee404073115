// Where the flow goes from a game, and the notices shown over the running scene.
#include "app/AppDelegate.h"
#include "app/NoticeBanner.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/Layer.h"
#include "reef/Notices.h"

namespace {

class AppDelegateTest : public GameFixture {};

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
    store->setHoldsSavedProgress();  // as the loading screen leaves it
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

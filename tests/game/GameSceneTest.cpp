// Building the field, the egg, the tutorial chain and the ways out of a game.
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/Fisherman.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "game/PlayerEgg.h"
#include "data/TutorialManager.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "screens/MainMenuScene.h"
#include "screens/TutorialBox.h"

namespace {

// The instance is fetched at each call and not kept, so these stay right after a test calls
// resetForTests.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

class GameSceneTest : public GameFixture {
protected:
    // Four pages in a row (a continued game of size 3), read on with Enter alone.
    void readTheTutorialWithEnter(bool fingers) {
        reef::GLView* view = reef::Director::getInstance()->getOpenGLView();
        view->setTouchScreen(fingers);
        store().setBoolForKey("game_started", true);
        store().setIntegerForKey("player_size", 3);
        runScene(loadedGameScene());
        GameScene* scene = gameScene();
        auto page = [scene] { return dynamic_cast<TutorialBox*>(scene->getChildByTag(GameScene::TUTORIAL_TAG)); };
        stepFrames(30);  // the box has grown in
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->hasKeyFocus(), !fingers);
        if (fingers) pressKey(reef::KeyCode::KEY_ENTER);  // the first key shows where the focus is
        for (int number = 2; number <= 4; ++number) {
            pressKey(reef::KeyCode::KEY_ENTER);
            stepFrames(1);
            ASSERT_NE(page(), nullptr);
            EXPECT_EQ(page()->getPageLabel()->getString(), std::to_string(number) + "/4");
            EXPECT_TRUE(page()->hasKeyFocus()) << number;
        }
        pressKey(reef::KeyCode::KEY_ENTER);
        stepFrames(1);
        EXPECT_EQ(page(), nullptr);
        EXPECT_TRUE(game().isGameRunning());
        view->setTouchScreen(false);
    }
};

TEST_F(GameSceneTest, NewGameCountsAPlayHatchesTheEggAfterThreeSecondsAndDropsItAfterFour) {
    skipTutorials();
    store().setIntegerForKey("player_size", 2);
    runScene(loadedGameScene());
    GameScene* scene = gameScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(game().getStatsPlayerOnLevelTimes(2), 1);
    EXPECT_NE(scene->getChildByTag(GameScene::EGG_TAG), nullptr);
    EXPECT_EQ(scene->getPlayer(), nullptr);

    stepFrames(170);
    EXPECT_EQ(scene->getPlayer(), nullptr);
    stepFrames(20);
    ASSERT_NE(scene->getPlayer(), nullptr);
    EXPECT_EQ(scene->getPlayer()->getSize(), 2);
    EXPECT_TRUE(game().isGameRunning());
    EXPECT_TRUE(game().isGameStarted());
    stepFrames(70);
    EXPECT_EQ(scene->getChildByTag(GameScene::EGG_TAG), nullptr);
    EXPECT_EQ(eventCount("player_egg_spawned"), 1);
}

TEST_F(GameSceneTest, ContinuedGameShowsTheFishAtOnceWithoutCountingAnotherPlay) {
    GameScene* scene = continueGame(4, 120);
    ASSERT_NE(scene->getPlayer(), nullptr);
    EXPECT_EQ(scene->getChildByTag(GameScene::EGG_TAG), nullptr);
    EXPECT_EQ(game().getStatsPlayerOnLevelTimes(4), 0);
    EXPECT_EQ(game().currentXP(), 120);
    EXPECT_EQ(scene->getLevel(), 4);
    EXPECT_TRUE(game().IsEnemyKnown(0));
    // The field is drawn smaller for a bigger fish: 0.95 per size above the first.
    stepFrames(15);
    EXPECT_NEAR(scene->getBackground()->getScale(), 0.95f * 0.95f * 0.95f, 1e-4);
}

TEST_F(GameSceneTest, FishermanStartsJustAboveTheBackground) {
    // At size 1 the field is not zoomed out, so the background's unscaled content height can be
    // used as it is.
    GameScene* scene = continueGame(1);
    reef::Sprite* background = scene->getBackground();
    EXPECT_FLOAT_EQ(scene->getFisherman()->getPositionY(),
                    background->getPositionY() + background->getContentSize().height / 2 + 60.0f);
    EXPECT_FLOAT_EQ(scene->getFisherman()->getPositionX(), background->getPositionX());
}

TEST_F(GameSceneTest, TutorialPagesPauseOneAfterAnotherAndPlayResumesAfterTheLast) {
    store().setBoolForKey("game_started", true);
    store().setIntegerForKey("player_size", 3);
    runScene(loadedGameScene());
    GameScene* scene = gameScene();
    ASSERT_NE(scene->getChildByTag(GameScene::TUTORIAL_TAG), nullptr);
    EXPECT_TRUE(game().wasTutorialShown("level3"));
    EXPECT_FALSE(game().isGameRunning());
    // A page leaves the continued game started, so saving now keeps it.
    EXPECT_TRUE(game().isGameStarted());

    // Four pages in a row: each says where it stands, and all but the last lead on.
    auto page = [scene] { return dynamic_cast<TutorialBox*>(scene->getChildByTag(GameScene::TUTORIAL_TAG)); };
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        ASSERT_NE(page(), nullptr);
        ASSERT_NE(page()->getPageLabel(), nullptr);
        EXPECT_EQ(page()->getPageLabel()->getString(), std::to_string(number) + "/4");
        EXPECT_EQ(page()->leadsToNextPage(), number < 4);
        if (number == 4) break;
        scene->closeTutorialCallback(nullptr);
        stepFrames(1);
        EXPECT_FALSE(game().isGameRunning());
    }
    for (const char* id : {"move", "bonus", "fisherman"}) EXPECT_TRUE(game().wasTutorialShown(id)) << id;
    scene->closeTutorialCallback(nullptr);
    stepFrames(1);
    EXPECT_EQ(scene->getChildByTag(GameScene::TUTORIAL_TAG), nullptr);
    EXPECT_TRUE(game().isGameRunning());
}

// With the keys alone one Enter a page reads on, the focus on each page's button, until play
// resumes. Where fingers play a page opens without a focus frame, and once the keys are used
// their focus is handed on from page to page as well.
TEST_F(GameSceneTest, OneEnterAPageLeadsThroughTheTutorialWithTheKeys) { readTheTutorialWithEnter(false); }

TEST_F(GameSceneTest, WhereFingersPlayATutorialPageOpensWithoutAFocusFrame) { readTheTutorialWithEnter(true); }

TEST_F(GameSceneTest, WithEveryPageShownNoneOpensAndAnyOtherOpensTheFishermanPage) {
    skipTutorials();
    runScene(loadedGameScene());
    EXPECT_EQ(gameScene()->getChildByTag(GameScene::TUTORIAL_TAG), nullptr);

    GameManager::resetForTests();
    CloudSaveManager::resetForTests();
    game().setTutorialShown("level1");
    runScene(loadedGameScene());
    stepFrames(1);
    auto* page = dynamic_cast<TutorialBox*>(gameScene()->getChildByTag(GameScene::TUTORIAL_TAG));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(game().wasTutorialShown("fisherman"));
    EXPECT_FALSE(game().wasTutorialShown("move"));
    EXPECT_EQ(page->getPageLabel()->getString(), "1/3");  // "move" and "bonus" still follow
}

// A level page that comes alone during play is its own whole row: no number, a close button.
TEST_F(GameSceneTest, ALonePageShowsNoNumberAndCloses) {
    GameScene* scene = continueGame(2);
    store().setBoolForKey("tutorial_level3", false);
    ASSERT_TRUE(scene->openTutorial(TutorialManager::getInstance()->getInfoByID("level3")));
    auto* page = dynamic_cast<TutorialBox*>(scene->getChildByTag(GameScene::TUTORIAL_TAG));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPageLabel(), nullptr);
    EXPECT_FALSE(page->leadsToNextPage());
}

TEST_F(GameSceneTest, BackKeySavesTheGameAndTheMenuContinuesIt) {
    continueGame(3, 250);
    stepFrames(2);
    pressKey(reef::KeyCode::KEY_BACK);
    EXPECT_EQ(eventCount("game_scene"), 1);
    EXPECT_TRUE(store().getBoolForKey("game_started", false));
    EXPECT_EQ(store().getIntegerForKey("player_size", 0), 3);
    stepFrames(2);
    pressMenuButton(MainMenuScene::kContinueTag);
    stepFrames(1);
    GameScene* next = gameScene();  // a new one: the menu was in between
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->getPlayer(), nullptr);
    EXPECT_EQ(next->getPlayer()->getSize(), 3);
    EXPECT_EQ(game().currentXP(), 250);
}

TEST_F(GameSceneTest, OneSecondOfPlayScoresOnePointAndCountsTheTime) {
    continueGame(2);
    putPlayer({300, 300});
    stepFrames(61);
    EXPECT_EQ(game().currentXP(), 1);
    EXPECT_EQ(game().getStatsPlayerOnLevelTotalXP(2), 1);
    EXPECT_NEAR(store().getFloatForKey("stats_player_in_game_current_time", 0), 61.0f / 60.0f, 0.02f);
    EXPECT_NEAR(store().getFloatForKey("stats_game_total_time", 0), 61.0f / 60.0f, 0.02f);
    EXPECT_NEAR(game().getStatsPlayerOnLevelTotalTime(2), 61.0f / 60.0f, 0.02f);
}

TEST_F(GameSceneTest, FishLeavingOnOneSideComesBackOnTheOtherAtTheSameHeight) {
    GameScene* scene = continueGame(1);
    Player* fish = scene->getPlayer();
    // The right edge of the field in design coordinates. The fish is put one unit past an edge and
    // must land exactly on the opposite one.
    float right = 1366.0f;
    putPlayer({right + 1, 300});
    stepFrames(1);
    EXPECT_FLOAT_EQ(fish->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(fish->getPositionY(), 300.0f);
    putPlayer({-1, 200});
    stepFrames(1);
    EXPECT_FLOAT_EQ(fish->getPositionX(), right);
    EXPECT_FLOAT_EQ(fish->getPositionY(), 200.0f);
}

}  // namespace

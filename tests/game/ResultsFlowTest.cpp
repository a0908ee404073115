// A game's ways to its results through the game's own flow: each game is booked once, and a
// finished game never comes back as one to continue.
#include <algorithm>
#include <string>
#include <variant>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "platform/GameServiceIds.h"
#include "reef/Director.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/TransitionFade.h"
#include "progress/DailyChallenge.h"
#include "screens/EndGameScene.h"
#include "screens/GameWonScene.h"
#include "screens/MainMenuScene.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

class ResultsFlowTest : public GameFixture {
protected:
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds / FRAME + 0.5f)); }
    // A daily challenge of one second's play, completed and left for its results.
    EndGameScene* finishOneSecondChallenge() {
        store().setBoolForKey("can_rate_app", false);  // no question over the buttons
        store().setBoolForKey("calendar_challange_started", true);
        QuestManager::getInstance()->m_currentQuest = Quest::create(1, "time", "", 1);
        continueGame(3, 240);
        stepSeconds(1.1f);
        stepSeconds(2.1f);
        reef::Scene* running = runningScene();
        return running ? dynamic_cast<EndGameScene*>(running->getChildren().front()) : nullptr;
    }
    void tapButton(EndGameScene* results, int tag) {
        reef::Node* button = results->getMenu()->getChildByTag(tag);
        const reef::Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
        tap(centre.x, centre.y);
        stepFrames(1);
    }
    bool runsWonScreen() const {
        reef::Scene* running = runningScene();
        return running && !running->getChildren().empty() &&
               dynamic_cast<GameWonScene*>(running->getChildren().front()) != nullptr;
    }
};

TEST_F(ResultsFlowTest, ACompletedChallengeIsBookedOnceAndIsOver) {
    store().setIntegerForKey("total_xp", 1000);
    store().setBoolForKey("calendar_challange_started", true);
    QuestManager::getInstance()->m_currentQuest = Quest::create(1, "time", "", 0);  // done at the first tick
    continueGame(3, 240);
    stepFrames(1);
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), 1000);  // completing books nothing itself
    stepSeconds(2.1f);

    ASSERT_TRUE(showsResults());
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), 1240);
    // The results' first event comes before what the booking reports.
    const std::vector<std::string> labels = eventLabels();
    const auto shown = std::find(labels.begin(), labels.end(), "EndGameScene");
    ASSERT_NE(shown, labels.end());
    EXPECT_LT(shown - labels.begin(), std::find(labels.begin(), labels.end(), "game_xp") - labels.begin());
    // Saved as over although the challenge kept it started: no "continue" books it again.
    EXPECT_FALSE(game().isGameStarted());
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    stepSeconds(3.0f);
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), 1240);
}

TEST_F(ResultsFlowTest, ReplayAfterAChallengePlaysItAgainFromZero) {
    EndGameScene* results = finishOneSecondChallenge();
    ASSERT_NE(results, nullptr);
    tapButton(results, EndGameScene::REPLAY_TAG);
    GameScene* replay = gameScene();
    ASSERT_NE(replay, nullptr);
    EXPECT_NE(replay->getChildByTag(GameScene::EGG_TAG), nullptr);  // a new game, from the egg
    EXPECT_TRUE(DailyChallenge::isRunning());
    EXPECT_FLOAT_EQ(DailyChallenge::quest()->m_progress, 0.0f);
    EXPECT_EQ(game().currentXP(), 0);
}

// The menu after a finished challenge ends the challenge and has no game to continue.
TEST_F(ResultsFlowTest, MenuAfterAChallengeOffersNothingToContinue) {
    EndGameScene* results = finishOneSecondChallenge();
    ASSERT_NE(results, nullptr);
    const int booked = store().getIntegerForKey("total_xp", 0);
    tapButton(results, EndGameScene::MENU_TAG);
    ASSERT_NE(findByTag<MainMenuScene>(MainMenuScene::kLayerTag), nullptr);
    EXPECT_NE(findByTag(MainMenuScene::kPlayTag), nullptr);
    EXPECT_EQ(findByTag(MainMenuScene::kContinueTag), nullptr);
    EXPECT_FALSE(DailyChallenge::isRunning());
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), booked);
}

TEST_F(ResultsFlowTest, AWonGameShowsTheWonScreenThenFadesToItsResults) {
    store().setBoolForKey("can_rate_app", false);
    continueGame(8, 1000000);
    stepSeconds(1.1f);  // the one-second tick passes the last size
    ASSERT_TRUE(runsWonScreen());
    EXPECT_FALSE(store().getBoolForKey("game_started", true));  // saved as over at once
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), 0);      // the results book it

    stepSeconds(GameWonScene::kShowSeconds);
    EXPECT_NE(dynamic_cast<reef::TransitionFade*>(runningScene()), nullptr);
    stepSeconds(0.5f);
    ASSERT_TRUE(showsResults());
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), game().currentXP());
    EXPECT_TRUE(std::any_of(bridge.calls.begin(), bridge.calls.end(), [](const BridgeRecorder::Call& call) {
        return call.method == "openAchievement" && std::get<std::string>(call.args.at(0)) == GameServiceIds::identifier(61);
    }));
}

}  // namespace

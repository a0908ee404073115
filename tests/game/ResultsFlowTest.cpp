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
#include "reef/TransitionFade.h"
#include "screens/GameWonScene.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

class ResultsFlowTest : public GameFixture {
protected:
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds / FRAME + 0.5f)); }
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
    // Saved as over although the challenge kept it started: no "continue" books it again.
    EXPECT_FALSE(game().m_gameStarted);
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    stepSeconds(3.0f);
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), 1240);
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
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), game().m_currentXP);
    EXPECT_TRUE(std::any_of(bridge.calls.begin(), bridge.calls.end(), [](const BridgeRecorder::Call& call) {
        return call.method == "openAchievement" && std::get<std::string>(call.args.at(0)) == GameServiceIds::identifier(61);
    }));
}

}  // namespace

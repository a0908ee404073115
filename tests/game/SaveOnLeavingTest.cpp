// Leaving the application in the middle of a game (the window loses focus, closes, or the
// game quits) keeps that game as it stood, so "continue" picks it up; a game already lost
// is not brought back.
#include <functional>
#include <string>
#include <tuple>

#include "app/AppDelegate.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "game/Enemy.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "screens/EndGameScene.h"
#include "screens/GameWonScene.h"

namespace {

class SaveOnLeavingTest : public GameFixture {
protected:
    // A saved game at 101 of 300 experience continued, and played on to 150.
    GameScene* playOnTo150() {
        CloudSaveManager::getInstance()->setHoldsSavedProgress();  // as the loading screen leaves it
        GameScene* scene = continueGame(2, 101);
        scene->increaseScore(49);
        return scene;
    }
    // The store as the next start of the game reads it back.
    static CloudSaveManager& reloadedStore() {
        CloudSaveManager::resetForTests();
        CloudSaveManager* store = CloudSaveManager::getInstance();
        store->loadFromCloud();
        return *store;
    }
};

// A tab or process killed without a word loses at most the last ten seconds of play; time
// under the pause sign is not play.
TEST_F(SaveOnLeavingTest, AGameBeingPlayedIsSavedEveryTenSecondsOfPlay) {
    GameScene* scene = playOnTo150();
    const int savedBefore = savedInt("current_xp");
    ASSERT_LT(savedBefore, 150);
    scene->pausePlay();
    stepSeconds(30.0f);
    EXPECT_EQ(savedInt("current_xp"), savedBefore) << "paused time counted as play";
    pressKey(reef::KeyCode::KEY_P);
    stepSeconds(9.5f);
    EXPECT_EQ(savedInt("current_xp"), savedBefore);
    stepSeconds(1.0f);
    EXPECT_EQ(savedInt("current_xp"), GameManager::getInstance()->currentXP());
    EXPECT_GE(savedInt("current_xp"), 160);  // a point a second
    EXPECT_EQ(savedInt("game_started"), 1);
    CloudSaveManager& store = reloadedStore();
    EXPECT_EQ(store.getIntegerForKey("current_xp", 0), savedInt("current_xp"));
}

TEST_F(SaveOnLeavingTest, LeavingMidGameKeepsItsExperienceForContinuing) {
    struct Leave {
        const char* how;
        std::function<void(AppDelegate&)> leave;
    };
    const Leave leaves[] = {
        {"to the background", [](AppDelegate& app) { app.applicationDidEnterBackground(); }},
        {"quitting", [](AppDelegate&) { Navigator::get().quit(); }},
    };
    for (const Leave& l : leaves) {
        SCOPED_TRACE(l.how);
        AppDelegate app;
        playOnTo150();
        ASSERT_EQ(GameManager::getInstance()->currentXP(), 150);
        l.leave(app);
        CloudSaveManager& store = reloadedStore();
        EXPECT_EQ(store.getIntegerForKey("current_xp", 0), 150);
        EXPECT_EQ(store.getIntegerForKey("player_size", 0), 2);
        EXPECT_TRUE(store.getBoolForKey("game_started", false));
    }
}

// A game that just ended (the fish eaten, or the day's challenge completed) waits a moment
// before its results. Leaving in that moment books it at once: it is not brought back as one
// to continue, its experience counts, and the results that follow do not book it again.
enum class Ending { FishEaten, ChallengeCompleted };
enum class Leaving { ToTheBackground, Quitting };

class GameLeftJustAfterItEnded : public SaveOnLeavingTest,
                                 public ::testing::WithParamInterface<std::tuple<Ending, Leaving>> {
protected:
    // The game at 150 experience ends; its results are due 0.4 s (eaten) or 2 s (challenge) on.
    void endTheGame(Ending ending) {
        CloudSaveManager::getInstance()->setBoolForKey("can_rate_app", false);
        if (ending == Ending::ChallengeCompleted) {
            CloudSaveManager::getInstance()->setBoolForKey("calendar_challange_started", true);
            QuestManager::getInstance()->m_currentQuest = Quest::create(1, "time", "", 0);  // done at once
        }
        GameScene* scene = playOnTo150();
        if (ending == Ending::FishEaten) {
            putPlayer({400, 300});
            Enemy* shark = place(NPC::ENEMY, 8, {0, 0});
            shark->setPosition(scene->getPlayer()->getHitCentre() - shark->getHitPointReal());
        }
        stepFrames(1);
    }
};

TEST_P(GameLeftJustAfterItEnded, IsBookedOnceAndNotOfferedToContinue) {
    const auto [ending, leaving] = GetParam();
    AppDelegate app;
    endTheGame(ending);
    ASSERT_FALSE(GameManager::getInstance()->isGameRunning());
    ASSERT_FALSE(showsResults());
    if (leaving == Leaving::Quitting)
        Navigator::get().quit();
    else
        app.applicationDidEnterBackground();

    EXPECT_FALSE(reloadedStore().getBoolForKey("game_started", true));
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("total_xp", 0), 150);
    if (leaving == Leaving::Quitting) return;
    app.applicationWillEnterForeground();
    ASSERT_TRUE(stepUntil([this] { return showsResults(); }));
    stepSeconds(3.0f);
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("total_xp", 0), 150);
}

INSTANTIATE_TEST_SUITE_P(EatenOrCompleted, GameLeftJustAfterItEnded,
                         ::testing::Combine(::testing::Values(Ending::FishEaten, Ending::ChallengeCompleted),
                                            ::testing::Values(Leaving::ToTheBackground, Leaving::Quitting)),
                         [](const auto& info) {
                             const bool eaten = std::get<0>(info.param) == Ending::FishEaten;
                             const bool quit = std::get<1>(info.param) == Leaving::Quitting;
                             return std::string(eaten ? "FishEaten" : "ChallengeCompleted") + (quit ? "ThenQuit" : "ThenBackground");
                         });

// A won game is booked by its results, which follow the won screen a few seconds later: a
// quit in between must not lose the win, and coming back must not book it twice.
TEST_F(SaveOnLeavingTest, LeavingOnTheWonScreenBooksTheWinOnce) {
    AppDelegate app;
    CloudSaveManager::getInstance()->setHoldsSavedProgress();
    CloudSaveManager::getInstance()->setBoolForKey("can_rate_app", false);
    continueGame(8, 1000000);
    ASSERT_TRUE(stepUntil([this] { return screen<GameWonScene>() != nullptr; }, 2.0f));
    const int won = GameManager::getInstance()->currentXP();

    app.applicationDidEnterBackground();
    EXPECT_EQ(reloadedStore().getIntegerForKey("total_xp", 0), won);

    app.applicationWillEnterForeground();
    ASSERT_TRUE(stepUntil([this] { return screen<EndGameScene>() != nullptr; }));
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("total_xp", 0), won);
}

}  // namespace

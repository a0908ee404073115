// Where the flow goes from a game, and the notices shown over the running scene.
#include "app/AppDelegate.h"
#include "app/NoticeBanner.h"
#include "data/GameOptions.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "progress/DailyChallenge.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Layer.h"
#include "reef/Notices.h"
#include "reef/Scene.h"

#include <algorithm>

namespace {

// Checks what the game flow and the application's launch leave behind in the scene, the store and
// the managers. A test first puts its starting state into the store, the options or the notices,
// then calls the flow or launches an AppDelegate, and steps frames before it looks at the scene.
// The order matters in the launch tests: the notice and the key binding are set beforehand,
// because launching is what must pick them up. The managers are singletons, so each test writes
// the values it depends on.
class AppDelegateTest : public GameFixture {};

TEST_F(AppDelegateTest, ADailyChallengePlaysTheChosenDaysQuestAndReportsItsSeed) {
    skipTutorials();
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setIntegerForKey("calendar_challange_currentYear", 2026);
    store->setIntegerForKey("calendar_challange_currentMonth", 12);
    store->setIntegerForKey("calendar_challange_currentDay", 23);
    flow.playNewDailyChallenge();
    stepFrames(1);
    ASSERT_NE(gameScene(), nullptr);
    EXPECT_TRUE(store->getBoolForKey("calendar_challange_started", false));
    Quest* quest = QuestManager::getInstance()->m_currentQuest.get();
    ASSERT_NE(quest, nullptr);
    // Compared by address: the current quest must be the daily quest object itself, not an equal
    // copy.
    EXPECT_EQ(quest, QuestManager::getInstance()->m_dailyQuest.get());
    const std::vector<AnalyticsEvent> events = analyticsEvents();
    // Searched by label, so other events reported on the way do not matter.
    auto played = std::find_if(events.begin(), events.end(),
                               [](const AnalyticsEvent& event) { return event.label == "challenge_play"; });
    ASSERT_NE(played, events.end());
    // The day written as year, month and day digits: 2026 * 10000 + 12 * 100 + 23.
    EXPECT_EQ(played->value, 20261223);
}

// The menu's "play", the results' "replay" and the calendar's play ask the flow for a new game:
// one more game played, the saved game given up, and the fish hatched anew at the start size.
TEST_F(AppDelegateTest, ANewGameIsOneMoreGamePlayedAndHatchesAtTheStartSize) {
    // The member pointer lets both ways of starting run through the same checks; they differ only
    // in whether a challenge is running afterwards.
    struct Case {
        const char* name;
        void (GameFlow::*play)();
        bool challenge;
    } cases[] = {
        {"play", &GameFlow::playNewGame, false},
        {"daily challenge", &GameFlow::playNewDailyChallenge, true},
    };
    CloudSaveManager* store = CloudSaveManager::getInstance();
    skipTutorials();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers of a saved game, written again for each case and unlike the expected results:
        // size 5 must become 2, experience 300 must become 0, and 4 games played must become 5.
        store->setBoolForKey("game_started", true);
        store->setIntegerForKey("player_size", 5);
        store->setIntegerForKey("current_xp", 300);
        store->setIntegerForKey("start_level", 1);
        store->setIntegerForKey("games_played", 4);
        (flow.*c.play)();
        stepFrames(1);
        ASSERT_NE(gameScene(), nullptr);
        EXPECT_EQ(gameScene()->getPlayer(), nullptr) << "an egg, not the saved fish";
        EXPECT_EQ(GameManager::getInstance()->playerSize(), 2);
        EXPECT_EQ(GameManager::getInstance()->currentXP(), 0);
        EXPECT_EQ(store->getIntegerForKey("games_played", 0), 5);
        // The default is true, so a missing key fails too: the flag has to be stored as false.
        EXPECT_FALSE(store->getBoolForKey("game_started", true));
        EXPECT_EQ(DailyChallenge::isRunning(), c.challenge);
        flow.showMainMenu();  // which ends a challenge
        stepFrames(1);
    }
}

// Building the game scene reads the loaded game only: the flow loads it first.
TEST_F(AppDelegateTest, PlayingLoadsTheSavedGameAndQuittingSavesTheStore) {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    skipTutorials();
    // Marks a saved game, so the fish is there after one frame instead of an egg.
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", 4);
    flow.playGame();
    stepFrames(1);
    ASSERT_NE(gameScene(), nullptr);
    ASSERT_NE(gameScene()->getPlayer(), nullptr);
    EXPECT_EQ(gameScene()->getPlayer()->getSize(), 4);

    // Set after the game has started, so that the save made on quitting has to carry it.
    store->setIntegerForKey("total_games_won", 7);
    store->setHoldsSavedProgress();  // as the loading screen leaves it
    flow.quit();
    EXPECT_TRUE(reef::Director::getInstance()->isEnding());
    // Drops the store held in memory, so the 7 read below can only come from what quitting saved.
    // The old store pointer must not be used from here on.
    CloudSaveManager::resetForTests();
    CloudSaveManager::getInstance()->loadFromCloud();
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("total_games_won", 0), 7);
}

TEST_F(AppDelegateTest, ANoticeShowsOnceAcrossTheTopOfTheRunningScene) {
    // Reported before the application exists, so the launch has to show a notice that was already
    // waiting.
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
    // The strip's y is its lower edge, so y plus height must meet the top of the visible area.
    EXPECT_FLOAT_EQ(strip->getPositionY() + strip->getContentSize().height, visible.getMaxY());

    // A scene that comes meanwhile shows it for the rest of its time.
    stepFrames(60);
    reef::Director::getInstance()->replaceScene(reef::Scene::create());
    stepFrames(2);
    // Looked up afresh, because the strip found earlier belonged to the replaced scene and may be
    // freed.
    EXPECT_NE(findByTag(NoticeBanner::kTag), nullptr) << "the notice went with the scene it was shown on";
    // At 60 frames a second, the frames stepped since launch come to 2 + 60 + 2 + (kSeconds * 60 -
    // 60), four more than the notice's full time. A notice that started its time again in the new
    // scene would still be showing.
    stepFrames(static_cast<int>(NoticeBanner::kSeconds * 60) - 60);
    EXPECT_EQ(findByTag(NoticeBanner::kTag), nullptr);
    reef::Notices::getInstance().report("Could not save progress to \"here\"");  // the same again
    stepFrames(2);
    EXPECT_EQ(findByTag(NoticeBanner::kTag), nullptr);
}

TEST_F(AppDelegateTest, KeysChosenBeforeAreHeardFromTheStartAndF11KeepsTheFullScreenOption) {
    // Asserted, because without the binding the lookup after launch would prove nothing.
    ASSERT_EQ(GameOptions::getInstance()->keys().assign(KeyBindings::Action::Up, 0, reef::KeyCode::KEY_I),
              KeyBindings::Result::Assigned);
    AppDelegate application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    reef::Director* director = reef::Director::getInstance();
    // The map translates the chosen key into the arrow key, so listeners need to know only the
    // arrow.
    EXPECT_EQ(director->getEventDispatcher()->getKeyboardMap().heardAs(reef::KeyCode::KEY_I), reef::KeyCode::KEY_UP_ARROW);
    // The switch is announced to the view directly, with no key sent. Going both ways ensures that
    // the option's initial value cannot satisfy both checks.
    director->getOpenGLView()->fullScreenSwitched(true);
    EXPECT_TRUE(GameOptions::getInstance()->fullScreen());
    director->getOpenGLView()->fullScreenSwitched(false);
    EXPECT_FALSE(GameOptions::getInstance()->fullScreen());
}

}  // namespace

// Daily-challenge progress during play and the challenge's completion.
#include <algorithm>

#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "game/Enemy.h"
#include "game/GameFixture.h"
#include "game/GameCreatureArt.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "platform/GameServiceIds.h"
#include "reef/Label.h"
#include "screens/ChallengeGoalSign.h"
#include "screens/GameInfoBox.h"

namespace {

// Plays games with a daily challenge running and checks what counts towards its quest and what its
// completion records. startChallenge() writes the challenge's day into the store, hands a quest to
// QuestManager and only then opens the game. The tests move play on by stepping frames, feeding
// the fish or adding score. They then read the quest's progress, the calendar, the store and the
// platform calls that the fixture's bridge has recorded.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }
CalendarManager& calendar() { return *CalendarManager::getInstance(); }

class QuestTest : public GameFixture {
protected:
    GameScene* scene = nullptr;
    // Borrowed from QuestManager, which holds the quest; stays null when startChallenge() gets no
    // category.
    Quest* quest = nullptr;

    // The category holds the words that decide what counts, the mission the creature sizes for an
    // enemy quest, and count the goal. A null category leaves QuestManager's current quest as it
    // was, so a test that wants none has to reset it itself.
    void startChallenge(const char* category, const char* mission, int count, int size = 3, int xp = 0) {
        store().setBoolForKey("calendar_challange_started", true);
        store().setIntegerForKey("calendar_challange_currentYear", 2026);
        store().setIntegerForKey("calendar_challange_currentMonth", 5);
        store().setIntegerForKey("calendar_challange_currentDay", 17);
        if (category) {
            QuestManager::getInstance()->m_currentQuest = Quest::create(1, category, mission, count);
            quest = QuestManager::getInstance()->m_currentQuest.get();
        }
        scene = continueGame(size, xp);
        putPlayer({300, 300});
    }
    // Lays a creature of the given size on the fish's hit centre and plays one frame, in which the
    // two meet. The creature is placed at the origin first so that its hit point can be used as an
    // offset.
    Enemy* feed(int size) {
        Player* fish = scene->getPlayer();
        Enemy* meal = place(NPC::ENEMY, size, {0, 0});
        meal->setPosition(fish->getHitCentre() - meal->getHitPointReal());
        stepFrames(1);
        return meal;
    }
    // Arguments of the analytics events with that label, as "category|action|value".
    std::vector<std::string> eventsLabelled(const std::string& label) const {
        std::vector<std::string> found;
        for (const BridgeRecorder::Call& call : bridge.calls) {
            // The method name is tested first because other calls carry other arguments, and
            // std::get throws when the type it asks for is not the one stored.
            if (call.method != "logEvent" || std::get<std::string>(call.args[2]) != label) continue;
            // The value is optional; an event without one ends in a bare bar, as in
            // "calendar|2026_5_17|".
            std::string value = call.args.size() > 3 ? std::to_string(std::get<std::int64_t>(call.args[3])) : "";
            found.push_back(std::get<std::string>(call.args[0]) + "|" + std::get<std::string>(call.args[1]) + "|" + value);
        }
        return found;
    }
};

// The challenge opens with its goal in words under the bar, with the kinds it names; the sign
// waits while play is held and leaves after five seconds of play.
TEST_F(QuestTest, AChallengeOpensWithItsGoalInWordsThatLeavesAfterFiveSecondsOfPlay) {
    startChallenge("enemy", "0,1", 12);
    // Looks the sign up afresh each time, because it leaves the scene during the test and a kept
    // pointer would dangle.
    auto sign = [this] { return dynamic_cast<ChallengeGoalSign*>(scene->getChildByTag(ChallengeGoalSign::TAG)); };
    ASSERT_NE(sign(), nullptr);
    EXPECT_EQ(dynamic_cast<reef::Label*>(sign()->getSentence())->getString(), "Goal: Eat 12 fish of these kinds:");
    EXPECT_EQ(sign()->getPictures()->getChildrenCount(), 2u);  // sizes 0 and 1
    EXPECT_GE(screenBox(scene->getInfoBox()).getMinY(), screenBox(sign()).getMaxY()) << "under the bar";
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 100.0f);
    GameWriter::forTests().setGameRunning(false);  // a page holds play: the sign stays
    // Six seconds is longer than the sign's five, so it would be gone here if held time counted.
    stepSeconds(6.0f);
    ASSERT_NE(sign(), nullptr);
    GameWriter::forTests().setGameRunning(true);
    stepSeconds(4.5f);
    EXPECT_NE(sign(), nullptr);
    stepSeconds(1.5f);
    EXPECT_EQ(sign(), nullptr);
}

// In every language the sentence stays on the sign, above the pictures of the kinds.
TEST_F(QuestTest, TheGoalSignHoldsItsSentenceAboveItsPicturesInEveryLanguage) {
    // The RefPtrs keep both quests alive while the scenes change from language to language.
    reef::RefPtr<Quest> eat(Quest::create(1, "enemy", "0,1,2,3", 25));
    reef::RefPtr<Quest> swim(Quest::create(1, "swim", "", 900));
    runInEveryLanguage([&](const std::string& language) {
        for (const Quest* quest : {eat.get(), swim.get()}) {
            ChallengeGoalSign* sign = ChallengeGoalSign::create(*quest, gameCreatureArt());
            ASSERT_NE(sign, nullptr);
            sign->setPosition(683, 500);
            runningScene()->addChild(sign);
            expectInside(sign->getSentence(), sign);
            // Stays 0 for a sign without pictures; the comparison below then asks only that the
            // sentence is not under the screen's bottom edge.
            float picturesTop = 0;
            for (reef::Node* picture : sign->getPictures()->getChildren()) {
                expectInside(picture, sign);
                picturesTop = std::max(picturesTop, screenBox(picture).getMaxY());
            }
            EXPECT_GE(screenBox(sign->getSentence()).getMinY(), picturesTop) << language;
            // Taken off before the next one is added, so that signs do not pile up in the scene.
            sign->removeFromParent();
        }
    });
}

TEST_F(QuestTest, AnOrdinaryGameShowsNoGoalSign) {
    scene = continueGame(2);
    EXPECT_EQ(scene->getChildByTag(ChallengeGoalSign::TAG), nullptr);
}

TEST_F(QuestTest, TimeAndSwimWordsBothFeedOneQuest) {
    startChallenge("time_swim", "", 1000);
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 100.0f);  // passing fish cannot end the swim
    // The target is 1000 points away and the fish covers only 300, so it keeps to full steps
    // throughout.
    scene->getPlayer()->setTarget({1300, 300});
    stepFrames(60);
    // One second of play and 60 steps of 5 points (3 metres).
    EXPECT_NEAR(quest->m_progress, 1.0f + 3.0f, 0.05f);
    EXPECT_TRUE(game().isGameRunning());
}

TEST_F(QuestTest, ExperienceQuestCountsTheRawPoints) {
    store().setIntegerForKey("xp_boost", 2);
    startChallenge("xp", "", 1000);
    scene->increaseScore(7);
    // The boost doubles what the player gets, 7 * 2 = 14, but the quest counts the 7 from before
    // the boost.
    EXPECT_FLOAT_EQ(quest->m_progress, 7.0f);
    EXPECT_EQ(game().currentXP(), 14);
}

TEST_F(QuestTest, EnemyQuestCountsTheSizesItsMissionNames) {
    startChallenge("enemy", "1,5", 1000);
    feed(1);
    EXPECT_FLOAT_EQ(quest->m_progress, 1.0f);
    EXPECT_EQ(eventsLabelled("enemy_catched:2026/5/17"), std::vector<std::string>{"calendar|increase|1"});
    // Size 2 is not in the mission "1,5", so this meal must leave the progress at 1.
    feed(2);
    EXPECT_FLOAT_EQ(quest->m_progress, 1.0f);
}

TEST_F(QuestTest, QuestWithoutAKnownWordNeverProgresses) {
    // A goal of 0 completes a "time" quest at its first tick. Here it must not, although a
    // progress of 0 already equals the goal.
    startChallenge("collect", "1", 0);
    stepFrames(30);
    scene->increaseScore(5);
    EXPECT_FLOAT_EQ(quest->m_progress, 0.0f);
    EXPECT_TRUE(game().isGameRunning());
}

TEST_F(QuestTest, CompletionRecordsTheDayStopsPlayAndLeavesTwoSecondsLater) {
    // These totals differ from this game's own 240 points and 12 metres, so a mix-up between the
    // two would show in the checks below.
    store().setIntegerForKey("total_xp", 1000);
    store().setFloatForKey("stats_player_level_in_game_meters_swimmed", 5000.0f);
    startChallenge("time", "", 0, 3, 240);
    // The game's own figures are written after it has opened and right before the single frame
    // that completes the quest, so the records can be compared with them directly.
    GameWriter::forTests().setMeals(std::vector<reef::Vec2>(4, reef::Vec2(1, 0)));
    store().setFloatForKey("stats_player_in_current_game_meters_swimmed", 12.0f);
    store().setFloatForKey("stats_player_in_game_current_time", 61.5f);
    stepFrames(1);

    EXPECT_FALSE(game().isGameRunning());
    EXPECT_TRUE(calendar().isDayFinished(2026, 5, 17));
    EXPECT_FLOAT_EQ(calendar().getCalendarStatistic("score", 2026, 5, 17), 240.0f);
    EXPECT_FLOAT_EQ(calendar().getCalendarStatistic("fishes_eaten", 2026, 5, 17), 4.0f);
    // The completing frame may still add its 1/60 second, which the tolerance allows for. The
    // analytics event below carries whole seconds, 61.
    EXPECT_NEAR(calendar().getCalendarStatistic("time", 2026, 5, 17), 61.5f, 0.02f);
    // This game's distance, not the distance of all games.
    EXPECT_FLOAT_EQ(calendar().getCalendarStatistic("swimmed", 2026, 5, 17), 12.0f);
    EXPECT_EQ(eventsLabelled("finished"), std::vector<std::string>{"calendar|2026_5_17|"});
    EXPECT_EQ(eventsLabelled("score"), std::vector<std::string>{"calendar|2026_5_17|240"});
    EXPECT_EQ(eventsLabelled("time"), std::vector<std::string>{"calendar|2026_5_17|61"});
    EXPECT_EQ(eventsLabelled("fishes_eaten"), std::vector<std::string>{"calendar|2026_5_17|4"});
    EXPECT_EQ(eventsLabelled("2026_5_17"), std::vector<std::string>{"game|challenge_complete|240"});
    ASSERT_EQ(bridge.count("increaseScore"), 1u);
    // The results screen books the experience; completing does not book it a second time.
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), 1000);
    EXPECT_EQ(store().getIntegerForKey("current_xp", 0), 240);
    EXPECT_EQ(eventCount("challenge_complete_box"), 1);

    // Play has stopped: a big fish on top of ours does nothing, no points are scored.
    Player* fish = scene->getPlayer();
    Enemy* shark = place(NPC::ENEMY, 8, {0, 0});
    shark->setPosition(fish->getHitCentre() - shark->getHitPointReal());
    // 70 frames are more than a second, enough for a point to be added if play still went on, yet
    // short of the two seconds before the scene changes.
    stepFrames(70);
    EXPECT_FALSE(fish->isBeingEaten());
    EXPECT_EQ(game().currentXP(), 240);
    EXPECT_EQ(bridge.count("increaseScore"), 1u);
    // With the frames before, this makes 126, or 2.1 seconds. From here on the old scene's pointer
    // is only compared, not followed.
    stepFrames(55);
    EXPECT_NE(gameScene(), scene);
}

TEST_F(QuestTest, DailyLeaderboardIsRaisedByOne) {
    startChallenge("time", "", 0);
    stepFrames(1);
    // Points into bridge.calls, so it holds only as long as no further call is recorded.
    const BridgeRecorder::Call* raise = nullptr;
    for (const BridgeRecorder::Call& call : bridge.calls)
        if (call.method == "increaseScore") raise = &call;
    ASSERT_NE(raise, nullptr);
    EXPECT_EQ(std::get<std::string>(raise->args[0]), GameServiceIds::identifier(7));
    EXPECT_EQ(std::get<std::int32_t>(raise->args[1]), 1);
}

TEST_F(QuestTest, TheDaysBestScoreIsReplacedOnlyByAHigherOne) {
    // The day already has 500 when the challenge ends with 100, so completing must not lower the
    // record.
    calendar().addCalendarStatistic("score", 2026, 5, 17, 500.0f);
    startChallenge("time", "", 0, 3, 100);
    stepFrames(1);
    EXPECT_FLOAT_EQ(calendar().getCalendarStatistic("score", 2026, 5, 17), 500.0f);
}

TEST_F(QuestTest, WinningCompletesTheChallengeBeingPlayed) {
    // The quest asks for 1000 meals and gets none, so only the win can finish the day: 3599 + 1 =
    // 3600 points at size 8.
    startChallenge("enemy", "8", 1000, 8, 3599);
    scene->increaseScore(1);
    EXPECT_TRUE(game().isGameWon());
    EXPECT_TRUE(calendar().isDayFinished(2026, 5, 17));
    EXPECT_EQ(bridge.count("increaseScore"), 1u);
}

TEST_F(QuestTest, ChallengeWithoutAQuestPlaysOnWithoutProgress) {
    startChallenge(nullptr, "", 0);
    // The store still says that a challenge is running while there is no quest to ask, so both the
    // meal and the frames have to cope with a null quest.
    QuestManager::getInstance()->m_currentQuest.reset();
    feed(1);
    stepFrames(30);
    EXPECT_TRUE(game().isGameRunning());
    EXPECT_FALSE(calendar().isDayFinished(2026, 5, 17));
    // A lower bound, since play goes on after the meal and may add points of its own.
    EXPECT_GE(game().currentXP(), 6);
}

}  // namespace

// The daily challenge as the game, the HUD and the calendar see it: the chosen day in the store,
// its quest's progress, and the day's completion with its best results.
#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "progress/DailyChallenge.h"
#include "support/FixedToday.h"
#include "support/GameDataFixture.h"

namespace {

// Checks the daily challenge through the keys it keeps in the cloud store and the quest it hands
// out. A test picks a day with chooseDay, which start then uses to draw the quest and raise the
// running flag; progress is accepted only between start and stop. Where the quest matters, the
// fixture first writes its own quest file, because the draw depends on what that file holds.
// Completions are recorded for the chosen day and read back by date.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

class DailyChallengeTest : public GameDataFixture {
protected:
    // Has to run before the challenge starts, since the quest is drawn from the file written here.
    // An empty string gives a valid file without quests.
    void useQuests(const std::string& quests) {
        resources.write("quest/quests.xml", "<quests>" + quests + "</quests>");
        useResources(resources.path());
    }
    // Runs a challenge of that quest on 3 May 2021.
    Quest* run(const char* category, const char* mission, int count) {
        // With a single quest in the file the draw for the date has one candidate, so the test
        // knows which quest it gets.
        useQuests(std::string("<q id=\"0\" category=\"") + category + "\" mission=\"" + mission + "\" count=\"" +
                  std::to_string(count) + "\"/>");
        DailyChallenge::chooseDay({2021, 5, 3});
        return DailyChallenge::start();
    }
    TempDir resources;
};

TEST_F(DailyChallengeTest, TheChosenDayAndTheRunningFlagAreTheCalendarKeys) {
    DailyChallenge::chooseDay({2024, 3, 5});
    EXPECT_EQ(store().getIntegerForKey("calendar_challange_currentYear", 0), 2024);
    EXPECT_EQ(store().getIntegerForKey("calendar_challange_currentMonth", 0), 3);
    EXPECT_EQ(store().getIntegerForKey("calendar_challange_currentDay", 0), 5);
    EXPECT_EQ(DailyChallenge::chosenDayText('/'), "2024/3/5");
    EXPECT_FALSE(DailyChallenge::isRunning());

    Quest* quest = DailyChallenge::start();
    // The default passed is the opposite of the expected value, here and after stop, so a missing
    // key fails the check.
    EXPECT_TRUE(store().getBoolForKey("calendar_challange_started", false));
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest, DailyChallenge::quest());
    EXPECT_EQ(QuestManager::getInstance()->m_currentQuest.get(), quest);

    DailyChallenge::stop();
    EXPECT_FALSE(store().getBoolForKey("calendar_challange_started", true));
}

TEST_F(DailyChallengeTest, TheQuestOfADayIsTheCalendarsDrawForIt) {
    const Quest* first = DailyChallenge::questOfDay({2024, 2, 29});
    ASSERT_NE(first, nullptr);
    // Copied as plain numbers before the next draw, so the comparison does not depend on what
    // later calls do to the object behind the pointer.
    const int id = first->m_id, count = first->m_count;
    DailyChallenge::questOfDay({2024, 3, 1});
    DailyChallenge::chooseDay({2024, 2, 29});
    const Quest* again = DailyChallenge::start();
    EXPECT_EQ(again->m_id, id);
    EXPECT_EQ(again->m_count, count);
}

TEST_F(DailyChallengeTest, ProgressCountsOnlyWhatTheRunningQuestMeasures) {
    // Time and swim feed one sum: 4 + 5 = 9 stays below 10, and one more second completes it. The
    // refused 100 XP would have finished the quest at once.
    Quest* quest = run("time_swim", "", 10);
    EXPECT_TRUE(DailyChallenge::addProgress(QuestMeasure::Time, 4.0f));
    EXPECT_TRUE(DailyChallenge::addProgress(QuestMeasure::Swim, 5.0f));
    EXPECT_FALSE(DailyChallenge::addProgress(QuestMeasure::Xp, 100.0f));
    EXPECT_FALSE(DailyChallenge::addEnemyEaten(1));
    EXPECT_FALSE(DailyChallenge::isQuestComplete());
    DailyChallenge::addProgress(QuestMeasure::Time, 1.0f);
    EXPECT_TRUE(DailyChallenge::isQuestComplete());

    DailyChallenge::restartProgress();
    EXPECT_EQ(quest->m_progress, 0.0f);
    DailyChallenge::stop();
    EXPECT_FALSE(DailyChallenge::addProgress(QuestMeasure::Time, 1.0f));
    EXPECT_EQ(quest->m_progress, 0.0f);
}

TEST_F(DailyChallengeTest, AnEnemyQuestCountsTheSizesItsMissionNames) {
    Quest* quest = run("enemy", "1,5", 2);
    EXPECT_FALSE(DailyChallenge::addEnemyEaten(2));
    EXPECT_FALSE(DailyChallenge::addProgress(QuestMeasure::Time, 1.0f));
    // Each eaten fish adds one, whatever its size: sizes 5 and 1 give a progress of 2, not 6.
    EXPECT_TRUE(DailyChallenge::addEnemyEaten(5));
    EXPECT_TRUE(DailyChallenge::addEnemyEaten(1));
    EXPECT_EQ(quest->m_progress, 2.0f);
    EXPECT_TRUE(DailyChallenge::isQuestComplete());
}

TEST_F(DailyChallengeTest, ADayWithoutAQuestRunsWithoutAGoal) {
    useQuests("");
    DailyChallenge::chooseDay({2021, 5, 3});
    EXPECT_EQ(DailyChallenge::start(), nullptr);
    // A null quest does not mean that the start failed; the flag is set all the same, so callers
    // have to handle a running challenge without a quest.
    EXPECT_TRUE(DailyChallenge::isRunning());
    EXPECT_FALSE(DailyChallenge::addProgress(QuestMeasure::Time, 1.0f));
    EXPECT_FALSE(DailyChallenge::addEnemyEaten(1));
    EXPECT_FALSE(DailyChallenge::isQuestComplete());
}

TEST_F(DailyChallengeTest, ACompletionKeepsTheBetterOfEachResult) {
    DailyChallenge::chooseDay({2021, 5, 3});
    DailyChallenge::recordCompletion({120, 9, 61.5f, 30});
    // Neither run wins outright: the first has the higher score and longer time, the second more
    // fish and metres, so the stored best mixes both.
    DailyChallenge::recordCompletion({80, 12, 45, 31.25f});
    const DailyChallenge::Results best = DailyChallenge::resultsOfDay({2021, 5, 3});
    EXPECT_EQ(best.score, 120.0f);
    EXPECT_EQ(best.fishesEaten, 12.0f);
    EXPECT_EQ(best.time, 61.5f);
    EXPECT_EQ(best.swum, 31.25f);
    // The key ends in the date without zero padding; another format would lose the results already
    // stored.
    EXPECT_EQ(store().getFloatForKey("calendar_statistics__score2021_5_3", 0), 120.0f);
    EXPECT_TRUE(DailyChallenge::isDayFinished({2021, 5, 3}));
    EXPECT_EQ(CalendarManager::getInstance()->getDaysFinished(), 2);
    EXPECT_FALSE(DailyChallenge::isDayFinished({2021, 5, 4}));
}

TEST_F(DailyChallengeTest, TodayComesFromTheEnginesClock) {
    fixToday(2021, 5, 3);
    EXPECT_FALSE(DailyChallenge::isTodayFinished());
    DailyChallenge::chooseDay({2021, 5, 3});
    // Even a completion without any results marks the day as finished.
    DailyChallenge::recordCompletion({});
    EXPECT_TRUE(DailyChallenge::isTodayFinished());
}

}  // namespace

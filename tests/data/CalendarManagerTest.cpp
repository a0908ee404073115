// Daily-challenge records and the searches for the best and worst day.
#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "support/GameDataFixture.h"

namespace {

// The tests write daily records through CalendarManager and read them back twice: through its own
// getters, and as raw keys in CloudSaveManager. That pins both the behaviour and the spelling of
// the keys a saved game depends on. The two references lead to the shared singletons, so whatever
// one call stores is seen by the next call in the same test.
class CalendarManagerTest : public GameDataFixture {
protected:
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    CalendarManager& calendar = *CalendarManager::getInstance();
};

// The total counts calls with true, not distinct days: 3 May is finished twice and gives 2, while
// the false for 4 May adds nothing. Month and day go into the key without leading zeros.
TEST_F(CalendarManagerTest, FinishingADayCountsEveryTime) {
    calendar.setDayFinished(2021, 5, 3, true);
    calendar.setDayFinished(2021, 5, 3, true);
    calendar.setDayFinished(2021, 5, 4, false);
    EXPECT_EQ(store.getBoolForKey("calendar_challange_finished2021_5_3"), true);
    EXPECT_TRUE(calendar.isDayFinished(2021, 5, 3));
    EXPECT_FALSE(calendar.isDayFinished(2021, 5, 4));
    EXPECT_EQ(calendar.getDaysFinished(), 2);
    EXPECT_EQ(store.getIntegerForKey("calendar_challange_finished_total"), 2);
}

TEST_F(CalendarManagerTest, ReadingAStatisticCreatesIt) {
    EXPECT_EQ(calendar.getCalendarStatistic("score", 2021, 5, 3), 0.0f);
    EXPECT_EQ(store.getFloatForKey("calendar_statistics__score2021_5_3"), 0.0f);
    // A second add for the same day replaces the value: 40 and then 12 reads back as 12, not 52.
    calendar.addCalendarStatistic("score", 2021, 5, 3, 40.0f);
    calendar.addCalendarStatistic("score", 2021, 5, 3, 12.0f);
    EXPECT_EQ(calendar.getCalendarStatistic("score", 2021, 5, 3), 12.0f);
}

TEST_F(CalendarManagerTest, SearchesWalkTheDaysInKeyOrder) {
    struct Day {
        std::string name;
        int year, month, day;
        float value;
    };
    struct Case {
        std::string description;
        std::vector<Day> days;
        std::string name;
        bool highest;
        bool found;
        float value;
        int year, month, day;
    };
    // Keys compare as text, so "2021_10_1" sorts before "2021_5_3" because '1' is less than '5',
    // and on a tie the first key met stays the winner. In the last row "score" also matches the
    // key of "scorex", and the year then reads as 0 because an "x" stands before its digits.
    const std::vector<Case> cases = {
        {"ties go to the first key in byte order: 1 October before 3 May",
         {{"score", 2021, 5, 3, 10}, {"score", 2021, 10, 1, 10}}, "score", true, true, 10, 2021, 10, 1},
        {"12 May comes before 3 May", {{"score", 2021, 5, 3, 5}, {"score", 2021, 5, 12, 5}}, "score", true, true, 5,
         2021, 5, 12},
        {"the lowest skips zeros", {{"time", 2021, 5, 3, 0}, {"time", 2021, 5, 4, 12.5f}, {"time", 2021, 5, 5, 7}},
         "time", false, true, 7, 2021, 5, 5},
        {"only zeros: nothing lowest", {{"time", 2021, 5, 3, 0}, {"time", 2021, 5, 4, 0}}, "time", false, false, 0, 0,
         0, 0},
        {"zero and negatives never win the highest", {{"score", 2021, 5, 3, 0}, {"score", 2021, 5, 4, -3}}, "score",
         true, false, 0, 0, 0, 0},
        {"other statistics do not count", {{"score", 2021, 5, 3, 9}}, "swimmed", true, false, 0, 0, 0, 0},
        {"a name that prefixes another", {{"score", 2021, 5, 3, 3}, {"scorex", 2022, 1, 1, 8}}, "score", true, true, 8,
         0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The rows share one store. If days were left over, the 10 of 1 October in the first row
        // would beat the 5s of the second.
        store.deserialize("");
        for (const Day& d : c.days) calendar.addCalendarStatistic(d.name, d.year, d.month, d.day, d.value);
        int year = 0, month = 0, day = 0;
        // Starts as true so that a search without a result has to write false itself.
        bool found = true;
        float value = c.highest ? calendar.findHighestCalendarStatistic(c.name, year, month, day, found)
                                : calendar.findLowestCalendarStatistic(c.name, year, month, day, found, false);
        EXPECT_EQ(found, c.found);
        if (!c.found) {
            // For floats min() is the smallest positive normal value, not the most negative one,
            // which fits the rule that zeros and negatives never win the highest.
            EXPECT_EQ(value, c.highest ? std::numeric_limits<float>::min() : std::numeric_limits<float>::max());
            continue;
        }
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(day, c.day);
    }
}

}  // namespace

// The day's notifications: scheduled once per calendar day, two invitations back and the
// challenge reminder at noon of the next day, whatever the hour, month or year of the start.
#include "data/CloudSaveManager.h"
#include "platform/NotificationSchedule.h"
#include "reef/Clock.h"
#include "support/GameDataFixture.h"

#include <ctime>

namespace {

// Checks what NotificationSchedule::run() schedules and how often. Each test fixes the reef clock
// at a local time, calls run(), then reads delays and titles from the calls the bridge recorded.
// The store and the recorded calls outlive a run, so a restart is imitated by resetting the store
// and loading its saved copy, with the calls cleared to count only new ones.
const char* const kNotifications = "com/quorvexlabs/notification/NotificationHelper";
const char* const kSchedule = "(ILjava/lang/String;Ljava/lang/String;)V";

std::time_t localTime(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A negative value lets mktime work out daylight saving for the date; 0 would claim standard
    // time and could shift a summer hour.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class NotificationScheduleTest : public GameDataFixture {
protected:
    NotificationScheduleTest() { bridge.answer(kNotifications, "scheduleNotification", kSchedule); }

    std::vector<std::int32_t> delays() const {
        std::vector<std::int32_t> result;
        for (const auto& call : bridge.calls) result.push_back(std::get<std::int32_t>(call.args[0]));
        return result;
    }
    // at() throws when fewer than i + 1 calls were recorded, instead of reading past the end.
    std::string title(std::size_t i) const { return std::get<std::string>(bridge.calls.at(i).args[1]); }
};

struct Start {
    const char* when;
    int year, month, day, hour, minute;
    // Seconds from the start to noon of the next day: 23:59 leaves one minute plus twelve hours,
    // 43260.
    std::int32_t reminderDelay;
};

TEST_F(NotificationScheduleTest, SchedulesTwoInvitationsAndTheReminderAtNoonTomorrow) {
    const Start starts[] = {
        {"a minute before midnight", 2024, 3, 5, 23, 59, 12 * 3600 + 60},
        {"a minute after midnight", 2024, 3, 5, 0, 1, 35 * 3600 + 59 * 60},
        {"the last day of a month", 2025, 1, 31, 10, 0, 26 * 3600},
        {"the last day of February in a leap year", 2024, 2, 29, 12, 0, 24 * 3600},
        {"the last day of the year", 2024, 12, 31, 18, 30, 17 * 3600 + 30 * 60},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.when);
        // The first two starts share 5 March 2024, so a day flag kept from the first would stop
        // the second from scheduling.
        resetDataSingletons();
        bridge.calls.clear();
        reef::Clock::getInstance().setFixedTime(localTime(start.year, start.month, start.day, start.hour, start.minute));

        NotificationSchedule::run();

        EXPECT_EQ(delays(), (std::vector<std::int32_t>{7200, 28800, start.reminderDelay}));
        EXPECT_EQ(title(2), "New daily challenge");
        // Month and day carry no leading zeros: 5 March 2024 ends in 2024_3_5.
        const std::string key = "notification_planed_" + std::to_string(start.year) + "_" +
                                std::to_string(start.month) + "_" + std::to_string(start.day);
        EXPECT_EQ(CloudSaveManager::getInstance()->getBoolForKey(key), true) << key;
    }
}

TEST_F(NotificationScheduleTest, InvitationsCarryOneOfTheTwoTextsOfTheSameSecond) {
    reef::Clock::getInstance().setFixedTime(localTime(2024, 3, 5, 9, 0));
    NotificationSchedule::run();
    // Stops here on a wrong count, before title() asks for a missing call.
    ASSERT_EQ(bridge.calls.size(), 3u);
    EXPECT_TRUE(title(0) == "Your fish is hungry!" || title(0) == "The sea is waiting") << title(0);
    EXPECT_EQ(title(0), title(1));  // both drawn right after seeding with the same second
}

TEST_F(NotificationScheduleTest, ASecondStartOnTheSameDaySchedulesNothingButTheNextDayDoes) {
    reef::Clock::getInstance().setFixedTime(localTime(2024, 3, 5, 9, 0));
    NotificationSchedule::run();
    CloudSaveManager::getInstance()->saveToCloud();
    // The next start of the game: a new store filled from the saved copy.
    CloudSaveManager::resetForTests();
    CloudSaveManager::getInstance()->loadFromCloud();
    bridge.calls.clear();
    // Twelve hours later but the same date, so the reloaded flag must still hold.
    reef::Clock::getInstance().setFixedTime(localTime(2024, 3, 5, 21, 0));
    NotificationSchedule::run();
    EXPECT_TRUE(bridge.calls.empty());

    reef::Clock::getInstance().setFixedTime(localTime(2024, 3, 6, 8, 0));
    NotificationSchedule::run();
    // The evening run added no calls, so these three all come from 6 March.
    EXPECT_EQ(bridge.calls.size(), 3u);
}

// A start killed right after scheduling, before anything else saved the store.
TEST_F(NotificationScheduleTest, TheDayFlagIsSavedWithTheNotifications) {
    reef::Clock::getInstance().setFixedTime(localTime(2024, 3, 5, 9, 0));
    NotificationSchedule::run();
    // Nothing here calls saveToCloud(), so the flag survives this reset only if run() saved it
    // itself.
    CloudSaveManager::resetForTests();
    CloudSaveManager::getInstance()->loadFromCloud();
    bridge.calls.clear();
    NotificationSchedule::run();
    EXPECT_TRUE(bridge.calls.empty()) << "the day's notifications were scheduled twice";
}

}  // namespace

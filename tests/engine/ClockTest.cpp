// The clock: tests fix the time, and dates follow the local calendar (months from 1).
#include "reef/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(ClockTest, AFixedTimeGivesItsLocalDate) {
    setenv("TZ", "UTC", 1);
    tzset();
    reef::Clock& clock = reef::Clock::getInstance();
    const std::vector<std::pair<std::time_t, reef::LocalDate>> cases = {
        {0, {1970, 1, 1}},
        {1620000000, {2021, 5, 3}},   // 3 May 2021, 00:00 UTC
        {1735689599, {2024, 12, 31}}, // the last second of 2024
        {1709596800, {2024, 3, 5}},
    };
    for (const auto& [time, date] : cases) {
        clock.setFixedTime(time);
        EXPECT_EQ(clock.now(), time);
        EXPECT_TRUE(clock.today() == date) << time;
    }
    clock.setTimeSource([] { return std::time_t(86400); });
    EXPECT_EQ(clock.localTime().tm_mday, 2);

    clock.useSystemTime();
    EXPECT_LE(std::abs(clock.now() - std::time(nullptr)), 2);
}

}  // namespace

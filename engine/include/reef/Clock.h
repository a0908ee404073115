#pragma once
// The one source of wall-clock time and local dates. Game logic takes its time from the
// frame's dt; only dates (daily challenges, notifications, ratings) come from here, and
// tests set the clock to the day they need.
#include <ctime>
#include <functional>

namespace reef {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // day of month, from 1
    bool operator==(const LocalDate& o) const { return year == o.year && month == o.month && day == o.day; }
};

class Clock {
public:
    static Clock& getInstance();

    // Seconds since the epoch, like std::time(nullptr), unless a test fixed the time.
    std::time_t now() const;
    // Local calendar time of now().
    std::tm localTime() const;
    LocalDate today() const;

    // Tests: freeze the clock at a given time (seconds since the epoch) or follow a function.
    void setFixedTime(std::time_t t);
    void setTimeSource(std::function<std::time_t()> source);
    void useSystemTime();

private:
    std::function<std::time_t()> m_source;
};

}  // namespace reef

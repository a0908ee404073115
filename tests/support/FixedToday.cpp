/*
 * Turns a local calendar day into the moment of its noon and pins the engine's clock there.
 */
#include "support/FixedToday.h"

#include <ctime>

#include "reef/Clock.h"

void fixToday(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;  // the local rule of that day
    reef::Clock::getInstance().setFixedTime(std::mktime(&noon));
}

/*
 * Reads the time from a replaceable source, or from the system when none is set. Local time and
 * date both go through now(), so a fixed time governs them too.
 */
#include "reef/Clock.h"

namespace reef {

Clock& Clock::getInstance() {
    static Clock instance;
    return instance;
}

std::time_t Clock::now() const { return m_source ? m_source() : std::time(nullptr); }

std::tm Clock::localTime() const {
    std::time_t t = now();
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

LocalDate Clock::today() const {
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    std::tm local = localTime();
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Clock::setFixedTime(std::time_t t) {
    m_source = [t] { return t; };
}

void Clock::setTimeSource(std::function<std::time_t()> source) { m_source = std::move(source); }

void Clock::useSystemTime() { m_source = nullptr; }

}  // namespace reef

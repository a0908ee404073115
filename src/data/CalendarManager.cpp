/*
 * Keeps the daily challenges' results in the cloud save: a finished flag per day, a running total
 * of finished days, and named float statistics per day. The date is written into the key itself,
 * so the searches for a best value scan the stored floats by key prefix and read the date back out
 * of the key. The object holds no results of its own; all reads and writes go through the
 * CloudSaveManager.
 */
#include "data/CalendarManager.h"

#include "data/CloudSaveManager.h"
#include "data/SingletonRegistry.h"
#include "data/TextNumbers.h"

#include <limits>

namespace {

// Written without leading zeros, as in 2021_5_3. Saved keys contain this form and readDate takes
// it apart, so a change here would lose touch with existing saves.
std::string dateText(int year, int month, int day) {
    return std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day);
}

std::string finishedKey(int year, int month, int day) {
    return keys::calendarChallengeFinished.key(dateText(year, month, day));
}

std::string statisticPrefix(const std::string& name) { return keys::calendarStatistics.key(name); }

std::string statisticKey(const std::string& name, int year, int month, int day) {
    return statisticPrefix(name) + dateText(year, month, day);
}

// "2021_5_3" -> 2021, 5, 3: the text before the first '_', between the first and the second,
// and after the second, each read by its leading digits (0 when there are none).
void readDate(std::string_view text, int& year, int& month, int& day) {
    auto number = [](std::string_view part) { return TextNumbers::parseLeadingInt(part).value_or(0); };
    // For "2021_5_3" first is 4 and second is 6, so the parts are "2021", the single character at
    // 5, and the rest from 7. With no '_' the whole text is the year, and month and day are 0.
    std::size_t first = text.find('_');
    std::size_t second = first == std::string_view::npos ? first : text.find('_', first + 1);
    year = number(text.substr(0, first));
    month = first == std::string_view::npos ? 0 : number(text.substr(first + 1, second - first - 1));
    day = second == std::string_view::npos ? 0 : number(text.substr(second + 1));
}

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

}  // namespace

CalendarManager* CalendarManager::pInstance = nullptr;

CalendarManager* CalendarManager::getInstance() {
    if (!pInstance) pInstance = new CalendarManager();
    return pInstance;
}

namespace {
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&CalendarManager::resetForTests);
}  // namespace

// Drops the instance, and the next getInstance makes a new one. Saved values are not touched, as
// they belong to the store.
void CalendarManager::resetForTests() {
    if (pInstance) pInstance->release();
    pInstance = nullptr;
}

bool CalendarManager::isDayFinished(int year, int month, int day) {
    return store().get(keys::calendarChallengeFinished, finishedKey(year, month, day));
}

// The total is a counter of its own, not worked out from the flags: a call with true adds one, and
// a call with false leaves it alone.
void CalendarManager::setDayFinished(int year, int month, int day, bool finished) {
    store().setBoolForKey(finishedKey(year, month, day), finished);
    if (finished) increaseDaysFinished();
}

int CalendarManager::getDaysFinished() { return store().get(keys::calendarChallengesFinished); }

void CalendarManager::increaseDaysFinished() {
    int total = getDaysFinished();
    // Stops at the largest int, since going past it would be undefined behaviour.
    if (total < std::numeric_limits<int>::max()) store().set(keys::calendarChallengesFinished, total + 1);
}

float CalendarManager::getCalendarStatistic(const std::string& name, int year, int month, int day) {
    return store().get(keys::calendarStatistics, statisticKey(name, year, month, day));
}

// The value is stored as given; it is not summed with an earlier one for the same day.
void CalendarManager::addCalendarStatistic(const std::string& name, int year, int month, int day, float value) {
    store().setFloatForKey(statisticKey(name, year, month, day), value);
}

// One pass over the stored floats, keeping the best match so far. The comparison is strict in both
// callers, so among equal values the first one met supplies the date. With no match, found is
// false, the date arguments keep what the caller had in them, and the return value is just start,
// so callers must check found first.
template <class Better>
float CalendarManager::findCalendarStatistic(const std::string& name, float start, Better better, int& year,
                                             int& month, int& day, bool& found) {
    found = false;
    const std::string prefix = statisticPrefix(name);
    float best = start;
    for (const auto& [key, value] : store().getFloatValues()) {
        if (key.find(prefix) == std::string::npos || !better(value, best)) continue;
        best = value;
        found = true;
        // What follows the prefix is the date text; the min keeps substr from throwing on a short
        // key.
        readDate(std::string_view(key).substr(std::min(prefix.size(), key.size())), year, month, day);
    }
    return best;
}

float CalendarManager::findHighestCalendarStatistic(const std::string& name, int& year, int& month, int& day,
                                                    bool& found) {
    auto higher = [](float value, float best) { return value > best; };
    return findCalendarStatistic(name, std::numeric_limits<float>::min(), higher, year, month, day, found);
}

float CalendarManager::findLowestCalendarStatistic(const std::string& name, int& year, int& month, int& day,
                                                   bool& found, bool /*flag*/) {
    // A stored 0 is passed over: among 0, 12.5 and 9 the lowest is 9.
    auto lower = [](float value, float best) { return value != 0.0f && value < best; };
    return findCalendarStatistic(name, std::numeric_limits<float>::max(), lower, year, month, day, found);
}

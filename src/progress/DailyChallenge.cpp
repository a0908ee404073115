/*
 * Keeps the calendar challenge's state in three places: the settings store has the running flag
 * and the chosen day, QuestManager the current quest with its progress, and CalendarManager each
 * day's results. chooseDay() comes before start(), which reads that day back; addProgress() and
 * addEnemyEaten() then count only while the flag is set, and recordCompletion() files the results
 * under the chosen day. questOfDay() replaces the current quest, so drawing another day during a
 * round changes where progress goes.
 */
#include "progress/DailyChallenge.h"

#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/Quest.h"
#include "data/QuestManager.h"
#include "platform/AnalyticsHelper.h"

namespace {


// The calendar's names of a day's results.
constexpr const char* kScore = "score";
constexpr const char* kFishesEaten = "fishes_eaten";
constexpr const char* kTime = "time";
// The four names are keys of stored results: changing one, spelling included, cuts off what was
// saved under it.
constexpr const char* kSwum = "swimmed";

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
CalendarManager& calendar() { return *CalendarManager::getInstance(); }

float result(const char* name, const reef::LocalDate& day) {
    return calendar().getCalendarStatistic(name, day.year, day.month, day.day);
}

// The higher value wins for all four results, time included: after a finish in 60 seconds, one in
// 40 writes nothing, since 60 < 40 is false.
void keepBetter(const char* name, const reef::LocalDate& day, float value) {
    if (result(name, day) < value) calendar().addCalendarStatistic(name, day.year, day.month, day.day, value);
}

// The quest of the running challenge, or null when none runs.
Quest* runningQuest() { return DailyChallenge::isRunning() ? DailyChallenge::quest() : nullptr; }

}  // namespace

bool DailyChallenge::isRunning() { return store().get(keys::calendarChallengeStarted); }

// Clears only the flag. The chosen day and the current quest stay, which is why progress is added
// through runningQuest() and not quest().
void DailyChallenge::stop() { store().set(keys::calendarChallengeStarted, false); }

reef::LocalDate DailyChallenge::chosenDay() {
    return {store().get(keys::calendarChallengeYear), store().get(keys::calendarChallengeMonth),
            store().get(keys::calendarChallengeDay)};
}

void DailyChallenge::chooseDay(const reef::LocalDate& day) {
    store().set(keys::calendarChallengeYear, day.year);
    store().set(keys::calendarChallengeMonth, day.month);
    store().set(keys::calendarChallengeDay, day.day);
}

std::string DailyChallenge::chosenDayText(char separator) {
    const reef::LocalDate day = chosenDay();
    return std::to_string(day.year) + separator + std::to_string(day.month) + separator + std::to_string(day.day);
}

Quest* DailyChallenge::start() {
    store().set(keys::calendarChallengeStarted, true);
    // Drawn again because showing other days on the calendar leaves their quest as the current
    // one.
    return questOfDay(chosenDay());
}

Quest* DailyChallenge::quest() { return QuestManager::getInstance()->m_currentQuest.get(); }

void DailyChallenge::restartProgress() {
    if (Quest* current = quest()) current->m_progress = 0.0f;
}

bool DailyChallenge::addProgress(QuestMeasure measure, float amount) {
    Quest* current = runningQuest();
    if (!current || !current->m_category.has(measure)) return false;
    current->m_progress += amount;
    return true;
}

bool DailyChallenge::addEnemyEaten(int size) {
    Quest* current = runningQuest();
    if (!current || !current->m_category.has(QuestMeasure::Enemy) || !current->missionCounts(size)) return false;
    current->m_progress += 1.0f;
    return true;
}

bool DailyChallenge::isQuestComplete() {
    const Quest* current = quest();
    // Tested with >= because progress can step past the goal: with a count of 100, adding 30 to 90
    // gives 120.
    return current && current->m_progress >= static_cast<float>(current->m_count);
}

// Every draw is reported with the day's seed: each day the calendar shows, each selection and
// each start.
Quest* DailyChallenge::questOfDay(const reef::LocalDate& day) {
    AnalyticsHelper::logEvent("ui", "button_press", "challenge_play", QuestManager::daySeed(day.year, day.month, day.day));
    QuestManager* quests = QuestManager::getInstance();
    quests->generateRandomDailyQuest(day.year, day.month, day.day);
    quests->m_currentQuest = quests->m_dailyQuest;
    return quests->m_currentQuest.get();
}

void DailyChallenge::recordCompletion(const Results& results) {
    // Read back from the store, so the choice must stay unchanged between start() and this call.
    const reef::LocalDate day = chosenDay();
    calendar().setDayFinished(day.year, day.month, day.day, true);
    keepBetter(kScore, day, results.score);
    keepBetter(kFishesEaten, day, results.fishesEaten);
    keepBetter(kTime, day, results.time);
    keepBetter(kSwum, day, results.swum);
}

bool DailyChallenge::isDayFinished(const reef::LocalDate& day) {
    return calendar().isDayFinished(day.year, day.month, day.day);
}

bool DailyChallenge::isTodayFinished() { return isDayFinished(reef::Clock::getInstance().today()); }

DailyChallenge::Results DailyChallenge::resultsOfDay(const reef::LocalDate& day) {
    return {result(kScore, day), result(kFishesEaten, day), result(kTime, day), result(kSwum, day)};
}

std::optional<reef::LocalDate> DailyChallenge::recordDay(Record record) {
    struct Search {
        const char* name;
        bool highest;
    };
    // Indexed by the numeric value of Record, so the entries must keep the enum's order:
    // FewestFishesEaten is 4 and picks {kFishesEaten, false}. The lows search the values
    // keepBetter() let through, so the shortest time is the smallest among the days' longest
    // times.
    static const Search searches[] = {{kSwum, false}, {kSwum, true},        {kTime, false},
                                      {kTime, true},  {kFishesEaten, false}, {kFishesEaten, true}};
    const Search& search = searches[static_cast<int>(record)];
    reef::LocalDate day{0, 0, 0};
    bool found = false;
    if (search.highest) {
        calendar().findHighestCalendarStatistic(search.name, day.year, day.month, day.day, found);
    } else {
        calendar().findLowestCalendarStatistic(search.name, day.year, day.month, day.day, found, false);
    }
    if (!found) return std::nullopt;
    return day;
}

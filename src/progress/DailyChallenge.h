#pragma once
// The daily challenge: whether one is being played, the day chosen on the calendar, the progress
// of its quest and the day's completion. The one place that knows the challenge's keys in the
// settings store; the game scene, the HUD, the results, the menu and the calendar ask it.
// Nothing here saves the store.
#include "data/QuestCategory.h"
#include "reef/Clock.h"

#include <optional>
#include <string>

class Quest;

class DailyChallenge {
public:
    // A day's best results, as the calendar keeps them.
    struct Results {
        float score = 0.0f;        // experience gained
        float fishesEaten = 0.0f;  // creatures eaten
        float time = 0.0f;         // seconds played
        float swum = 0.0f;         // metres swum
    };

    static bool isRunning();
    // Ends the challenge: the next game is a normal one.
    static void stop();

    static reef::LocalDate chosenDay();
    static void chooseDay(const reef::LocalDate& day);
    // The chosen day's numbers joined by the separator, "2021_5_3" for '_'.
    static std::string chosenDayText(char separator);

    // Runs the chosen day's challenge with that day's quest as the current quest. Returns the
    // quest, or null when the quest file holds none (the game is then played without a goal).
    static Quest* start();
    // The quest being played, or null.
    static Quest* quest();
    // A replay starts the same challenge from zero.
    static void restartProgress();
    // Adds to the running challenge's quest when its category holds this measure (time, swim,
    // xp); returns whether it counted.
    static bool addProgress(QuestMeasure measure, float amount);
    // An eaten enemy counts for an enemy quest whose mission names its size.
    static bool addEnemyEaten(int size);
    static bool isQuestComplete();

    // The daily records kept over the whole calendar.
    enum class Record { LeastSwum, MostSwum, ShortestTime, LongestTime, FewestFishesEaten, MostFishesEaten };

    // Draws a day's quest as the calendar shows it, and makes it the current quest.
    static Quest* questOfDay(const reef::LocalDate& day);

    // Marks the chosen day finished (one more completion) and keeps the better of each result.
    static void recordCompletion(const Results& results);
    static bool isDayFinished(const reef::LocalDate& day);
    // Today comes from the engine's clock.
    static bool isTodayFinished();
    // Never stored results read as 0.
    static Results resultsOfDay(const reef::LocalDate& day);
    // The day holding the record; nothing when no day does (lows never count a 0).
    static std::optional<reef::LocalDate> recordDay(Record record);
};

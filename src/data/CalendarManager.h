#pragma once
// Per calendar day: whether its daily challenge was completed and its best results, kept in
// the settings store under keys built from the date ("calendar_challange_finished2021_5_3",
// "calendar_statistics__score2021_5_3"). Nothing here saves the store.
#include "reef/Ref.h"

#include <string>

class CalendarManager : public reef::Ref {
public:
    static CalendarManager* getInstance();
    static void resetForTests();

    bool isDayFinished(int year, int month, int day);
    // Marking a day finished also counts one more completion, even when it was finished before.
    void setDayFinished(int year, int month, int day, bool finished);
    int getDaysFinished();
    void increaseDaysFinished();

    float getCalendarStatistic(const std::string& name, int year, int month, int day);
    // Replaces the day's value; keeping the better one is the caller's job.
    void addCalendarStatistic(const std::string& name, int year, int month, int day, float value);

    // Over all days in key (byte) order, the strictly greatest value above the smallest
    // positive float wins; found is false (and the date untouched) when none does.
    float findHighestCalendarStatistic(const std::string& name, int& year, int& month, int& day, bool& found);
    // The strictly smallest non-zero value below the largest float; flag changes nothing.
    float findLowestCalendarStatistic(const std::string& name, int& year, int& month, int& day, bool& found,
                                      bool flag);

private:
    CalendarManager() = default;
    static CalendarManager* pInstance;

    template <class Better>
    static float findCalendarStatistic(const std::string& name, float start, Better better, int& year, int& month,
                                       int& day, bool& found);
};

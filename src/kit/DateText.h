#pragma once
// Dates as each language writes them: the form comes from the translations ("date_form" and
// "month_form", group "calendar"), with {d} {dd} for the day, {m} {mm} for the month's number,
// {month} for its name and {y} for the year ("{d}.{m}.{y}" gives 1.1.2027).
#include <string>

#include "reef/Clock.h"

class DateText {
public:
    static std::string day(const reef::LocalDate& date);
    // The month's name and the year: "January 2027", "enero de 2027".
    static std::string month(int month, int year);
    // The form filled in; placeholders it does not know stay as they are.
    static std::string fill(std::string form, const reef::LocalDate& date);
};

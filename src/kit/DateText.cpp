/*
 * Builds date texts by fetching a translated form and replacing its marks one kind after another.
 */
#include "kit/DateText.h"

#include "kit/Tr.h"

#include <cstdio>
#include <utility>

namespace {

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

void replaceAll(std::string& text, const std::string& mark, const std::string& value) {
    // The search goes on behind the inserted value, so a value containing its own mark cannot loop
    // forever.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

}  // namespace

std::string DateText::fill(std::string form, const reef::LocalDate& date) {
    // The braces belong to the mark, so {d} does not match inside {dd}: day 5 gives 05 for {dd}
    // and 5 for {d}.
    const std::pair<const char*, std::string> marks[] = {
        {"{dd}", twoDigits(date.day)},
        {"{d}", std::to_string(date.day)},
        {"{mm}", twoDigits(date.month)},
        {"{month}", tr("month_" + std::to_string(date.month), "calendar")},
        {"{m}", std::to_string(date.month)},
        {"{y}", std::to_string(date.year)},
    };
    for (const auto& [mark, value] : marks) replaceAll(form, mark, value);
    return form;
}

std::string DateText::day(const reef::LocalDate& date) { return fill(tr("date_form", "calendar"), date); }

std::string DateText::month(int month, int year) {
    // The 1 only completes the date; it shows only if the form asks for a day.
    return fill(tr("month_form", "calendar"), reef::LocalDate{year, month, 1});
}

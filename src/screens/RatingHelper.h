#pragma once
// The rate-the-game request: the day flag "rate_app_asked<year>_<month>_<day>" in the settings
// store and the call that opens the platform's rating page.
#include <string>

class RatingHelper {
public:
    static RatingHelper* getInstance();
    static const char* const mRatingClassName;

    static bool isDayAsked(int year, int month, int day);
    static void setDayAsked(int year, int month, int day, bool asked);
    static void showRating();

    static std::string askedKey(int year, int month, int day);

private:
    RatingHelper() = default;
};

#pragma once
// The rate-the-game question: the box with its three answers, the day flag
// "rate_app_asked<year>_<month>_<day>" in the settings store, and the call that opens the
// platform's rating page. The answers set "can_rate_app" and save nothing themselves.
#include "reef/MenuItem.h"

#include <string>

namespace reef {
class Ref;
class Sprite;
}  // namespace reef

class RatingHelper {
public:
    static RatingHelper* getInstance();
    // Tests: forget the close callback of the last box.
    static void resetForTests();
    static const char* const mRatingClassName;

    static bool isDayAsked(int year, int month, int day);
    static void setDayAsked(int year, int month, int day, bool asked);
    static void showRating();

    static std::string askedKey(int year, int month, int day);

    // A new box, not yet placed. Its answers record themselves, then call closeCallback with
    // the pressed button (a newer box's callback replaces this one).
    reef::Sprite* createWantRateBox(const reef::MenuCallback& closeCallback);

    void yesCallback(reef::Ref* sender);
    void laterCallback(reef::Ref* sender);
    void noCallback(reef::Ref* sender);

private:
    RatingHelper() = default;
    void answer(reef::Ref* sender, bool askAgain);

    reef::MenuCallback m_closeCallback;
};

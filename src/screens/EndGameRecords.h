#pragma once
// What a finished game books into the account, once, before its results are shown: the
// experience into "total_xp" and the leaderboard, at most one account-wide level, the
// single-game records (each only when strictly better), the achievements, the rating
// question's day flag. Nothing here saves: the flow, which books the game, then saves it as
// over.
#include "reef/Clock.h"

class EndGameRecords {
public:
    enum class Result { ChallengeComplete, ChallengeNotComplete, Won, Lost };

    // What the results screen shows of the booking.
    struct Outcome {
        Result result = Result::Lost;
        bool levelGained = false;
        bool askRating = false;
    };

    // today: the day the rating question is asked on (from the engine's clock).
    static Outcome book(const reef::LocalDate& today);

    // The applause for a game's experience.
    static const char* applauseFor(int experience);

private:
    static Result bookResult();
    static void bookExperience(int experience);
    static bool bookLevel();
    static void bookRecords();
    static bool bookRatingDay(int experience, const reef::LocalDate& today);
};

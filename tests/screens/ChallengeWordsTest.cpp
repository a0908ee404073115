// A daily challenge's goal and what a failed one missed, in words, and dates as each language
// writes them.
#include "support/ScreenFixture.h"

#include <string>

#include "data/CloudSaveManager.h"
#include "data/Quest.h"
#include "kit/DateText.h"
#include "kit/QuestText.h"
#include "reef/Ref.h"

namespace {

using ChallengeWordsTest = ScreenFixture;

// Switches the language by writing the "language" setting, which lives in the shared store and so
// stays in force until the next call. A text has to be built after the call to come out in that
// language.
void speak(const char* language) { CloudSaveManager::getInstance()->setStringForKey("language", language); }

TEST_F(ChallengeWordsTest, EachMeasureSaysItsGoalWithItsUnit) {
    struct Case {
        const char* language;
        const char* category;
        const char* mission;
        int count;
        const char* goal;
    };
    // Time counts are seconds, so 90 reads 1:30 and 240 reads 4:00. The four Polish rows pin the
    // plural: 3 and 22 take "ryby", 7 and 12 take "ryb". Looking at the last digit alone would get
    // 12 wrong, since it ends in 2 as 22 does.
    const Case cases[] = {
        {"en", "time", "", 90, "Stay alive for 1:30 min."},
        {"en", "swim", "", 150, "Swim 150 m in one game."},
        {"en", "xp", "", 200, "Gather 200 XP in one game."},
        {"en", "enemy", "0,1", 12, "Eat 12 fish of these kinds:"},
        {"pl", "enemy", "0", 7, "Zjedz 7 ryb z tych gatunków:"},
        {"pl", "enemy", "0", 3, "Zjedz 3 ryby z tych gatunków:"},
        {"pl", "enemy", "0", 22, "Zjedz 22 ryby z tych gatunków:"},
        {"pl", "enemy", "0", 12, "Zjedz 12 ryb z tych gatunków:"},
        {"de", "time", "", 240, "Überlebe 4:00 Minuten."},
        {"en", "dance", "", 5, ""},  // measures nothing: nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.category + " " + std::to_string(c.count));
        speak(c.language);
        reef::RefPtr<Quest> quest(Quest::create(0, c.category, c.mission, c.count));
        EXPECT_EQ(QuestText::goal(*quest), c.goal);
    }
}

TEST_F(ChallengeWordsTest, AFailedChallengeSaysWhatWasMissingRoundedUp) {
    // No language is set before the first check, which therefore counts on the test starting in
    // English.
    reef::RefPtr<Quest> fish(Quest::create(0, "enemy", "2", 6));
    fish->m_progress = 5;
    EXPECT_EQ(QuestText::missing(*fish), "Still missing: 1 fish");
    speak("fr");
    fish->m_progress = 2;
    EXPECT_EQ(QuestText::missing(*fish), "Il manquait : 4 poissons");
    speak("en");
    reef::RefPtr<Quest> swim(Quest::create(0, "swim", "", 150));
    // 150 - 112.3 leaves 37.7 m, shown as 38. Rounding down would name a distance that still falls
    // short of the goal.
    swim->m_progress = 112.3f;
    EXPECT_EQ(QuestText::missing(*swim), "Still missing: 38 m");
    reef::RefPtr<Quest> time(Quest::create(0, "time", "", 90));
    // 90 - 44.5 leaves 45.5 seconds, which rounds up to 46 and reads 0:46.
    time->m_progress = 44.5f;
    EXPECT_EQ(QuestText::missing(*time), "Still missing: 0:46 min");
    time->m_progress = 90;
    EXPECT_EQ(QuestText::missing(*time), "");  // reached: nothing was missing
}

TEST_F(ChallengeWordsTest, DatesAndMonthsFollowEachLanguagesForm) {
    struct Case {
        const char* language;
        const char* day;
        const char* month;
    };
    // January has a one-digit month number, so the rows show who pads it: French and Polish write
    // 01, the others 1. Day 31 cannot pass for a month, which makes a swapped order visible.
    const Case cases[] = {
        {"en", "1/31/2027", "January 2027"},  {"de", "31.1.2027", "Januar 2027"},
        {"fr", "31/01/2027", "Janvier 2027"}, {"es", "31/1/2027", "Enero de 2027"},
        {"pl", "31.01.2027", "Styczeń 2027"}, {"nl", "31-1-2027", "januari 2027"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        speak(c.language);
        EXPECT_EQ(DateText::day({2027, 1, 31}), c.day);
        EXPECT_EQ(DateText::month(1, 2027), c.month);
    }
}

}  // namespace

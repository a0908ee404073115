#pragma once
// Picks each calendar day's quest so that a date always gives the same quest and target on
// every build (a generator of its own seeded from the date, first draw the quest, second draw
// a ranged target), and holds the quest being played. Callers copy m_dailyQuest into
// m_currentQuest themselves.
#include "data/Quest.h"
#include "data/SeededRandom.h"
#include "reef/Ref.h"

class QuestManager : public reef::Ref {
public:
    static QuestManager* getInstance();
    static void resetForTests();

    // Null until a quest is generated, and when the quest file has no quest for the draw.
    reef::RefPtr<Quest> m_dailyQuest;
    reef::RefPtr<Quest> m_currentQuest;

    // year * 10000 + month * 100 + day: 3 May 2021 gives 20210503.
    static long long daySeed(int year, int month, int day);
    // Seeds the day's generator with the day's seed; no other draw of the game touches it. The
    // data layer reports nothing: the daily challenge reports "challenge_play" with the seed
    // for every day's quest it draws (DailyChallenge::questOfDay).
    void setRandomForDay(int year, int month, int day);
    Quest* generateRandomDailyQuest(int year, int month, int day);
    Quest* generateRandomQuest();

    static const char* const kQuestFile;

private:
    QuestManager() = default;
    static QuestManager* pInstance;
    static Quest* drawQuest(SeededRandom& random);
    SeededRandom m_dayRandom;
};

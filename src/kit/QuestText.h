#pragma once
// A daily challenge's goal in words, in the player's language: what the calendar's side box,
// the start of the challenge and a failed challenge's results say. The numbers come with
// their units ("1:30 min", "150 m", "200 XP", "8 fish"), so no sentence depends on a number's
// grammar except the count of fish, which takes each language's plural form.
#include <string>

class Quest;

class QuestText {
public:
    // "Eat 8 fish of these kinds:" (the kinds are shown beside it), "Stay alive for 1:30 min.",
    // "Swim 150 m in one game.", "Gather 200 XP in one game."; "" for a quest that measures
    // nothing.
    static std::string goal(const Quest& quest);
    // What was still to do when the challenge ended: "Still missing: 3 fish"; "" when the
    // target was reached or the quest measures nothing.
    static std::string missing(const Quest& quest);

    // "%d fish" in the form the language uses for n ("1 ryba", "3 ryby", "5 ryb").
    static std::string fishCount(int n);
    // m:ss followed by the minutes' sign: 90 gives "1:30 min".
    static std::string minutes(int seconds);
};

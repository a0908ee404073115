/*
 * Each override appends its own method name to one shared list and does nothing else, so a test
 * compares plain strings: two calls of showMainMenu leave two equal entries, in the order they
 * were made.
 */
#pragma once
// A navigator that goes nowhere and remembers where it was asked to go, in order.
#include <string>
#include <vector>

#include "kit/Navigator.h"

class RecordingNavigator : public Navigator {
public:
    void showLoading() override { visits.push_back("showLoading"); }
    void showTranslate() override { visits.push_back("showTranslate"); }
    void showLanguageForOptions() override { visits.push_back("showLanguageForOptions"); }
    void showMainMenu() override { visits.push_back("showMainMenu"); }
    void saveGameAndShowMainMenu() override { visits.push_back("saveGameAndShowMainMenu"); }
    void startOverAndShowMainMenu() override { visits.push_back("startOverAndShowMainMenu"); }
    void playGame() override { visits.push_back("playGame"); }
    void playNewGame() override { visits.push_back("playNewGame"); }
    void playNewDailyChallenge() override { visits.push_back("playNewDailyChallenge"); }
    void showCalendar() override { visits.push_back("showCalendar"); }
    void showEndOfGame() override { visits.push_back("showEndOfGame"); }
    void showGameWon() override { visits.push_back("showGameWon"); }
    void quit() override { visits.push_back("quit"); }

    // The last destination, or "" when none was asked for.
    std::string last() const { return visits.empty() ? "" : visits.back(); }

    // Nothing here empties the list, so a test that cares only about later steps clears it first
    // or compares its size before and after.
    std::vector<std::string> visits;
};

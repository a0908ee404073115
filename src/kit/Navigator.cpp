/*
 * Keeps one pointer to the navigator in use. It starts at a do-nothing object and goes back to it
 * on nullptr, so get() can dereference it without a check.
 */
#include "kit/Navigator.h"

namespace {

class NowhereNavigator : public Navigator {
public:
    void showLoading() override {}
    void showTranslate() override {}
    void showLanguageForOptions() override {}
    void showMainMenu() override {}
    void saveGameAndShowMainMenu() override {}
    void startOverAndShowMainMenu() override {}
    void playGame() override {}
    void playNewGame() override {}
    void playNewDailyChallenge() override {}
    void showCalendar() override {}
    void showEndOfGame() override {}
    void showGameWon() override {}
    void quit() override {}
};

NowhereNavigator g_nowhere;
Navigator* g_current = &g_nowhere;

}  // namespace

Navigator& Navigator::get() { return *g_current; }

// The pointer is borrowed: an installed navigator must be replaced before it is destroyed.
void Navigator::install(Navigator* navigator) { g_current = navigator ? navigator : &g_nowhere; }

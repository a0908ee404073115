#pragma once
// The navigator of the game: the one place that replaces the running scene. It loads what a
// screen shows before building it (the saved game for a game scene), so building a scene never
// changes the saved state. With the game scene, the one writer of the game in progress: it
// starts new games, loads the saved one, and books and ends finished ones. One small function
// a destination.
#include <optional>

#include "screens/EndGameRecords.h"
#include "kit/Navigator.h"

namespace reef {
class Scene;
}  // namespace reef

class GameFlow : public Navigator {
public:
    // The first scene of a launch: the splash, which leads through loading the store.
    void showFirstScene();
    // Before the process may end (background, quit): the game being played or the won game's
    // results, then the store.
    void saveProgress();
    // The window lost focus or was minimised: a game being played holds under the pause sign.
    void pausePlay();

    void showLoading() override;
    void showTranslate() override;
    void showLanguageForOptions() override;
    void showMainMenu() override;
    void saveGameAndShowMainMenu() override;
    void startOverAndShowMainMenu() override;
    void playGame() override;
    void playNewGame() override;
    void playNewDailyChallenge() override;
    void showCalendar() override;
    void showEndOfGame() override;
    void showGameWon() override;
    void quit() override;

    // Books the finished game into the account and saves it as over, so that nothing can
    // continue it (and book it) again.
    static EndGameRecords::Outcome bookGame();

private:
    // Runs the challenge of the day in the calendar keys, its quest the one being played.
    static void startDailyChallenge();
    static void show(reef::Scene* scene);
    static void fadeTo(reef::Scene* scene, float seconds);

    // A won game's results, booked while its won screen still showed because the process
    // might have ended before them; the results then show this booking instead of a second.
    std::optional<EndGameRecords::Outcome> m_bookedWin;
    bool m_optionsAfterLanguage = false;
};

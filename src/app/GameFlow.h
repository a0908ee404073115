#pragma once
// The navigator of the game: the one place that replaces the running scene. It loads what a
// screen shows before building it (the saved game for a game scene), so building a scene never
// changes the saved state. One small function a destination; screens still to come replace
// the stand-ins marked below.
#include "screens/kit/Navigator.h"

namespace reef {
class Scene;
}  // namespace reef

class GameFlow : public Navigator {
public:
    // The first scene of a launch, once the store is loaded.
    void showFirstScene();

    void showLoading() override;
    void showTranslate() override;
    void showMainMenu() override;
    void playGame() override;
    void playDailyChallenge() override;
    void showCalendar() override;
    void showEndOfGame() override;
    void showGameWon() override;
    void quit() override;

private:
    // A daily challenge ends when its game is left; a game that is over is discarded, so the
    // next one starts at the starting size.
    static void leaveGame(bool gameOver);
    // Runs the challenge of the day in the calendar keys, its quest the one being played.
    static void startDailyChallenge();
    reef::Scene* nextGameStandIn();
    static void show(reef::Scene* scene);
};

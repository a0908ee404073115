#pragma once
// Where the game scene goes when it is left. The menu and the end-of-game screens are not
// written yet: until they are, each way out starts a fresh game scene (continuing the saved
// game when there is one), so a game can be played end to end. This is the one place that
// changes when those screens arrive.
class GameFlow {
public:
    // The back key: the main menu.
    static void showMainMenu();
    // The fish died, or a daily challenge was completed: the results.
    static void showEndOfGame();
    // The last size was passed: the won screen, then the results.
    static void showGameWon();

private:
    // What the menu and the results do before a new game: a challenge ends when the game is
    // left, and a game that is over is discarded so the next one starts at the starting size.
    static void startNextGame(bool gameOver);
};

#pragma once
// Where the game goes next. Screens never replace the running scene themselves: they ask the
// navigator, which the application installs (GameFlow) and tests replace with a recorder.
// Popups are not scene changes: a screen adds them to itself (ModalPopup).
class Navigator {
public:
    virtual ~Navigator() = default;

    // The navigator in use. Before one is installed (a benchmark building a lone screen), a
    // navigator that goes nowhere.
    static Navigator& get();
    // Not owned; nullptr goes back to the one that goes nowhere.
    static void install(Navigator* navigator);

    virtual void showLoading() = 0;
    virtual void showTranslate() = 0;
    // The language screen from the options: once a language is chosen, the menu with its
    // options open again.
    virtual void showLanguageForOptions() = 0;
    virtual void showMainMenu() = 0;
    // The results' back key: the game, over since it was booked, is saved so once more.
    virtual void saveGameAndShowMainMenu() = 0;
    // The statistics' "new game": all progress erased but the calendar's and the language (a
    // backup of it kept), then the menu.
    virtual void startOverAndShowMainMenu() = 0;
    // Continues the saved game, or starts a new one when none is in progress: the flow loads
    // the saved game, building the game scene reads only what is loaded.
    virtual void playGame() = 0;
    // A new game (the menu's "play", the results' "replay"): one more game played, the saved
    // game reset, then played. A daily challenge still on (a replay) is played again from zero.
    virtual void playNewGame() = 0;
    // A new game as the challenge of the day already chosen in the store's calendar keys.
    virtual void playNewDailyChallenge() = 0;
    virtual void showCalendar() = 0;
    virtual void showEndOfGame() = 0;
    virtual void showGameWon() = 0;
    // Saves the store, then ends the application.
    virtual void quit() = 0;
};

#pragma once
// The results of a finished game: the outcome, the results box, "menu" and "replay", the
// applause, and when earned the level-up button (after 2 s) and the rating question. The
// game was booked (EndGameRecords) before the scene is built; building it changes no saved
// state.
#include "reef/Layer.h"
#include "screens/EndGameRecords.h"

namespace reef {
class Menu;
class Ref;
class Scene;
}  // namespace reef

class EndGameScene : public reef::Layer {
public:
    enum Tags {
        REPLAY_TAG = 200,
        MENU_TAG = 201,
        UPGRADE_BOX_TAG = 202,
        LEVEL_BUTTON_MENU_TAG = 203,
        MISSING_TAG = 205,  // what a failed challenge still lacked
        RATING_BOX_TAG = 10112,
        CAUSE_TAG = 10113,  // the line that says what ended the game
        CAUSE_PICTURE_TAG = 1,  // in it
    };
    static constexpr float kLevelUpDelay = 2.0f;

    // A scene holding a new results layer for the booked outcome.
    // The results' first event, sent by the flow before it books the game (whose events
    // follow), so the scene itself does not send it.
    static void announce();
    static reef::Scene* scene(const EndGameRecords::Outcome& outcome);
    bool init(const EndGameRecords::Outcome& outcome);

    // "menu" and "replay".
    void menuCloseCallback(reef::Ref* sender);
    void openPlayerCallback(reef::Ref* sender);
    void closePlayerCallback(reef::Ref* sender);
    void closeRateCallback(reef::Ref* sender);

    // The scene's menu of "menu" and "replay".
    reef::Menu* getMenu() const { return m_menu; }

private:
    void addMissing();
    void addTitle(EndGameRecords::Result result);
    void addCause();
    void addButtons();
    void listenForBackKey();
    void backCallback();
    void showLevelUp();
    void showRatingBox();

    reef::Menu* m_menu = nullptr;  // a child of this layer
};

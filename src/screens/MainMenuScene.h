#pragma once
// The hub between games: the background music, the player-level button, "continue" (when a
// game was left unfinished), "play" and "statistics", the achievements and the two
// leaderboards, the sound switch, the calendar and the options. The flow loads the saved game before it
// builds the menu; building it changes no saved state. While a popup is open the menu under it
// is disabled and the back key closes the popup; on the bare menu the back key quits.
#include "reef/Layer.h"

namespace reef {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
}  // namespace reef
class ButtonWithText;
class ModalPopup;

class MainMenuScene : public reef::Layer {
public:
    // The menu layer's tag in its scene (the start-up screens find it by it).
    static constexpr int kLayerTag = 5656;
    static constexpr int kPlayerLevelTag = 207;
    static constexpr int kContinueTag = 199;
    static constexpr int kPlayTag = 200;
    static constexpr int kStatisticsTag = 201;
    static constexpr int kOptionsTag = 206;
    // Popups are children of the layer under these tags, at z-order 1000.
    static constexpr int kStatisticsPopupTag = 201;
    static constexpr int kUpgradePopupTag = 204;
    static constexpr int kOptionsPopupTag = 208;
    static constexpr int kBackgroundTag = 5;
    // The warning on the calendar button while today's challenge is still to be played.
    static constexpr int kCalendarWarningTag = 10;
    static constexpr const char* kMusic = "sounds/game.mp3";

    static reef::Scene* scene();
    static MainMenuScene* create();
    bool init() override;
    // Builds the layer anew (a built layer may be built again: it starts by removing everything).
    void build();

    void openStatistics();
    void openOptions();
    // "continue", "play" and "statistics", told apart by the sender's tag.
    void menuCloseCallback(reef::Ref* sender);
    void openPlayerCallback(reef::Ref* sender);
    void closePlayerCallback(reef::Ref* sender);
    void closeStatisticsCallback(reef::Ref* sender);
    void achievementsCallback(reef::Ref* sender);
    void leaderboardCallback(reef::Ref* sender);
    void leaderboardDailyCallback(reef::Ref* sender);
    void soundOnOffCallback(reef::Ref* sender);
    void calendarCallback(reef::Ref* sender);
    void optionsCallback(reef::Ref* sender);
    // The calendar's play callback: the chosen day is in the store's calendar keys.
    static void startChallengeCallback(reef::Ref* sender);

    reef::Menu* getMenu() const { return m_menu; }

    // A wider window widens the sea behind the menu too.
    void onVisibleRectChanged(const reef::Rect& before, const reef::Rect& after) override;

private:
    struct TextRow {
        ButtonWithText* resume = nullptr;  // "continue"; null without a game in progress
        ButtonWithText* play = nullptr;
        ButtonWithText* statistics = nullptr;
    };
    struct ImageButtons {
        reef::MenuItemImage* achievements = nullptr;
        reef::MenuItemImage* leaderboard = nullptr;
        reef::MenuItemImage* dailyLeaderboard = nullptr;
        reef::MenuItemImage* sound = nullptr;
        reef::MenuItemImage* calendar = nullptr;
        reef::MenuItemImage* options = nullptr;
    };

    void startMusic();
    void addBackground();
    TextRow createTextRow();
    ImageButtons createImageButtons();
    void listenForBackKey();
    void onBackKey();
    // Adds the popup in the middle of the screen, growing from nothing; back reports the key.
    void openPopup(ModalPopup* popup, int tag, const char* backLabel);
    void closePopup(int tag);

    reef::Menu* m_menu = nullptr;  // child of this layer
};

#pragma once
// The calendar of daily challenges: one month as a 6 x 7 grid of days (blank, locked future
// days, finished days with their best score, open days with their quest), a side box with
// the selected day's records, month paging, play and menu. Building it changes no saved
// state; play stores the chosen day and runs the play callback. "Today" is the engine clock's.
#include "reef/Layer.h"
#include "reef/MenuItem.h"
#include "reef/Types.h"
#include "kit/CreatureArt.h"

#include <string>
#include <vector>

namespace reef {
struct LocalDate;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace reef
struct CalendarLayout;

class CalendarScene : public reef::Layer {
public:
    // The look, class-wide: the start-up assigns these before any calendar is shown; the
    // values here are the ones before start-up.
    static std::string m_imgButtonPlay;
    static std::string m_imgButtonPlayHover;
    static std::string m_imgButtonPlayDisabled;
    static reef::Vec2 m_imgButtonPlayOffset;
    static reef::Color3B m_imgButtonPlayColor;
    static std::string m_imgButtonMenu;
    static std::string m_imgButtonMenuHover;
    static std::string m_imgButtonMenuDisabled;
    static reef::Vec2 m_imgButtonMenuOffset;
    static reef::Color3B m_imgButtonMenuColor;
    static std::string m_bgImage;
    static reef::Color3B m_textColor;
    static std::string m_imgScoreImage;
    static bool mEnableScoreImage;
    // How the quests' creatures are drawn: the game's creatures live in the layer above, so the
    // application hands them over with the rest of the look. Without them no creature is shown.
    static CreatureArt m_creatureArt;

    static constexpr int kRows = 6;
    static constexpr int kColumns = 7;
    static const reef::Color3B kLockedColor;
    static const reef::Color3B kFinishedColor;

    // The month of today. playCallback runs after play has stored the chosen day.
    static reef::Scene* scene(const reef::MenuCallback& playCallback, bool playEnabled);
    static CalendarScene* create(const reef::MenuCallback& playCallback, bool playEnabled);
    bool init(const reef::MenuCallback& playCallback, bool playEnabled);
    // Rebuilds the whole screen for that month (1 to 12); no day is selected afterwards.
    void initWithMonth(int year, int month, bool playEnabled);
    // A resized window gets the month built again for its new shape.
    void onVisibleRectChanged(const reef::Rect& before, const reef::Rect& after) override;

    // 0 = Sunday ... 6 = Saturday.
    static int dayOfweek(int day, int month, int year);
    static int getNumberOfDays(int month, int year);

    void backMonthCallback(reef::Ref* sender);
    void frontMonthCallback(reef::Ref* sender);
    // Blank and locked cells (tag 0) are ignored.
    void selectDayCallback(reef::Ref* sender);
    void playCallback(reef::Ref* sender);
    void menuCallback(reef::Ref* sender);

    int getYear() const { return m_year; }
    int getMonth() const { return m_month; }
    int getSelectedDay() const { return m_selectedDay; }
    reef::MenuItem* getPlayButton() const { return m_playButton; }
    reef::Sprite* getSelectionMarker() const { return m_selectionMarker; }
    reef::Sprite* getStatsBox() const { return m_statsBox; }
    // The grid's cells row by row from the top left, kRows * kColumns of them.
    const std::vector<reef::MenuItemImage*>& getCells() const { return m_cells; }

private:
    void listenForBackKey();
    void addBackground();
    void addStatsBox(const CalendarLayout& layout);
    void addTitles(const CalendarLayout& layout);
    void addButtons(reef::Menu* menu, const CalendarLayout& layout);
    void addGrid(reef::Menu* menu, const CalendarLayout& layout);
    reef::MenuItemImage* createDayCell(int day, int column, const reef::LocalDate& today);
    void showFinishedDay(reef::MenuItemImage* cell, int day);
    // The quest's node, hidden again when the day is locked.
    reef::Node* showOpenDay(reef::MenuItemImage* cell, int day);
    void lockDay(reef::MenuItemImage* cell, reef::Node* quest);

    reef::MenuCallback m_playCallback;
    bool m_playEnabled = true;
    int m_year = 0;
    int m_month = 0;
    int m_selectedDay = 0;
    // Children of the current build.
    reef::MenuItem* m_playButton = nullptr;
    reef::Sprite* m_selectionMarker = nullptr;
    reef::Sprite* m_statsBox = nullptr;
    std::vector<reef::MenuItemImage*> m_cells;
};

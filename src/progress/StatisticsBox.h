#pragma once
// The statistics popup of the main menu: four tabs (overall, per player size, per enemy size,
// daily challenges), exactly one table shown at a time, each keeping its scroll position while
// hidden; a close button; and a new-game button that asks before it wipes the progress.
#include "reef/MenuItem.h"
#include "kit/ModalPopup.h"

#include <array>

namespace reef {
class Menu;
}  // namespace reef
class MathStatsTableView;
class PlayerStatsTableView;
class EnemyStatsTableView;
class CalendarStatsTableView;

class StatisticsBox : public ModalPopup {
public:
    static constexpr int kNewGameQuestionTag = 1011;
    // In the question: its answers (in its menu) and its text.
    static constexpr int kNoTag = 1;
    static constexpr int kYesTag = 2;
    static constexpr int kQuestionTextTag = 3;

    // closeCallback runs on the close button and the back key; the creator adds the box and
    // removes it there.
    static StatisticsBox* create(const reef::MenuCallback& closeCallback);
    // The box's picture, then initMe.
    bool init(const reef::MenuCallback& closeCallback);
    virtual bool initMe(const reef::MenuCallback& closeCallback);

    void openMathStatsTableView(reef::Ref* sender);
    void openPlayerStatsTableView(reef::Ref* sender);
    void openEnemyStatsTableView(reef::Ref* sender);
    void openCalendarStatsTableView(reef::Ref* sender);
    void newGameCallback(reef::Ref* sender);
    // Wipes the progress but the language and the daily-challenge records, then the main menu.
    void acceptNewGameCallback(reef::Ref* sender);
    void closeNewGameCallback(reef::Ref* sender);

    reef::Menu* getTabMenu() const { return m_tabMenu; }
    MathStatsTableView* getMathTable() const { return m_mathTable; }
    PlayerStatsTableView* getPlayerTable() const { return m_playerTable; }
    EnemyStatsTableView* getEnemyTable() const { return m_enemyTable; }
    CalendarStatsTableView* getCalendarTable() const { return m_calendarTable; }
    // Whether tab 0-3 (overall, sizes, enemies, challenges) shows itself as the open one.
    bool isTabShownOpen(int tab) const;

private:
    void addTabMenu(const reef::MenuCallback& closeCallback);
    void addTables();
    std::array<reef::Node*, 4> tables() const;
    void showOnly(reef::Node* shown);
    void openTab(reef::Node* table, const char* analyticsLabel);
    void addQuestionText(reef::Node* question, float answersTop);

    // Children of this box.
    reef::Menu* m_tabMenu = nullptr;
    MathStatsTableView* m_mathTable = nullptr;
    PlayerStatsTableView* m_playerTable = nullptr;
    EnemyStatsTableView* m_enemyTable = nullptr;
    CalendarStatsTableView* m_calendarTable = nullptr;
};

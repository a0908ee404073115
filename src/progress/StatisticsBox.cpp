/*
 * Shows four statistics tables in one box, one at a time, chosen with a row of tab buttons that
 * also holds the new game and close buttons. init loads the picture, and initMe then sets the back
 * key's action, builds the menu and adds the tables, in that order, because choosing the first
 * table also repaints its tab. The tab buttons, kTabPictures and tables() share one order, and an
 * index links them. The new game button opens a question above the box and disables the tab menu
 * until that question closes.
 */
#include "progress/StatisticsBox.h"

#include "platform/AnalyticsHelper.h"
#include "progress/CalendarStatsTableView.h"
#include "progress/EnemyStatsTableView.h"
#include "progress/MathStatsTableView.h"
#include "progress/PlayerStatsTableView.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/ButtonWithText.h"
#include "kit/CreateNode.h"
#include "kit/Navigator.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <array>
#include <functional>
#include <string>

namespace {

constexpr const char* kBoxPicture = "images/game/player_upgrade_box.png";
constexpr const char* kQuestionPicture = "images/game/new_game_box.png";
// The question's lines keep clear of the picture's frame, whose inner ring lies 10 in.
constexpr float kQuestionTextMargin = 30;
constexpr float kTopMargin = 20;
// The per-size tables stand 15 in from the box's left edge rather than at -50, where their
// first column would lie over the frame: so every column stays on the box's face.
constexpr float kSizeTablesX = 15;
constexpr float kPlayerTableY = 100;
constexpr float kEnemyTableY = 70;
constexpr float kCalendarTableY = 100;
constexpr int kPlayerTableHeight = 130;
constexpr int kEnemyTableHeight = 100;
constexpr int kCalendarTableHeight = 100;
// The four tabs' pictures, in the order of the tables.
constexpr const char* kTabPictures[] = {"statistics_math", "statistics_player", "statistics_enemy", "calendar"};

// Returns null when the picture cannot be loaded. A failed popup is deleted by hand because it has
// not been handed to the autorelease pool yet. A popup that is returned belongs to the pool, so
// the caller has to add it to a parent for it to last.
ModalPopup* questionPopup() {
    auto* question = new ModalPopup();
    if (!question->initWithFile(kQuestionPicture)) {
        delete question;
        return nullptr;
    }
    question->autorelease();
    return question;
}

reef::MenuItemImage* tabButton(const std::string& name, const reef::Vec2& anchor, const reef::Vec2& position,
                               const reef::MenuCallback& callback) {
    // Both file names come from one stem: "calendar" gives calendar.png and calendar_hover.png, so
    // a new button needs both pictures. The hover picture also serves as the third one.
    const std::string normal = "images/game/buttons/" + name + ".png";
    const std::string hover = "images/game/buttons/" + name + "_hover.png";
    reef::MenuItemImage* button = reef::MenuItemImage::create(normal, hover, hover, callback);
    button->setAnchorPoint(anchor);
    button->setPosition(position);
    return button;
}

}  // namespace

StatisticsBox* StatisticsBox::create(const reef::MenuCallback& closeCallback) {
    return createNode<StatisticsBox>(closeCallback);
}

bool StatisticsBox::init(const reef::MenuCallback& closeCallback) {
    // initMe runs only once the picture is loaded, as the menu is placed by the box's size.
    return initWithFile(kBoxPicture) && initMe(closeCallback);
}

bool StatisticsBox::initMe(const reef::MenuCallback& closeCallback) {
    AnalyticsHelper::logEvent("ui", "create", "statistics_box");
    // Here the sender is the box, while the close button hands over itself, so the callback cannot
    // count on one type of sender.
    setOnBack([this, closeCallback] { closeCallback(this); });  // the back key is the close button
    addTabMenu(closeCallback);
    addTables();
    return true;
}

void StatisticsBox::addTabMenu(const reef::MenuCallback& closeCallback) {
    using std::placeholders::_1;
    const reef::Size size = getContentSize();
    const float top = size.height - kTopMargin;
    const reef::Vec2 topLeft(0, 1);
    const reef::Vec2 topRight(1, 1);
    // The four tabs have to stay the first children, in the order of kTabPictures, because
    // showOnly and isTabShownOpen fetch them by index. Another button belongs after them. The
    // tabs' left edges are 130 apart, from 40 to 430.
    m_tabMenu = reef::Menu::create(
        tabButton(kTabPictures[0], topLeft, {40, top}, std::bind(&StatisticsBox::openMathStatsTableView, this, _1)),
        tabButton(kTabPictures[1], topLeft, {170, top}, std::bind(&StatisticsBox::openPlayerStatsTableView, this, _1)),
        tabButton(kTabPictures[2], topLeft, {300, top}, std::bind(&StatisticsBox::openEnemyStatsTableView, this, _1)),
        tabButton(kTabPictures[3], topLeft, {430, top}, std::bind(&StatisticsBox::openCalendarStatsTableView, this, _1)),
        tabButton("new_game", topRight, {size.width - 170, top}, std::bind(&StatisticsBox::newGameCallback, this, _1)),
        tabButton("close", topRight, {size.width - 40, top}, closeCallback));
    m_tabMenu->setPosition(0, 0);
    addChild(m_tabMenu);
}

void StatisticsBox::addTables() {
    m_mathTable = MathStatsTableView::create(250);
    m_mathTable->setPosition(150, 70);
    m_playerTable = PlayerStatsTableView::create(kPlayerTableHeight);
    m_playerTable->setPosition(kSizeTablesX, kPlayerTableY);
    m_enemyTable = EnemyStatsTableView::create(kEnemyTableHeight);
    m_enemyTable->setPosition(kSizeTablesX, kEnemyTableY);
    m_calendarTable = CalendarStatsTableView::create(kCalendarTableHeight);
    m_calendarTable->setPosition(kSizeTablesX, kCalendarTableY);
    for (reef::Node* table : tables()) addChild(table);
    // The box opens on the math table. This needs all four table pointers set and the tab menu
    // built, since showOnly goes through both.
    showOnly(m_mathTable);
}

std::array<reef::Node*, 4> StatisticsBox::tables() const {
    // The order must match kTabPictures: index 1 is the player table here and "statistics_player"
    // there.
    return {m_mathTable, m_playerTable, m_enemyTable, m_calendarTable};
}

// A hidden table keeps its cells and its scroll position. The open table's tab shows its
// brighter picture for good, so the row of tabs says which one is open.
void StatisticsBox::showOnly(reef::Node* shown) {
    const std::array<reef::Node*, 4> all = tables();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Compared by pointer, so a node that is not one of the four would hide them all.
        const bool open = all[i] == shown;
        all[i]->setVisible(open);
        auto* tab = dynamic_cast<reef::MenuItemImage*>(m_tabMenu->getChildren().at(i));
        // With the calendar open, its tab gets calendar_hover.png and the other three get their
        // plain pictures. Repainting all four on each change also resets the tab that was open
        // before.
        const std::string picture = std::string("images/game/buttons/") + kTabPictures[i] + (open ? "_hover" : "");
        if (tab) tab->setNormalImage(reef::Sprite::create(picture + ".png"));
    }
}

bool StatisticsBox::isTabShownOpen(int tab) const {
    auto* button = dynamic_cast<reef::MenuItemImage*>(m_tabMenu->getChildren().at(std::size_t(tab)));
    const std::string hover = std::string("images/game/buttons/") + kTabPictures[tab] + "_hover.png";
    // Compares textures, not file names, and so relies on sprites of the same picture sharing one
    // texture. The tab must be 0 to 3, as it indexes kTabPictures directly.
    return button && button->getNormalImage() &&
           button->getNormalImage()->getTexture() == reef::Sprite::create(hover)->getTexture();
}

// Pressing the tab that is already open logs another event and sets the same state again.
void StatisticsBox::openTab(reef::Node* table, const char* analyticsLabel) {
    AnalyticsHelper::logEvent("ui", "button_press", analyticsLabel);
    showOnly(table);
}

void StatisticsBox::openMathStatsTableView(reef::Ref*) { openTab(m_mathTable, "open_stats:math"); }
void StatisticsBox::openPlayerStatsTableView(reef::Ref*) { openTab(m_playerTable, "open_stats:player"); }
void StatisticsBox::openEnemyStatsTableView(reef::Ref*) { openTab(m_enemyTable, "open_stats:enemy"); }
void StatisticsBox::openCalendarStatsTableView(reef::Ref*) { openTab(m_calendarTable, "open_stats:calendar"); }

// The question is a popup of its own: nothing behind it reacts. The back key closes the
// whole box, as it does without the question. "No" stands on the left, where every question of
// the game puts the answer that changes nothing.
void StatisticsBox::newGameCallback(reef::Ref*) {
    using std::placeholders::_1;
    AnalyticsHelper::logEvent("ui", "button_press", "new_game");
    ModalPopup* question = questionPopup();
    // Leaves before the tab menu is disabled, so the tabs keep working when the question cannot be
    // created.
    if (!question) return;
    m_tabMenu->setEnabled(false);
    const reef::Size size = question->getContentSize();
    question->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    question->passBackKeyOn();
    // The counterpart of disabling the menu above. Without it the tabs, the new game button and
    // the close button would stay dead after the question is answered with "no".
    question->setOnClose([this] { m_tabMenu->setEnabled(true); });

    ButtonWithText* no = ButtonWithText::createPlate(tr("no", "main"),
                                                     std::bind(&StatisticsBox::closeNewGameCallback, this, _1));
    no->setAnchorPoint(reef::Vec2(0, 0));
    no->setPosition(20, 20);
    no->setTag(kNoTag);
    ButtonWithText* yes = ButtonWithText::createPlate(tr("yes", "main"),
                                                      std::bind(&StatisticsBox::acceptNewGameCallback, this, _1));
    yes->setAnchorPoint(reef::Vec2(1, 0));
    yes->setPosition(size.width - 20, 20);
    yes->setTag(kYesTag);
    reef::Menu* answers = reef::Menu::create(no, yes);
    answers->setPosition(0, 0);
    question->addChild(answers);
    // The buttons are anchored at their bottom edge, so position plus height is their top edge: a
    // button 60 high at 20 ends at 80.
    addQuestionText(question, yes->getPositionY() + yes->getContentSize().height);
    // The tag is how closeNewGameCallback finds the question again. No pointer is kept, so none
    // can go stale once the popup is gone.
    addChild(question, 0, kNewGameQuestionTag);
}

// Wrapped inside the picture's frame, and shrunk when a long translation would reach the
// buttons.
void StatisticsBox::addQuestionText(reef::Node* question, float answersTop) {
    const reef::Size size = question->getContentSize();
    TextStyle style;
    style.fontSize = 32;
    style.boxWidth = size.width - 2 * kQuestionTextMargin;
    style.fit = TextFit::Wrap;
    reef::Label* text = styledLabel(tr("new_game_ask", "main"), style);
    text->setAnchorPoint(reef::Vec2(0.5f, 1));
    text->setPosition(size.width / 2, size.height - 50);
    text->setTag(kQuestionTextTag);
    // The space between the text's top edge, 50 below the picture's top, and a gap of 10 above the
    // buttons. In a picture 300 high with buttons ending at 80, that is 300 - 50 - 90 = 160, so a
    // text 200 high is scaled to 0.8. The text is anchored at its top, so it shrinks upwards, away
    // from the buttons.
    const float room = size.height - 50 - (answersTop + 10);
    const float height = text->getContentSize().height;
    if (height > room) text->setScale(room / height);
    question->addChild(text);
}

void StatisticsBox::closeNewGameCallback(reef::Ref*) {
    AnalyticsHelper::logEvent("ui", "button_press", "new_game:close");
    // Does nothing when no question is open. The tab menu is not touched here: the handler set in
    // newGameCallback enables it.
    if (auto* question = dynamic_cast<ModalPopup*>(getChildByTag(kNewGameQuestionTag))) question->close();
}

void StatisticsBox::acceptNewGameCallback(reef::Ref*) {
    // Logged before the navigator is called, since that call leaves for the main menu. The
    // question is not closed first.
    AnalyticsHelper::logEvent("ui", "button_press", "new_game:accepted");
    Navigator::get().startOverAndShowMainMenu();
}

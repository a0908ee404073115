/*
 * Shows one month as a grid of day cells, lets the player choose a day and start its challenge,
 * and pages to other months. init() opens the current month; paging and window changes go through
 * initWithMonth() as well, which drops all children and builds them again from a CalendarLayout
 * computed for the visible rect. A cell's tag carries its day, or 0 when it cannot be chosen.
 * selectDayCallback() turns the tag into m_selectedDay, and playCallback() hands that day to
 * DailyChallenge before it runs the callback given to init().
 */
#include "progress/CalendarScene.h"

#include "data/CalendarManager.h"
#include "data/TextNumbers.h"
#include "platform/AnalyticsHelper.h"
#include "platform/VisibleRect.h"
#include "progress/CalendarSceneNodeCreator.h"
#include "progress/DailyChallenge.h"
#include "reef/Clock.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/Event.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/ButtonWithText.h"
#include "kit/CreateNode.h"
#include "kit/DateText.h"
#include "kit/Navigator.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <algorithm>
#include <cmath>

// One look shared by all calendar screens. The button values are read in addButtons(), so a change
// shows only when a month is built again.
std::string CalendarScene::m_imgButtonPlay = "calendar/button.png";
std::string CalendarScene::m_imgButtonPlayHover = "calendar/button_hover.png";
std::string CalendarScene::m_imgButtonPlayDisabled = "calendar/button_disabled.png";
reef::Vec2 CalendarScene::m_imgButtonPlayOffset{0.0f, 0.0f};
reef::Color3B CalendarScene::m_imgButtonPlayColor = reef::Color3B::BLACK;
std::string CalendarScene::m_imgButtonMenu = "calendar/button.png";
std::string CalendarScene::m_imgButtonMenuHover = "calendar/button_hover.png";
std::string CalendarScene::m_imgButtonMenuDisabled = "calendar/button_disabled.png";
reef::Vec2 CalendarScene::m_imgButtonMenuOffset{0.0f, 0.0f};
reef::Color3B CalendarScene::m_imgButtonMenuColor = reef::Color3B::BLACK;
// While this is empty, addBackground() adds nothing.
std::string CalendarScene::m_bgImage;
reef::Color3B CalendarScene::m_textColor = reef::Color3B::WHITE;
std::string CalendarScene::m_imgScoreImage;
// Turned on, it needs m_imgScoreImage set as well: showFinishedDay() then draws that picture
// beside the score.
bool CalendarScene::mEnableScoreImage = false;
CreatureArt CalendarScene::m_creatureArt;

// Tints the blank cells outside the month as well as the days still to come.
const reef::Color3B CalendarScene::kLockedColor{237, 143, 149};
const reef::Color3B CalendarScene::kFinishedColor{143, 220, 237};

// Where the screen's parts go. A landscape view keeps the pictures' own sizes. A portrait view
// is too narrow for a 700-wide grid beside a box (a 9:16 window is 432 wide): there the grid
// shrinks to the width, the statistics box into the space under it, and the two buttons
// stand beside the box, so nothing leaves the screen or covers another part.
struct CalendarLayout {
    reef::Vec2 gridTopLeft;
    // Applied to the cells and to the selection marker alike; the layouts keep it at 1 or below.
    float gridScale = 1;
    reef::Vec2 statsAnchor, statsPosition;
    float statsScale = 1;
    reef::Vec2 playAnchor, playPosition, menuAnchor, menuPosition;
    reef::Vec2 monthAnchor, monthPosition;
    float headingWidth = 0;  // the title's and the month's room; 0: no limit
    bool titleLeftOfMonth = false;  // centred in the room between the back button and the month
};

namespace {

// Draws the marker and the statistics box over the menu's cells, although the menu is added after
// them.
constexpr int kMarkerZ = 100;
// Translation keys in column order, Monday first; addGrid() shifts its weekday numbers to match.
constexpr const char* kWeekdays[CalendarScene::kColumns] = {"monday", "tuesday",  "wednesday", "thursday",
                                                            "friday", "saturday", "sunday"};

reef::Label* label(const std::string& text, float fontSize, const reef::Color3B& color, float boxWidth = 0,
                   float fitWidth = 0) {
    return CalendarSceneNodeCreator::createTextBlock(text, fontSize, color, boxWidth, fitWidth);
}

// Sizes of the pictures the layout is planned around.
constexpr float kCellSide = 100;
// Used for planning only: addGrid() steps by the real size of the cell picture, so the two agree
// only while that picture is 100 points wide.
constexpr float kGridWidth = CalendarScene::kColumns * kCellSide;
constexpr float kGridHeight = CalendarScene::kRows * kCellSide;
constexpr float kStatsBoxHeight = 560;
constexpr float kStatsBoxWidth = 240;
constexpr float kTitleBand = 110;  // title, month and paging buttons above the grid in portrait
constexpr float kMargin = 10;
constexpr float kButtonWidth = 150;
constexpr float kPagingRoom = 90 + 2 * kMargin;  // a paging button and its margins
// Below this width the full-size grid, the box and the buttons at their usual offsets overlap.
constexpr float kFullLandscapeWidth = 1366;

// Whole-point cells, so that the rows, stepped by whole points, neither gap nor overlap.
float wholeCellScale(float scale) { return std::floor(std::min(1.0f, scale) * kCellSide) / kCellSide; }

// Also the starting point of narrowLandscapeLayout(). The scales stay 1 and headingWidth stays 0,
// so nothing is shrunk here.
CalendarLayout fullLandscapeLayout() {
    CalendarLayout layout;
    const reef::Vec2 centre = VisibleRect::center(), right = VisibleRect::right();
    // The 700-wide grid runs from 400 left of the centre to 300 right of it. In a view 1366 wide
    // that is 283 to 983, between the box, which ends at 20 + 240 = 260, and the buttons, which
    // start at 1366 - 200 - 150 = 1016.
    layout.gridTopLeft = reef::Vec2(centre.x - 400, centre.y + 300);
    layout.statsAnchor = reef::Vec2(0, 0.5f);
    layout.statsPosition = VisibleRect::left() + reef::Vec2(20, 0);
    layout.playAnchor = layout.menuAnchor = reef::Vec2(1, 0);
    layout.playPosition = right + reef::Vec2(-200, 120);
    layout.menuPosition = right + reef::Vec2(-200, -50);
    layout.monthAnchor = reef::Vec2(1, 1);
    layout.monthPosition = VisibleRect::rightTop() + reef::Vec2(-150, -20);
    return layout;
}

// A narrower landscape (a 4:3 monitor shows 1100 points or fewer): the box at the left edge,
// the buttons at the right edge, the grid shrunk to the room between them, and the title
// beside the month label.
CalendarLayout narrowLandscapeLayout() {
    // Heights on the screen are kept from the full layout; the sideways places and the grid's
    // scale are replaced below.
    CalendarLayout layout = fullLandscapeLayout();
    const float width = VisibleRect::getVisibleRect().size.width;
    const reef::Vec2 right = VisibleRect::right();
    const float boxRight = layout.statsPosition.x + kStatsBoxWidth;
    const float buttonsLeft = right.x - 2 * kMargin - kButtonWidth;
    // Two margins stay free on each side of the grid. In a view 1060 wide the box ends at 260 and
    // the buttons start at 1060 - 20 - 150 = 890, so the room is 890 - 260 - 40 = 590. Then 590 /
    // 700 = 0.842 is cut to 0.84, which makes cells of 84 points.
    const float room = buttonsLeft - boxRight - 4 * kMargin;
    layout.gridScale = wholeCellScale(room / kGridWidth);
    // Centres the grid in the room: 588 points in 590 start at 260 + 20 + 1 = 281. Rounded because
    // addGrid() truncates the start of the rows after the first, and a fraction would set the
    // first row off from them.
    layout.gridTopLeft.x = std::round(boxRight + 2 * kMargin + (room - kGridWidth * layout.gridScale) / 2);
    layout.playPosition = right + reef::Vec2(-2 * kMargin, 120);
    layout.menuPosition = right + reef::Vec2(-2 * kMargin, -50);
    layout.monthPosition = VisibleRect::rightTop() + reef::Vec2(-kPagingRoom, -20);
    // Half the space between the paging buttons: 1060 gives (1060 - 220) / 2 = 420.
    layout.headingWidth = (width - 2 * kPagingRoom) / 2;
    layout.titleLeftOfMonth = true;
    return layout;
}

// A width of exactly 1366 gets the full layout.
CalendarLayout landscapeLayout() {
    return VisibleRect::getVisibleRect().size.width < kFullLandscapeWidth ? narrowLandscapeLayout()
                                                                           : fullLandscapeLayout();
}

// Works from the top down, each step using the one before: the grid takes the tighter of its width
// and height limits, the box is scaled to the space under the grid, and the buttons are centred in
// what is left beside the box.
CalendarLayout portraitLayout() {
    CalendarLayout layout;
    const reef::Rect visible = VisibleRect::getVisibleRect();
    const float width = visible.size.width, height = visible.size.height;
    const reef::Vec2 bottomLeft = VisibleRect::leftBottom();
    // Under the grid at least half a box's height stays free for the box and the buttons.
    layout.gridScale = wholeCellScale(std::min((width - 2 * kMargin) / kGridWidth,
                                               (height - kTitleBand - kStatsBoxHeight / 2 - kMargin) / kGridHeight));
    // In a view 432 wide, where the width is the tighter limit, 412 / 700 = 0.588 is cut to 0.58,
    // and the 406-wide grid starts 13 from the left edge.
    layout.gridTopLeft = reef::Vec2(bottomLeft.x + (width - kGridWidth * layout.gridScale) / 2,
                                    VisibleRect::top().y - kTitleBand);
    const float gridBottom = layout.gridTopLeft.y - kGridHeight * layout.gridScale;
    // Of the three margins one lies under the box and two lie between it and the grid. With 310
    // points under the grid the scale is 280 / 560 = 0.5; the cap of 1 keeps the box from being
    // enlarged.
    layout.statsScale = std::min(1.0f, (gridBottom - bottomLeft.y - 3 * kMargin) / kStatsBoxHeight);
    layout.statsAnchor = reef::Vec2(0, 0);
    layout.statsPosition = bottomLeft + reef::Vec2(kMargin, kMargin);
    const float boxRight = layout.statsPosition.x + kStatsBoxWidth * layout.statsScale;
    // Midway between the box and the view's right edge: at scale 0.5 the box ends at 10 + 120 =
    // 130, so a view 432 wide gives (130 + 432) / 2 = 281.
    const float buttonsX = (boxRight + bottomLeft.x + width) / 2;
    const float buttonsY = layout.statsPosition.y + kStatsBoxHeight * layout.statsScale / 2;
    // Play hangs on its bottom edge and menu on its top edge, so they stay 20 points apart around
    // the box's middle whatever their heights.
    layout.playAnchor = reef::Vec2(0.5f, 0);
    layout.playPosition = reef::Vec2(buttonsX, buttonsY + kMargin);
    layout.menuAnchor = reef::Vec2(0.5f, 1);
    layout.menuPosition = reef::Vec2(buttonsX, buttonsY - kMargin);
    layout.monthAnchor = reef::Vec2(0.5f, 1);
    // Lowered by 60 to stand under the title, which addTitles() puts at the very top.
    layout.monthPosition = VisibleRect::top() + reef::Vec2(0, -60);
    layout.headingWidth = width - 2 * kTitleBand;  // between the paging buttons
    return layout;
}

CalendarLayout currentLayout() {
    const reef::Rect visible = VisibleRect::getVisibleRect();
    // A square view counts as portrait.
    return visible.size.width > visible.size.height ? landscapeLayout() : portraitLayout();
}

// Where a day's quest sits: its 40-high icon just under the weekday line, its target count
// under the icon on the cell's face (the picture's frame takes its outer 8 points).
reef::Vec2 questCentre(const reef::Node* cell) {
    const reef::Size size = cell->getContentSize();
    // In the cell's own unscaled coordinates: a 100 by 100 cell gives (50, 44).
    return reef::Vec2(size.width / 2, size.height / 2 - 6);
}

// Strictly later, so today itself stays open. The larger unit decides first: 1 March is after 28
// February although 1 is less than 28.
bool isAfter(const reef::LocalDate& day, const reef::LocalDate& today) {
    if (day.year != today.year) return day.year > today.year;
    if (day.month != today.month) return day.month > today.month;
    return day.day > today.day;
}

}  // namespace

// If the layer cannot be created, the scene is still returned, without a child.
reef::Scene* CalendarScene::scene(const reef::MenuCallback& playCallback, bool playEnabled) {
    reef::Scene* scene = reef::Scene::create();
    if (CalendarScene* layer = create(playCallback, playEnabled)) scene->addChild(layer);
    return scene;
}

CalendarScene* CalendarScene::create(const reef::MenuCallback& playCallback, bool playEnabled) {
    return createNode<CalendarScene>(playCallback, playEnabled);
}

bool CalendarScene::init(const reef::MenuCallback& playCallback, bool playEnabled) {
    if (!Layer::init()) return false;
    // Only stored here; playCallback() runs it once the chosen day is recorded.
    m_playCallback = playCallback;
    m_playEnabled = playEnabled;
    const reef::LocalDate today = reef::Clock::getInstance().today();
    initWithMonth(today.year, today.month, playEnabled);
    listenForBackKey();
    return true;
}

// The back key leaves like the menu button. The listener belongs to the layer, so month
// rebuilds, which remove only the children, keep it.
void CalendarScene::listenForBackKey() {
    auto* keys = reef::EventListenerKeyboard::create();
    // The layer passes itself as the sender only to fill the parameter, which menuCallback()
    // ignores.
    keys->onKeyReleased = [this](reef::KeyCode key, reef::Event*) {
        if (key == reef::KeyCode::KEY_BACK) menuCallback(this);
    };
    reef::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// The month is laid out anew for the new window; the day the player chose stays chosen.
void CalendarScene::onVisibleRectChanged(const reef::Rect& before, const reef::Rect& after) {
    reef::Layer::onVisibleRectChanged(before, after);
    // Copied first, because initWithMonth() sets m_selectedDay back to 0.
    const int chosen = m_selectedDay;
    initWithMonth(m_year, m_month, m_playEnabled);
    if (chosen == 0) return;
    // Choosing through the callback restores the marker, the play button and the statistics
    // together. Blank and locked cells carry tag 0 and cannot match, since chosen is not 0 here.
    for (reef::MenuItemImage* cell : m_cells)
        if (cell->getTag() == chosen) selectDayCallback(cell);
}

// Returns 0 for Sunday up to 6 for Saturday, in the Gregorian calendar. The table holds each
// month's shift of the weekday.
int CalendarScene::dayOfweek(int day, int month, int year) {
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so that a leap day takes effect only from
    // March on.
    if (month < 3) year -= 1;
    // 1 March 2000: 2000 + 500 - 20 + 5 + 2 + 1 = 2488, and 2488 % 7 = 3, a Wednesday.
    return (year + year / 4 - year / 100 + year / 400 + offsets[(month - 1) % 12] + day) % 7;
}

int CalendarScene::getNumberOfDays(int month, int year) {
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        // The rule for 400 must come before the one for 100: 2000 has 29 days in February, 1900
        // has 28.
        if (year % 400 == 0) return 29;
        if (year % 100 == 0) return 28;
        return year % 4 == 0 ? 29 : 28;
    default:
        // April, June, September and November, and also a number outside 1 to 12.
        return 30;
    }
}

// Builds the whole screen for a month of 1 to 12; the paging callbacks do the wrapping at the
// year's ends. A chosen day is forgotten, so a caller that wants to keep it must choose it again
// afterwards.
void CalendarScene::initWithMonth(int year, int month, bool playEnabled) {
    m_year = year;
    m_month = month;
    m_playEnabled = playEnabled;
    m_selectedDay = 0;
    // Emptied together with the children, so that onVisibleRectChanged() searches only cells that
    // are on the screen.
    m_cells.clear();
    // The marker, the statistics box and the play button go too, which is why their members are
    // all assigned anew below.
    removeAllChildren();

    const CalendarLayout layout = currentLayout();
    addBackground();
    m_selectionMarker = reef::Sprite::create("calendar/day_selected.png");
    m_selectionMarker->setScale(layout.gridScale);
    m_selectionMarker->setVisible(false);
    addChild(m_selectionMarker, kMarkerZ);
    addStatsBox(layout);
    addTitles(layout);
    reef::Menu* menu = reef::Menu::create();
    // At 0, 0 the menu's coordinates are the layer's own, so selectDayCallback() can place the
    // marker, a child of the layer, by the bounding box of a cell, a child of the menu.
    menu->setPosition(0, 0);
    addButtons(menu, layout);
    addGrid(menu, layout);
    addChild(menu);
}

void CalendarScene::addBackground() {
    if (m_bgImage.empty()) return;
    reef::Sprite* background = reef::Sprite::create(m_bgImage);
    background->setPosition(VisibleRect::center());
    addChild(background);
}

// Fills the box for the state with no day chosen: a prompt and the total of finished days.
// selectDayCallback() replaces both with the chosen day's statistics.
void CalendarScene::addStatsBox(const CalendarLayout& layout) {
    m_statsBox = reef::Sprite::create("calendar/calendar_stats_box.png");
    m_statsBox->setAnchorPoint(layout.statsAnchor);
    m_statsBox->setPosition(layout.statsPosition);
    m_statsBox->setScale(layout.statsScale);
    addChild(m_statsBox, kMarkerZ);
    const reef::Size box = m_statsBox->getContentSize();
    // Measures down from the box's top edge: in a box 560 high, 300 puts the text's top at y 260.
    // The texts are children of the box, so its scale shrinks them with it.
    auto place = [&](reef::Label* text, float fromTop) {
        text->setAnchorPoint(reef::Vec2(0.5f, 1));
        text->setPosition(box.width / 2, box.height - fromTop);
        m_statsBox->addChild(text);
    };
    place(label(tr("calendar_select_day", "calendar"), 35, m_textColor, 180, 150), 20);
    const std::string finished = std::to_string(CalendarManager::getInstance()->getDaysFinished());
    place(label(tr("total_days_finished", "calendar") + ":\n" + finished, 30, m_textColor, 180, 150), 300);
}

void CalendarScene::addTitles(const CalendarLayout& layout) {
    // The month is placed before the title, because in the narrow landscape the title's room ends
    // where the month begins.
    reef::Label* month = label(DateText::month(m_month, m_year), 40, m_textColor, 0, layout.headingWidth);
    month->setAnchorPoint(layout.monthAnchor);
    month->setPosition(layout.monthPosition);
    addChild(month);

    reef::Label* title = label(tr("daily_challenges", "calendar"), 50, m_textColor);
    title->setAnchorPoint(reef::Vec2(0.5f, 1));
    title->setPosition(VisibleRect::top());
    if (layout.titleLeftOfMonth) {
        const float left = VisibleRect::left().x + kPagingRoom;
        // With a view 1060 wide and a month whose left edge is at 750, the title's room runs from
        // 110 to 730, so it is centred at 420.
        const float right = month->getBoundingBox().getMinX() - 2 * kMargin;
        title->setPositionX((left + right) / 2);
        // The second limit is half the view: in that example the room is 620, but the title gets
        // at most 530.
        fitToWidth(title, std::min(right - left, VisibleRect::getVisibleRect().size.width / 2));
    } else if (layout.headingWidth > 0) {
        // In the full landscape layout headingWidth is 0, so neither branch runs and the title
        // keeps its own size.
        fitToWidth(title, layout.headingWidth);
    }
    addChild(title);
}

void CalendarScene::addButtons(reef::Menu* menu, const CalendarLayout& layout) {
    // Each button is anchored at the same corner of itself as the corner of the view it is placed
    // from, so the offset of 10 is its gap to both edges.
    auto paging = [&](const char* picture, const reef::MenuCallback& callback, const reef::Vec2& anchor,
                      const reef::Vec2& at) {
        reef::MenuItemImage* button = reef::MenuItemImage::create(picture, picture, callback);
        button->setAnchorPoint(anchor);
        button->setPosition(at);
        menu->addChild(button);
    };
    paging("calendar/back_button.png", [this](reef::Ref* sender) { backMonthCallback(sender); }, reef::Vec2(0, 1),
           VisibleRect::leftTop() + reef::Vec2(10, -10));
    paging("calendar/front_button.png", [this](reef::Ref* sender) { frontMonthCallback(sender); }, reef::Vec2(1, 1),
           VisibleRect::rightTop() + reef::Vec2(-10, -10));
    ButtonWithText* play = ButtonWithText::create(
        tr("play", "calendar").c_str(), m_imgButtonPlay.c_str(), m_imgButtonPlayHover.c_str(),
        m_imgButtonPlayDisabled.c_str(), [this](reef::Ref* sender) { playCallback(sender); }, 30, m_imgButtonPlayOffset,
        m_imgButtonPlayColor);
    play->setAnchorPoint(layout.playAnchor);
    play->setPosition(layout.playPosition);
    // Hidden until a day is chosen, because playCallback() would otherwise pass on day 0. Being
    // enabled is separate: without m_playEnabled the button appears after a choice but cannot be
    // pressed.
    play->setVisible(false);
    play->setEnabled(m_playEnabled);
    menu->addChild(play);
    m_playButton = play;

    ButtonWithText* back = ButtonWithText::create(
        tr("menu", "calendar").c_str(), m_imgButtonMenu.c_str(), m_imgButtonMenuHover.c_str(),
        m_imgButtonMenuDisabled.c_str(), [this](reef::Ref* sender) { menuCallback(sender); }, 30, m_imgButtonMenuOffset,
        m_imgButtonMenuColor);
    back->setAnchorPoint(layout.menuAnchor);
    back->setPosition(layout.menuPosition);
    menu->addChild(back);
}

void CalendarScene::addGrid(reef::Menu* menu, const CalendarLayout& layout) {
    const float x0 = layout.gridTopLeft.x;
    // Turns Sunday = 0 into Monday = 0: Wednesday, 3, gives (3 + 6) % 7 = 2, and Sunday gives 6.
    const int firstColumn = (dayOfweek(1, m_month, m_year) + 6) % 7;
    const int lastDay = getNumberOfDays(m_month, m_year);
    // Read once, so that all cells are compared with the same date.
    const reef::LocalDate today = reef::Clock::getInstance().today();
    reef::Vec2 at = layout.gridTopLeft;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // With firstColumn 2 the first row counts -1, 0, 1, so day 1 lands in the third column
            // and the second row starts with 7 - 2 + 1 = 6. Numbers outside the month become 0, a
            // blank cell.
            const int day = row * kColumns + column - firstColumn + 1;
            reef::MenuItemImage* cell = createDayCell(day >= 1 && day <= lastDay ? day : 0, column, today);
            cell->setAnchorPoint(reef::Vec2(0, 1));
            cell->setPosition(at);
            cell->setScale(layout.gridScale);
            menu->addChild(cell);
            m_cells.push_back(cell);
            at.x += cell->getContentSize().width * layout.gridScale;
        }
        // Each row starts again from x0, so the steps across do not add up from row to row.
        at.x = std::trunc(x0);
        // The last cell added stands for its whole row: all cells use the same picture and scale.
        at.y -= std::trunc(m_cells.back()->getContentSize().height * layout.gridScale);
    }
}

// Day 0 is a blank cell outside the month.
reef::MenuItemImage* CalendarScene::createDayCell(int day, int column, const reef::LocalDate& today) {
    reef::MenuItemImage* cell = reef::MenuItemImage::create(
        "calendar/day_button.png", "calendar/day_button.png", [this](reef::Ref* sender) { selectDayCallback(sender); });
    // Carries the day to selectDayCallback(), which ignores 0.
    cell->setTag(day);
    if (day == 0) {
        cell->setColor(kLockedColor);
        // Returning here keeps day 0 from reaching DailyChallenge.
        return cell;
    }
    const reef::Size size = cell->getContentSize();
    // The weekday comes from the column alone, which is right because addGrid() has put the day in
    // its weekday's column.
    const std::string text = std::to_string(day) + "\n" + tr(kWeekdays[column], "calendar");
    reef::Label* name = label(text, 15, reef::Color3B::BLACK, 0, size.width - 10);
    name->setPosition(size.width / 2, size.height / 2 + 30);
    cell->addChild(name);

    // Stays null for a finished day, which shows a score and has no quest to hide.
    reef::Node* quest = nullptr;
    if (DailyChallenge::isDayFinished({m_year, m_month, day})) {
        showFinishedDay(cell, day);
    } else {
        quest = showOpenDay(cell, day);
    }
    // Must come after the content: the lock is added over it, and lockDay() replaces the tag and
    // the tint set above. A finished day that lies after today is locked too.
    if (isAfter({m_year, m_month, day}, today)) lockDay(cell, quest);
    return cell;
}

void CalendarScene::showFinishedDay(reef::MenuItemImage* cell, int day) {
    cell->setColor(kFinishedColor);
    const reef::Size size = cell->getContentSize();
    const float best = DailyChallenge::resultsOfDay({m_year, m_month, day}).score;
    // A finished day whose score is 0 shows question marks in place of a number.
    reef::Label* score = label(best == 0.0f ? "??" : TextNumbers::formatGeneral(best), 30, reef::Color3B::BLACK);
    if (!mEnableScoreImage) {
        score->setPosition(size.width / 2, size.height / 2 - 25);
        fitToWidth(score, size.width - 10);
        cell->addChild(score);
        return;
    }
    // The holder keeps the cell's tint off the score picture.
    reef::Node* holder = reef::Node::create();
    cell->addChild(holder);
    reef::Sprite* picture = reef::Sprite::create(m_imgScoreImage);
    picture->setAnchorPoint(reef::Vec2(1, 0.5f));
    picture->setPosition(size.width - 10, size.height / 2 - 25);
    // Brings a picture of another size to a width of 30: one 60 wide gets scale 0.5. The check
    // avoids a division by zero.
    if (picture->getContentSize().width > 0) picture->setScale(30 / picture->getContentSize().width);
    holder->addChild(picture);
    // Right of the score just left of the scaled picture, so a long score stays in the cell.
    const float right = picture->getPositionX() - picture->getContentSize().width * picture->getScale() - 3;
    score->setAnchorPoint(reef::Vec2(1, 0.5f));
    score->setPosition(right, picture->getPositionY() + 2);
    // In a cell 100 wide the picture covers 60 to 90, so the score ends at 57 and gets min(50, 52)
    // = 50 points.
    fitToWidth(score, std::min(size.width - 50, right - 5));
    holder->addChild(score);
}

// Returns the quest's node so that createDayCell() can pass it to lockDay().
reef::Node* CalendarScene::showOpenDay(reef::MenuItemImage* cell, int day) {
    reef::Node* quest = CalendarSceneNodeCreator::createNodeForCalendarDay(
        DailyChallenge::questOfDay({m_year, m_month, day}), m_textColor, m_creatureArt);
    quest->setPosition(questCentre(cell));
    cell->addChild(quest);
    return quest;
}

// The lock takes the quest's place and hides it whole: the full-size lock does not fit between
// the weekday and the target count, and a target cut in half by it is only noise. Centred
// on the face below the weekday line.
void CalendarScene::lockDay(reef::MenuItemImage* cell, reef::Node* quest) {
    if (quest) quest->setVisible(false);
    reef::Sprite* lock = reef::Sprite::create("calendar/locked.png");
    const reef::Size size = cell->getContentSize();
    lock->setPosition(size.width / 2, size.height / 2 - 8);
    cell->addChild(lock);
    // Replaces the day number, so that a press on the cell is ignored by selectDayCallback().
    cell->setTag(0);
    cell->setColor(kLockedColor);
}

void CalendarScene::backMonthCallback(reef::Ref*) {
    // January goes back to December of the year before. Paging has no limit in either direction,
    // and it drops the chosen day.
    if (m_month == 1) {
        initWithMonth(m_year - 1, 12, m_playEnabled);
    } else {
        initWithMonth(m_year, m_month - 1, m_playEnabled);
    }
}

void CalendarScene::frontMonthCallback(reef::Ref*) {
    // Months still to come can be opened, but createDayCell() locks each of their days.
    if (m_month == 12) {
        initWithMonth(m_year + 1, 1, m_playEnabled);
    } else {
        initWithMonth(m_year, m_month + 1, m_playEnabled);
    }
}

void CalendarScene::selectDayCallback(reef::Ref* sender) {
    auto* cell = dynamic_cast<reef::Node*>(sender);
    // The cast gives null for a null sender or one that is not a node; tag 0 marks a blank or
    // locked cell. Either way the earlier choice stays.
    if (!cell || cell->getTag() == 0) return;
    if (m_playButton) m_playButton->setVisible(true);
    m_selectedDay = cell->getTag();
    // The box already includes the cell's scale and its top-left anchor: a cell 84 wide at x 281
    // has its centre at 323.
    const reef::Rect box = cell->getBoundingBox();
    m_selectionMarker->setPosition(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    m_selectionMarker->setVisible(true);
    // Clears the opening prompt and total, or the statistics of the day chosen before.
    m_statsBox->removeAllChildren();
    m_statsBox->addChild(
        CalendarSceneNodeCreator::createNodeForDailyStats(m_year, m_month, m_selectedDay, m_statsBox, m_textColor,
                                                          m_creatureArt));
}

void CalendarScene::playCallback(reef::Ref*) {
    // Must come before the callback: Navigator::playNewDailyChallenge() plays the day already
    // chosen, so a callback that calls it depends on this.
    DailyChallenge::chooseDay({m_year, m_month, m_selectedDay});
    // The callback receives this layer as its sender, not the button. Without a callback the day
    // is recorded and nothing more happens.
    if (m_playCallback) m_playCallback(this);
}

void CalendarScene::menuCallback(reef::Ref*) {
    // The back key comes through here too, so leaving by it is logged as the same button press.
    AnalyticsHelper::logEvent("ui", "button_press", "calendar_menu");
    Navigator::get().showMainMenu();
}

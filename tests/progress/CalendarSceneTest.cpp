// The calendar: month lengths and weekdays, the grid's blank, locked, finished and open days,
// paging across years, selection, play, and every text inside its plate in every language.
#include "data/CloudSaveManager.h"
#include "data/QuestXMLReader.h"
#include "data/Quest.h"
#include "kit/GameFont.h"
#include "kit/QuestText.h"
#include "progress/CalendarScene.h"
#include "progress/CalendarSceneNodeCreator.h"
#include "progress/DailyChallenge.h"
#include "reef/Director.h"
#include "reef/FileUtils.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"
#include "progress/ProgressFixture.h"
#include "support/TempDir.h"

#include <vector>

namespace {

// Asking the cache for a picture again gives back the texture it already holds, so comparing
// textures tells which picture a sprite draws. A null sprite counts as not showing it, so callers
// can pass the result of a failed cast.
bool shows(const reef::Sprite* sprite, const std::string& picture) {
    return sprite && sprite->getTexture() == reef::TextureCache::getInstance().addImage(picture);
}

// What the player sees of a picture drawn over the node's box: its pixels that are more than
// half opaque, on the screen. A cell's frame stops short of the picture's edge.
reef::Rect drawnBox(const reef::Node* node, const std::string& picture) {
    const reef::Image image = reef::Image::loadFromFile(reef::FileUtils::getInstance().fullPathForFilename(picture));
    // The bounds start inside out, so the first pixel that counts sets all four of them.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Four bytes per pixel, row after row, with alpha as the fourth. The pixel at x 2, y 1
            // of a picture 10 wide has its alpha at (10 + 2) * 4 + 3 = 51.
            if (image.rgba[(std::size_t(y) * image.width + x) * 4 + 3] <= 128) continue;
            // The right and bottom bounds lie one past the last pixel, so a lone pixel at x 3
            // gives 3 to 4, a width of one.
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    // Image rows count down from the top while node coordinates go up from the bottom, so the
    // lowest row gives the low y. In a picture 100 high, drawn rows 10 to 80 become y 20 to 90.
    // One pixel is taken as one point of the node.
    const reef::Vec2 low = node->convertToWorldSpace(reef::Vec2(float(left), float(image.height - bottom)));
    const reef::Vec2 high = node->convertToWorldSpace(reef::Vec2(float(right), float(image.height - top)));
    return reef::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

bool contains(const reef::Rect& outer, const reef::Rect& inner) {
    // Half a point of slack on each side, so that rounding in the conversion to the screen does
    // not fail a text that just fits.
    constexpr float kRounding = 0.5f;
    return inner.getMinX() >= outer.getMinX() - kRounding && inner.getMaxX() <= outer.getMaxX() + kRounding &&
           inner.getMinY() >= outer.getMinY() - kRounding && inner.getMaxY() <= outer.getMaxY() + kRounding;
}

// A node's own flag says nothing about its parents, so the whole chain is checked: a visible label
// under a hidden holder is not shown.
bool isShown(const reef::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Today is 17 May 2026.
class CalendarSceneTest : public ProgressFixture {
protected:
    // Builds the scene and keeps its first child, the calendar, for the other helpers. Without a
    // year it stays on the month it opens with, today's; with one it is set to that month as well.
    // Whatever the play callback receives is collected in played.
    CalendarScene* open(int year = 0, int month = 0) {
        reef::Scene* scene = CalendarScene::scene([this](reef::Ref* sender) { played.push_back(sender); }, true);
        reef::Director::getInstance()->replaceScene(scene);
        calendar = dynamic_cast<CalendarScene*>(scene->getChildren().front());
        if (year) calendar->initWithMonth(year, month, true);
        stepFrames(1);
        return calendar;
    }
    reef::MenuItemImage* cellOfDay(int day) const {
        // A day's cell begins with its number and a line break. Including the break in the search
        // keeps day 1 from matching 17.
        for (reef::MenuItemImage* cell : calendar->getCells())
            if (!textsUnder(cell).empty() && textsUnder(cell).front().rfind(std::to_string(day) + "\n", 0) == 0)
                return cell;
        // No cell bears this day. Locked days are found too, since the search goes by text and not
        // by tag.
        return nullptr;
    }
    // The days of the grid's cells, 0 for blank ones, read from their texts.
    std::vector<int> gridDays() const {
        std::vector<int> days;
        for (reef::MenuItemImage* cell : calendar->getCells()) {
            std::vector<std::string> texts = textsUnder(cell);
            // stoi reads the leading digits and stops at the line break after them.
            days.push_back(texts.empty() ? 0 : std::stoi(texts.front()));
        }
        return days;
    }

    // Inside a day's cell the texts keep to the drawn frame, and a locked day's lock covers none
    // of them.
    static void expectCellTextsClear(reef::MenuItemImage* cell) {
        const reef::Rect frame = drawnBox(cell, "calendar/day_button.png");
        // The locks are gathered before the texts are looked at, so that each text can be held
        // against them wherever it comes in the walk. A day without a lock leaves the list empty
        // and gets the frame check alone.
        std::vector<reef::Rect> locks;
        for (reef::Node* child : cell->getChildren())
            if (shows(dynamic_cast<reef::Sprite*>(child), "calendar/locked.png"))
                locks.push_back(drawnBox(child, "calendar/locked.png"));
        walk(cell, [&](reef::Node* node) {
            auto* label = dynamic_cast<reef::Label*>(node);
            if (!label || label->getString().empty() || !isShown(label)) return;
            const reef::Rect text = screenBox(label);
            EXPECT_TRUE(contains(frame, text)) << label->getString() << " leaves the frame of cell " << cell->getTag();
            for (const reef::Rect& lock : locks) EXPECT_FALSE(overlap(lock, text)) << label->getString() << " under a lock";
        });
    }

    // The side box's texts keep to its drawn frame.
    void expectStatsTextsInFrame() const {
        const reef::Rect frame = drawnBox(calendar->getStatsBox(), "calendar/calendar_stats_box.png");
        walk(calendar->getStatsBox(), [&](reef::Node* node) {
            auto* label = dynamic_cast<reef::Label*>(node);
            if (!label || label->getString().empty()) return;
            EXPECT_TRUE(contains(frame, screenBox(label))) << label->getString() << " leaves the side box";
        });
    }

    // The experience picture on the best score's label stands right of the score's line and
    // inside the box.
    void expectScorePictureClear() const {
        walk(calendar->getStatsBox(), [&](reef::Node* node) {
            auto* picture = dynamic_cast<reef::Sprite*>(node);
            // The picture is a child of the label it belongs to, so its position is in that
            // label's coordinates. Everything else in the box is passed over.
            auto* label = picture ? dynamic_cast<reef::Label*>(picture->getParent()) : nullptr;
            if (!label || !shows(picture, "images/game/xp.png")) return;
            const std::string text = label->getString();
            // The score is the last line: "Best XP: \n1234" gives "1234". In a text without a line
            // break rfind returns npos, and adding one wraps to 0, which takes the whole text.
            const std::string score = text.substr(text.rfind('\n') + 1);
            // Measures the score alone by building a label of the same font size, because the full
            // label is as wide as its longest line.
            const float scoreWidth =
                CalendarSceneNodeCreator::createTextBlock(score, label->getFontSize(), reef::Color3B::WHITE, 0, 0)
                    ->getContentSize()
                    .width;
            // The score is centred in its label, so its right end lies at half the sum of the two
            // widths: a label 200 wide with a score of 80 has it at 140.
            EXPECT_GE(picture->getPositionX(), (label->getContentSize().width + scoreWidth) / 2) << text;
            EXPECT_TRUE(contains(drawnBox(calendar->getStatsBox(), "calendar/calendar_stats_box.png"),
                                 drawnBox(picture, "images/game/xp.png")))
                << text;
        });
    }

    // Set by open, and the scene holds the node; each further call of open points it at a new
    // calendar.
    CalendarScene* calendar = nullptr;
    // The senders passed to the play callback, one for each time it ran.
    std::vector<reef::Ref*> played;
};

// Any month number but the twelve counts 30 days: the game never asks for one, and a caller
// that slips past December gets a plain month rather than a fault.
TEST(CalendarDates, MonthLengths) {
    struct Case {
        int month, year, days;
    } cases[] = {{2, 2000, 29}, {2, 2024, 29}, {2, 1900, 28}, {2, 2023, 28}, {1, 2023, 31},
                 {4, 2023, 30}, {12, 1999, 31}, {9, 2024, 30}, {13, 2024, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(CalendarScene::getNumberOfDays(c.month, c.year), c.days) << c.month << "/" << c.year;
}

// 0 is Sunday and 6 Saturday. The dates around the end of February test the leap day: 1 January
// 1900 is a Monday, and 59 days later, with no 29 February, 1 March is a Thursday, 59 being 8
// weeks and 3 days.
TEST(CalendarDates, WeekdaysFromSunday) {
    struct Case {
        int day, month, year, weekday;
    } cases[] = {{1, 1, 2023, 0}, {1, 5, 2023, 1}, {1, 1, 2000, 6}, {29, 2, 2000, 2},
                 {1, 1, 1900, 1}, {1, 3, 1900, 4}, {29, 2, 2024, 4}, {31, 12, 2024, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(CalendarScene::dayOfweek(c.day, c.month, c.year), c.weekday)
            << c.day << "/" << c.month << "/" << c.year;
}

// Weeks start on Monday: day 1 sits in the column of its weekday, the rest of the grid is blank.
TEST_F(CalendarSceneTest, TheGridPlacesTheMonthFromMonday) {
    struct Case {
        // firstCell counts from 0 for Monday, while dayOfweek counts from Sunday; a Saturday, 6
        // there, is cell 5 here.
        int year, month, firstCell, lastDay;
    } cases[] = {
        {2023, 1, 6, 31},  // starts on a Sunday: the last column of the first row
        {2023, 5, 0, 31},  // starts on a Monday
        {2022, 1, 5, 31},  // 31 days from a Saturday: the sixth row is needed
        {2000, 2, 1, 29}, {2024, 2, 3, 29}, {2023, 2, 2, 28}, {1900, 2, 3, 28},
    };
    for (const Case& c : cases) {
        open(c.year, c.month);
        std::vector<int> expected(CalendarScene::kRows * CalendarScene::kColumns, 0);
        // Day 1 goes into firstCell and the others follow on. In January 2022 day 31 lands in cell
        // 5 + 31 - 1 = 35, the first of the sixth row.
        for (int day = 1; day <= c.lastDay; ++day) expected[c.firstCell + day - 1] = day;
        EXPECT_EQ(gridDays(), expected) << c.month << "/" << c.year;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            reef::MenuItemImage* cell = calendar->getCells()[i];
            // These months lie before today, so no day is locked and each tag is the day itself; a
            // blank cell has tag 0.
            EXPECT_EQ(cell->getTag(), expected[i]) << "cell " << i;
            if (!expected[i]) {
                EXPECT_EQ(cell->getColor(), CalendarScene::kLockedColor) << "cell " << i;
            }
        }
    }
}

TEST_F(CalendarSceneTest, CellsSitInSixRowsOfSevenBelowTheTop) {
    open(2022, 1);
    const std::vector<reef::MenuItemImage*>& cells = calendar->getCells();
    ASSERT_EQ(cells.size(), 42u);
    const reef::Rect first = cells[0]->getBoundingBox();
    // The window is 1366 by 768, with its middle at 683, 384. The grid begins 400 left of the
    // middle, and its top edge is 300 above it.
    EXPECT_EQ(first.origin.x, 683 - 400);
    // The origin of a box is its lower left corner, so the top edge is the origin plus the height.
    EXPECT_EQ(first.origin.y + first.size.height, 384 + 300);
    // Cell 41 is the seventh of the sixth row: six widths to the right of the first and five
    // heights below it, without gaps between cells.
    const reef::Rect last = cells[41]->getBoundingBox();
    EXPECT_EQ(last.origin.x, first.origin.x + 6 * first.size.width);
    EXPECT_EQ(last.origin.y, first.origin.y - 5 * first.size.height);
}

TEST_F(CalendarSceneTest, TodayIsSelectableAndTomorrowLocked) {
    open();
    EXPECT_EQ(calendar->getYear(), 2026);
    EXPECT_EQ(calendar->getMonth(), 5);
    reef::MenuItemImage* tomorrow = cellOfDay(18);
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_EQ(tomorrow->getTag(), 0);
    EXPECT_EQ(tomorrow->getColor(), CalendarScene::kLockedColor);
    bool locked = false;
    for (reef::Node* child : tomorrow->getChildren())
        locked = locked || shows(dynamic_cast<reef::Sprite*>(child), "calendar/locked.png");
    EXPECT_TRUE(locked);
    calendar->selectDayCallback(tomorrow);
    EXPECT_FALSE(calendar->getPlayButton()->isVisible());
    EXPECT_FALSE(calendar->getSelectionMarker()->isVisible());

    reef::MenuItemImage* today = cellOfDay(17);
    EXPECT_EQ(today->getTag(), 17);
    calendar->selectDayCallback(today);
    EXPECT_TRUE(calendar->getPlayButton()->isVisible());
    EXPECT_EQ(calendar->getSelectedDay(), 17);
    EXPECT_TRUE(calendar->getSelectionMarker()->isVisible());
    const reef::Rect box = today->getBoundingBox();
    EXPECT_EQ(calendar->getSelectionMarker()->getPosition(),
              reef::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    std::vector<std::string> stats = textsUnder(calendar->getStatsBox());
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(stats.front(), "5/17/2026");  // as English writes a date
}

TEST_F(CalendarSceneTest, PagingCrossesYearsAndForgetsTheSelection) {
    open(2026, 1);
    // A day is chosen first, so that the hidden button and marker below show that paging cleared
    // the choice.
    calendar->selectDayCallback(cellOfDay(5));
    calendar->backMonthCallback(nullptr);
    EXPECT_EQ(calendar->getYear(), 2025);
    EXPECT_EQ(calendar->getMonth(), 12);
    EXPECT_FALSE(calendar->getPlayButton()->isVisible());
    EXPECT_FALSE(calendar->getSelectionMarker()->isVisible());
    calendar->frontMonthCallback(nullptr);
    EXPECT_EQ(calendar->getYear(), 2026);
    EXPECT_EQ(calendar->getMonth(), 1);

    // The same calendar is set to another month, as the paging callbacks do, to reach the step
    // from December forward.
    calendar->initWithMonth(2026, 12, true);
    calendar->frontMonthCallback(nullptr);
    EXPECT_EQ(calendar->getYear(), 2027);
    EXPECT_EQ(calendar->getMonth(), 1);
    // Every day of a later month is locked.
    for (reef::MenuItemImage* cell : calendar->getCells()) EXPECT_EQ(cell->getTag(), 0);
}

TEST_F(CalendarSceneTest, AResizedWindowKeepsTheChosenDay) {
    open();
    calendar->selectDayCallback(cellOfDay(17));
    setFrameSize(reef::Size(1024, 768));
    stepFrames(1);  // the scene is told of the new window as it is drawn
    EXPECT_EQ(calendar->getSelectedDay(), 17);
    EXPECT_TRUE(calendar->getPlayButton()->isVisible());
    const reef::Rect box = cellOfDay(17)->getBoundingBox();
    EXPECT_TRUE(calendar->getSelectionMarker()->isVisible());
    EXPECT_EQ(calendar->getSelectionMarker()->getPosition(),
              reef::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    std::vector<std::string> stats = textsUnder(calendar->getStatsBox());
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(stats.front(), "5/17/2026");  // as English writes a date
}

// The buttons rebuild the screen that holds them.
TEST_F(CalendarSceneTest, PagingButtonsCanBeTappedAgainAndAgain) {
    open(2026, 11);
    // From November 2026 the same button is tapped three times, over the turn of the year; the
    // button on the left then leads back from February to January 2027.
    for (int month : {12, 1, 2}) {
        // The paging button sits 55 points in from the right and top edges. Real taps are used, so
        // the menu delivers the touch while its own button's callback rebuilds the screen.
        tapAt({1366 - 55, 768 - 55});
        stepFrames(1);
        EXPECT_EQ(calendar->getMonth(), month);
    }
    tapAt({55, 768 - 55});
    stepFrames(1);
    EXPECT_EQ(calendar->getMonth(), 1);
    EXPECT_EQ(calendar->getYear(), 2027);
    // No tap hit something that leaves the calendar.
    EXPECT_TRUE(navigator.visits.empty());
}

TEST_F(CalendarSceneTest, FinishedDaysShowTheirBestScore) {
    DailyChallenge::chooseDay({2026, 5, 3});
    DailyChallenge::recordCompletion({0, 4, 30, 10});  // finished with no score stored
    DailyChallenge::chooseDay({2026, 5, 4});
    DailyChallenge::recordCompletion({1234, 9, 75.5f, 140.25f});
    open();
    reef::MenuItemImage* zero = cellOfDay(3);
    EXPECT_EQ(zero->getColor(), CalendarScene::kFinishedColor);
    EXPECT_EQ(zero->getTag(), 3);  // a finished day can be played again
    EXPECT_EQ(textsUnder(zero).back(), "??");
    EXPECT_EQ(textsUnder(cellOfDay(4)).back(), "1234");
    EXPECT_EQ(textsUnder(calendar->getStatsBox()).back(), "Days completed:\n2");

    // The side box then shows the day's date, its goal in words, and its records.
    calendar->selectDayCallback(cellOfDay(4));
    std::vector<std::string> box = textsUnder(calendar->getStatsBox());
    const Quest* quest = DailyChallenge::quest();
    ASSERT_NE(quest, nullptr);
    const std::vector<std::string> expected = {"5/4/2026", QuestText::goal(*quest), "Best XP: \n1234",
                                               "Most fish eaten: \n9", "Longest game: \n00:01:15.50",
                                               "Longest distance: \n140.25"};
    EXPECT_EQ(box, expected);
}

TEST_F(CalendarSceneTest, AQuestMeasuringNothingKnownShowsNoIconAndNoCount) {
    // A measure the calendar does not know, or no quest at all, gives a node without children. The
    // known measure "time" with a target of 5 then shows that a count does appear otherwise.
    reef::RefPtr<Quest> quest(Quest::create(0, "dance", "", 5));
    EXPECT_EQ(CalendarSceneNodeCreator::createNodeForCalendarDay(quest.get(), reef::Color3B::WHITE, {})
                  ->getChildrenCount(),
              0u);
    EXPECT_EQ(CalendarSceneNodeCreator::createNodeForCalendarDay(nullptr, reef::Color3B::WHITE, {})->getChildrenCount(),
              0u);
    quest = Quest::create(0, "time", "", 5);
    EXPECT_EQ(textsUnder(CalendarSceneNodeCreator::createNodeForCalendarDay(quest.get(), reef::Color3B::WHITE, {})),
              std::vector<std::string>{"5"});
}

TEST_F(CalendarSceneTest, PlayStoresTheChosenDayAndRunsTheCallback) {
    // April 2026 lies before today, so its 30th can be chosen.
    open(2026, 4);
    tap(cellOfDay(30));
    tap(calendar->getPlayButton());
    EXPECT_EQ(DailyChallenge::chosenDay(), (reef::LocalDate{2026, 4, 30}));
    // The day is also read under its key in the store, which fixes the spelling that saved games
    // depend on.
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("calendar_challange_currentDay", 0), 30);
    ASSERT_EQ(played.size(), 1u);
    // The callback gets the calendar as its sender, not the button that was tapped.
    EXPECT_EQ(played.front(), calendar);
    EXPECT_FALSE(DailyChallenge::isRunning());  // starting it is the flow's job
}

// Calls the menu button's callback directly; the next test takes the back key and expects the same
// visit and the same analytics label.
TEST_F(CalendarSceneTest, MenuGoesBackThroughTheNavigator) {
    open();
    calendar->menuCallback(nullptr);
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showMainMenu"});
    EXPECT_EQ(analyticsLabels().back(), "calendar_menu");
}

TEST_F(CalendarSceneTest, BackKeyGoesBackToTheMenuLikeTheMenuButton) {
    open();
    pressBack();
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showMainMenu"});
    EXPECT_EQ(analyticsLabels().back(), "calendar_menu");
}

TEST_F(CalendarSceneTest, ADayWithoutAQuestShowsAnEmptyCell) {
    TempDir resources;
    resources.write("quest/quests.xml", "<quests/>");
    open(2026, 5);
    // The order matters: the screen opens with the real resources, then the root points to a
    // folder that holds nothing but an empty quest list, the month is set anew, and the real root
    // returns before anything else is loaded.
    reef::FileUtils::getInstance().setResourceRoot(resources.path());
    // Drops the quests read so far, so that setting the month reads the empty list.
    QuestXMLReader::resetForTests();
    calendar->initWithMonth(2026, 5, true);
    reef::FileUtils::getInstance().setResourceRoot(GILLCREST_TEST_RESOURCES);
    reef::MenuItemImage* cell = cellOfDay(10);
    EXPECT_EQ(textsUnder(cell).size(), 1u);  // the day and its weekday only
    calendar->selectDayCallback(cell);
    // A past day can still be chosen when it has no quest.
    EXPECT_EQ(calendar->getSelectedDay(), 10);
}

// The paging and play buttons, the statistics box, the grid's cells, the title and the month.
std::vector<reef::Node*> screenParts(CalendarScene* calendar) {
    std::vector<reef::Node*> parts;
    for (reef::Node* child : calendar->getChildren()) {
        // The marker lies over the chosen cell on purpose, so it would fail a test for overlaps.
        if (child == calendar->getSelectionMarker()) continue;
        // A menu is only a holder; its items are what takes up room on the screen.
        if (dynamic_cast<reef::Menu*>(child)) {
            for (reef::Node* item : child->getChildren()) parts.push_back(item);
        } else if (dynamic_cast<reef::Label*>(child) || child == calendar->getStatsBox()) {
            parts.push_back(child);
        }
    }
    return parts;
}

// Landscape at the design size and at full HD, the 4:3 and 5:4 monitors' narrower landscape
// (1024 and 960 points wide), portrait at 9:16, at a phone's 9:19.5 and at a tablet's 3:4, and
// a square window; in every language, whose titles and buttons differ in width. December has
// the longest month label.
TEST_F(CalendarSceneTest, EveryPartStaysOnScreenApartInAnyWindow) {
    const reef::Size windows[] = {{1366, 768}, {1920, 1080}, {1024, 768}, {1280, 1024},
                                  {540, 960},  {360, 780},   {768, 1024}, {800, 800}};
    auto expectPartsApart = [&](const std::string&) {
        // The language needs no use here: the screen is opened anew for each month, after the
        // language has been set.
        for (int month : {5, 12}) {
            SCOPED_TRACE("month " + std::to_string(month));
            open(2025, month);
            // Both months lie in the past, so day 17 can be chosen, and the play button is checked
            // while it is shown.
            calendar->selectDayCallback(cellOfDay(17));
            const std::vector<reef::Node*> parts = screenParts(calendar);
            // The 42 cells and four buttons, then the side box, the title and the month. A part
            // that is missing or added fails here, before it could slip past the overlap checks.
            EXPECT_EQ(parts.size(), 42u + 4 + 3);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(isInside(parts[i], calendar)) << "part " << i;
                // j stays below i, so each pair is compared once: 49 parts make 1176 pairs.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(overlap(screenBox(parts[i]), screenBox(parts[j]))) << "parts " << j << " and " << i;
            }
        }
    };
    for (reef::Size window : windows) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        // The window is set before the scenes are opened, so each is laid out for it from the
        // start; resizing a running one has its own test.
        setFrameSize(window);
        runInEveryLanguage(expectPartsApart);
    }
}

// Every day's quest the calendar draws is reported with the day's seed: one for each open or
// future day of the month shown, one more for a selected day.
TEST_F(CalendarSceneTest, EachDrawnDaysQuestIsReportedWithItsSeed) {
    DailyChallenge::chooseDay({2026, 5, 3});
    DailyChallenge::recordCompletion({10, 1, 1, 1});  // a finished day shows its score, no quest
    const std::size_t before = bridge.calls.size();
    open();
    auto reported = [&] {
        std::vector<std::int64_t> seeds;
        for (const AnalyticsEvent& event : analyticsEvents())
            if (event.label == "challenge_play") seeds.push_back(event.value);
        return seeds;
    };
    ASSERT_GT(bridge.calls.size(), before);
    std::vector<std::int64_t> seeds = reported();
    ASSERT_EQ(seeds.size(), 30u);  // May has 31 days, one finished
    EXPECT_EQ(seeds.front(), 20260501);
    EXPECT_EQ(seeds.back(), 20260531);
    calendar->selectDayCallback(cellOfDay(17));
    seeds = reported();
    ASSERT_EQ(seeds.size(), 31u);
    EXPECT_EQ(seeds.back(), 20260517);
}

// The side box, in every language: the date on one line, the goal's sentence under it, the
// pictures of the kinds under the sentence, and the records under those.
TEST_F(CalendarSceneTest, TheSideBoxStacksDateGoalPicturesAndRecordsInEveryLanguage) {
    runInEveryLanguage([&](const std::string& language) {
        open();
        calendar->selectDayCallback(cellOfDay(17));
        reef::Node* stats = calendar->getStatsBox()->getChildren().front();
        auto* date = dynamic_cast<reef::Label*>(stats->getChildByTag(CalendarSceneNodeCreator::kDateTag));
        auto* goal = dynamic_cast<reef::Label*>(stats->getChildByTag(CalendarSceneNodeCreator::kGoalTag));
        reef::Node* pictures = stats->getChildByTag(CalendarSceneNodeCreator::kPicturesTag);
        ASSERT_TRUE(date && goal && pictures) << language;
        EXPECT_EQ(goal->getString(), QuestText::goal(*DailyChallenge::quest())) << language;
        EXPECT_FALSE(goal->getString().empty());
        const float oneLine = reef::Label::createWithTTF("0", kGameFont, date->getFontSize())->getContentSize().height;
        EXPECT_LT(date->getContentSize().height, 1.5f * oneLine) << language << ": " << date->getString();
        EXPECT_GE(screenBox(date).getMinY(), screenBox(goal).getMaxY()) << language;
        const float picturesTop = screenBox(pictures).getMaxY();
        EXPECT_GE(screenBox(goal).getMinY(), picturesTop) << language;
        for (reef::Node* child : stats->getChildren()) {
            auto* record = dynamic_cast<reef::Label*>(child);
            if (!record || record == date || record == goal) continue;
            EXPECT_LE(screenBox(record).getMaxY(), screenBox(pictures).getMinY()) << language << ": " << record->getString();
        }
    });
}

// In landscape, in a 4:3 landscape, in a phone's portrait window and in a tablet's.
TEST_F(CalendarSceneTest, EveryTextStaysOnItsPlateInEveryLanguage) {
    DailyChallenge::chooseDay({2026, 5, 3});
    // Very wide records, to strain the cell and the side box: nine digits of experience, and
    // 35999.5 seconds, half a second short of ten hours.
    DailyChallenge::recordCompletion({123456789.0f, 4321, 35999.5f, 99999.99f});
    DailyChallenge::chooseDay({2026, 5, 4});
    // A finished day without a score brings the question marks into the check as well.
    DailyChallenge::recordCompletion({0, 4, 30, 10});
    auto expectTextsOnPlates = [&](const std::string&) {
        open();
        // Chooses the day with the wide records, so the side box shows them; its lines are longer
        // than those of a day without any.
        calendar->selectDayCallback(cellOfDay(3));
        std::vector<reef::Rect> loose;  // texts straight on the screen
        walk(calendar, [&](reef::Node* node) {
            auto* label = dynamic_cast<reef::Label*>(node);
            if (!label || label->getString().empty()) return;
            // A text with no plate behind it is held to the calendar as a whole, and then compared
            // with the other loose texts met so far, which covers each pair once.
            const reef::Node* plate = plateOf(label);
            EXPECT_TRUE(isInside(label, plate ? plate : calendar)) << label->getString();
            if (plate) return;
            for (const reef::Rect& other : loose) EXPECT_FALSE(overlap(screenBox(label), other)) << label->getString();
            loose.push_back(screenBox(label));
        });
        // The plate check goes by boxes; these go by the drawn frames, which are narrower than the
        // pictures that hold them.
        for (reef::MenuItemImage* cell : calendar->getCells()) expectCellTextsClear(cell);
        expectStatsTextsInFrame();
        expectScorePictureClear();
    };
    for (reef::Size window :
         {reef::Size(1366, 768), reef::Size(1024, 768), reef::Size(360, 780), reef::Size(768, 1024)}) {
        setFrameSize(window);
        runInEveryLanguage(expectTextsOnPlates);
    }
}

}  // namespace

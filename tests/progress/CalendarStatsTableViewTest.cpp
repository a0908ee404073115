// The daily records table: which day each row shows for fixture calendars, its zeros before
// any challenge, a real scrolling table from the bottom, and its texts in every language.
#include "data/CloudSaveManager.h"
#include "progress/CalendarStatsTableView.h"
#include "progress/DailyChallenge.h"
#include "progress/ProgressFixture.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/Label.h"
#include "reef/Scene.h"
#include "reef/TableView.h"

namespace {

class CalendarStatsTableViewTest : public ProgressFixture {
protected:
    CalendarStatsTableView* open() {
        table = CalendarStatsTableView::create(100);
        runScene()->addChild(table);
        return table;
    }
    static void finish(const reef::LocalDate& day, const DailyChallenge::Results& results) {
        DailyChallenge::chooseDay(day);
        DailyChallenge::recordCompletion(results);
    }
    // The texts of row i of a new table: title, date, score, fish, time, metres.
    static std::vector<std::string> row(int i) {
        return textsUnder(CalendarStatsTableView::create(100)->getCell(std::size_t(i)));
    }
    CalendarStatsTableView* table = nullptr;
};

TEST_F(CalendarStatsTableViewTest, WithoutChallengesEveryRowShowsZeros) {
    const std::size_t keys = CloudSaveManager::getInstance()->getFloatValues().size();
    // No placeholder date: a dash, as no day holds a record.
    const std::vector<std::string> zeros = {"\u2013", "0", "0", "00:00:0.00", "0.00"};
    for (int i = 0; i < CalendarStatsTableView::kRows; ++i) {
        std::vector<std::string> texts = row(i);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()), zeros) << "row " << i;
    }
    EXPECT_EQ(row(0).front(), "Shortest distance");
    // Nothing was stored for a day 0.
    EXPECT_EQ(CloudSaveManager::getInstance()->getFloatValues().size(), keys);
}

TEST_F(CalendarStatsTableViewTest, OneFinishedDayHoldsEveryRecord) {
    finish({2021, 3, 7}, {250, 12, 75.5f, 140.25f});
    for (int i = 0; i < CalendarStatsTableView::kRows; ++i) {
        std::vector<std::string> texts = row(i);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()),
                  (std::vector<std::string>{"3/7/2021", "250", "12", "00:01:15.50", "140.25"}))
            << "row " << i;
    }
}

TEST_F(CalendarStatsTableViewTest, EachRowFindsItsOwnRecordDay) {
    finish({2021, 3, 7}, {100, 4, 300, 50});
    finish({2021, 5, 1}, {200, 20, 60, 80});
    // Rows: least/most metres, shortest/longest time, fewest/most fish.
    const char* expected[] = {"3/7/2021", "5/1/2021", "5/1/2021", "3/7/2021", "3/7/2021", "5/1/2021"};
    for (int i = 0; i < CalendarStatsTableView::kRows; ++i) EXPECT_EQ(row(i)[1], expected[i]) << "row " << i;
}

TEST_F(CalendarStatsTableViewTest, ARealTableOfSixRowsFromTheBottom) {
    open();
    reef::TableView* view = table->getTableView();
    EXPECT_EQ(view->getViewSize(), reef::Size(1000, 100));
    EXPECT_EQ(view->getPosition(), reef::Vec2(0, 10));
    EXPECT_EQ(view->getDataSource()->numberOfCellsInTableView(view), 6u);
    EXPECT_EQ(view->getDataSource()->tableCellSizeForIndex(view, 0), reef::Size(500, 100));
    EXPECT_EQ(view->getVerticalFillOrder(), reef::TableView::VerticalFillOrder::BOTTOM_UP);
    // One row shows at a time, the top one first; cell 0 lies at the bottom of the list.
    stepFrames(1);
    EXPECT_NE(view->cellAtIndex(5), nullptr);
    EXPECT_EQ(view->cellAtIndex(0), nullptr);
    EXPECT_LT(table->getCell(0)->getPositionY(), table->getCell(5)->getPositionY());
    // The wheel and a drag both move the list.
    const reef::Vec2 start = view->getContentOffset();
    reef::Director::getInstance()->getEventDispatcher()->dispatchMouseScroll(
        reef::Director::getInstance()->convertToUI({500, 60}), -3);
    stepFrames(30);
    const reef::Vec2 wheeled = view->getContentOffset();
    EXPECT_NE(wheeled, start);
    touchDown(500, 60);
    touchMove(500, 20);
    touchMove(500, -20);
    touchUp(500, -20);
    stepFrames(30);
    EXPECT_NE(view->getContentOffset(), wheeled);
}

// A row that scrolls out and back in is the same cell: scrolling builds nothing once every row exists.
TEST_F(CalendarStatsTableViewTest, ScrollingBackShowsTheRowsItBuiltBefore) {
    open();
    reef::TableView* view = table->getTableView();
    // Held, so that a row built anew could not take the address of a freed one.
    std::vector<reef::RefPtr<reef::TableViewCell>> seen(CalendarStatsTableView::kRows);
    auto visitEveryRow = [&] {
        for (float y = view->minContainerOffset().y; y <= view->maxContainerOffset().y; y += 50) {
            view->setContentOffset(reef::Vec2(0, y));
            stepFrames(1);
            for (std::size_t i = 0; i < seen.size(); ++i) {
                reef::TableViewCell* shown = view->cellAtIndex(i);
                if (!shown) continue;
                if (!seen[i]) seen[i] = shown;
                EXPECT_EQ(shown, seen[i].get()) << "row " << i;
            }
        }
    };
    visitEveryRow();
    visitEveryRow();
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NE(seen[i].get(), nullptr) << "row " << i;
}

// The statistics box shows the 1000-wide view from x = 50 on; its texts stay there, apart.
TEST_F(CalendarStatsTableViewTest, EveryTextStaysInTheBoxInEveryLanguage) {
    finish({2021, 12, 30}, {123456789.0f, 4321, 35999.5f, 99999.99f});
    auto expectApartInside = [&](reef::Node* root, reef::Node* area) {
        std::vector<reef::Rect> texts;
        walk(root, [&](reef::Node* node) {
            auto* label = dynamic_cast<reef::Label*>(node);
            if (!label) return;
            if (dynamic_cast<CalendarStatsTableView*>(root) && label->getParent() != root) return;  // the rows
            EXPECT_TRUE(isInside(label, area)) << label->getString();
            for (const reef::Rect& other : texts) EXPECT_FALSE(overlap(screenBox(label), other)) << label->getString();
            texts.push_back(screenBox(label));
        });
    };
    runInEveryLanguage([&](const std::string&) {
        // Only across: the rows themselves lie above one another in the scrolled list.
        reef::Node* area = reef::Node::create();
        area->setPosition(50, -10000);
        area->setContentSize(reef::Size(950, 20000));
        runningScene()->addChild(area);
        CalendarStatsTableView* view = CalendarStatsTableView::create(100);
        runningScene()->addChild(view);
        expectApartInside(view, area);
        for (std::size_t i = 0; i < CalendarStatsTableView::kRows; ++i) {
            expectApartInside(view->getCell(i), area);
        }
    });
}

}  // namespace

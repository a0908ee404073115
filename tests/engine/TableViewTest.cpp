// Table views: which cells are asked for and where they sit, scrolling, reuse, taps, clipping.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "TestPictures.h"
#include "reef/Director.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/TableView.h"
#include "support/EngineFixture.h"
#include "RecordingRenderer.h"

using namespace reef;

namespace {

// Cells of 500 x 100, each with a picture that fills it; the top cell of a full list (7)
// can carry a menu with one 100 x 50 button centred at (100, 50) in the cell.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    Size tableCellSizeForIndex(TableView*, std::size_t) override { return Size(500, 100); }
    std::size_t numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, std::size_t idx) override {
        asked.insert(idx);
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        cell->removeAllChildren();
        Sprite* picture = solidSprite(500, 100);
        picture->setAnchorPoint(Vec2(0, 0));
        cell->addChild(picture);
        if (idx == 7 && withButton) {
            auto* button = MenuItemImage::create("", "", [this](Ref*) { ++buttonPresses; });
            button->setNormalImage(solidSprite(100, 50));
            button->setPosition(100, 50);
            cell->addChild(Menu::create(button));
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    std::size_t count = 8;
    bool withButton = false;
    std::set<std::size_t> asked;
    int created = 0;
    int buttonPresses = 0;
    std::vector<std::size_t> touched;
};

class TableViewTest : public EngineFixture {
protected:
    void SetUp() override {
        scene = runScene();
    }

    // A 500 x 250 window on the list, its bottom-left corner at (100, 50).
    TableView* addTable() {
        TableView* table = TableView::create(&rows, Size(500, 250));
        table->setDelegate(&rows);
        table->setPosition(100, 50);
        scene->addChild(table);
        table->reloadData();
        return table;
    }

    float worldBottomOf(const TableView* table, std::size_t idx) {
        TableViewCell* cell = table->cellAtIndex(idx);
        return cell ? cell->convertToWorldSpace(Vec2()).y : -1.0f;
    }

    // Drags with the finger held still for a while before the release, so no fling follows.
    void slowDrag(Vec2 from, Vec2 to) {
        touchDown(from.x, from.y);
        for (int step = 1; step <= 10; ++step) {
            Vec2 at = from + (to - from) * (step / 10.0f);
            touchMove(at.x, at.y);
        }
        stepFrames(30);
        touchUp(to.x, to.y);
        stepFrames(60);
    }

    Scene* scene = nullptr;
    Rows rows;
};

TEST_F(TableViewTest, AsksForTheVisibleCellsAndPutsCellZeroAtTheBottom) {
    TableView* table = addTable();
    // Content 800 high in a 250 window: the list opens at its top, cells 5-7.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -550));
    EXPECT_EQ(rows.asked, (std::set<std::size_t>{5, 6, 7}));
    EXPECT_FLOAT_EQ(worldBottomOf(table, 7), 50 + 250 - 100);

    table->setContentOffset(table->maxContainerOffset());
    EXPECT_EQ(table->cellAtIndex(7), nullptr);
    EXPECT_FLOAT_EQ(worldBottomOf(table, 0), 50);
    EXPECT_FLOAT_EQ(worldBottomOf(table, 1), 150);
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2()).x, 100);

    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->setContentOffset(table->minContainerOffset());
    EXPECT_FLOAT_EQ(worldBottomOf(table, 0), 50 + 250 - 100);
}

TEST_F(TableViewTest, ShortListSitsAtTheTopAndDoesNotScroll) {
    rows.count = 2;
    TableView* table = addTable();
    EXPECT_EQ(table->minContainerOffset(), table->maxContainerOffset());
    EXPECT_FLOAT_EQ(worldBottomOf(table, 1), 50 + 250 - 100);
    EXPECT_FLOAT_EQ(worldBottomOf(table, 0), 50 + 250 - 200);
    slowDrag({300, 150}, {300, 280});
    EXPECT_FLOAT_EQ(worldBottomOf(table, 1), 50 + 250 - 100);
}

TEST_F(TableViewTest, DraggingScrollsAndSettlesWithinTheEnds) {
    TableView* table = addTable();
    slowDrag({300, 100}, {300, 250});  // finger up: the lower cells come into view
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -550 + 150);

    slowDrag({300, 100}, {300, 290});
    slowDrag({300, 100}, {300, 290});
    slowDrag({300, 100}, {300, 290});  // far past the bottom end, then released
    EXPECT_EQ(table->getContentOffset(), table->maxContainerOffset());
    EXPECT_NE(table->cellAtIndex(0), nullptr);

    touchDown(300, 100);  // a quick flick carries on after the release
    touchMove(300, 140);
    touchMove(300, 60);
    stepFrames(1);
    touchUp(300, 60);
    float released = table->getContentOffset().y;
    stepFrames(10);
    EXPECT_LT(table->getContentOffset().y, released);

    tap(300, 150);  // a press on a moving list stops it, and is no tap on a cell
    float stopped = table->getContentOffset().y;
    stepFrames(60);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, stopped);
    EXPECT_GE(stopped, table->minContainerOffset().y);
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableViewTest, ScrolledOutCellsAreReusedAndReloadRebuilds) {
    TableView* table = addTable();
    for (float y = -550; y <= 0; y += 10) table->setContentOffset(Vec2(0, y));
    EXPECT_EQ(rows.asked.size(), 8u);
    EXPECT_LE(rows.created, 4);  // never more than four rows show at once

    rows.count = 3;
    table->reloadData();
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
    EXPECT_EQ(table->minContainerOffset(), Vec2(0, -50));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));  // the old position, within the new ends
    EXPECT_NE(table->cellAtIndex(2), nullptr);
}

TEST_F(TableViewTest, MouseWheelOverTheListScrollsItWithinItsEnds) {
    TableView* table = addTable();
    scrollWheel(300, 150, -2);  // towards the player: the lower cells come into view
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -550 + 80);
    scrollWheel(300, 150, 1.5f);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -550 + 20);
    scrollWheel(300, 150, 10);
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
    scrollWheel(300, 150, -100);
    EXPECT_EQ(table->getContentOffset(), table->maxContainerOffset());
    EXPECT_NE(table->cellAtIndex(0), nullptr);

    scrollWheel(700, 150, 3);  // beside the list
    table->setVisible(false);
    scrollWheel(300, 150, 3);  // a hidden list keeps its place
    EXPECT_EQ(table->getContentOffset(), table->maxContainerOffset());
}

// A data source that builds each cell once and hands the same one back whenever it scrolls
// into view again.
class KeptRows : public TableViewDataSource {
public:
    Size tableCellSizeForIndex(TableView*, std::size_t) override { return Size(500, 100); }
    std::size_t numberOfCellsInTableView(TableView*) override { return cells.size(); }
    TableViewCell* tableCellAtIndex(TableView*, std::size_t idx) override {
        if (!cells[idx]) cells[idx] = TableViewCell::create();
        cells[idx]->retain();  // handed out autoreleased, as the table expects
        cells[idx]->autorelease();
        return cells[idx].get();
    }
    std::vector<RefPtr<TableViewCell>> cells = std::vector<RefPtr<TableViewCell>>(8);
};

TEST_F(TableViewTest, KeptCellsComeBackWithoutPilingUpAsFreeCells) {
    KeptRows kept;
    TableView* table = TableView::create(&kept, Size(500, 250));
    scene->addChild(table);
    table->reloadData();
    TableViewCell* top = table->cellAtIndex(7);
    for (int pass = 0; pass < 3; ++pass) {
        table->setContentOffset(table->maxContainerOffset());
        table->setContentOffset(table->minContainerOffset());
    }
    EXPECT_EQ(table->cellAtIndex(7), top);
    int waiting = 0;  // only the three cells built and now out of view wait for reuse, once each
    while (table->dequeueCell()) ++waiting;
    EXPECT_EQ(waiting, 3);
}

TEST_F(TableViewTest, TapReachesTheDelegateAndAButtonInACellStillWorks) {
    rows.withButton = true;
    addTable();
    // Cell 7 covers y 200-300; its button covers x 150-250, y 225-275 on the screen.
    touchDown(200, 250);
    touchUp(200, 250);
    EXPECT_EQ(rows.buttonPresses, 1);
    EXPECT_TRUE(rows.touched.empty());

    touchDown(400, 250);
    touchMove(403, 252);  // a shaky tap is still a tap
    touchUp(403, 252);
    EXPECT_EQ(rows.touched, std::vector<std::size_t>{7});

    slowDrag({400, 250}, {400, 180});  // a drag is not a tap
    EXPECT_EQ(rows.touched.size(), 1u);

    touchDown(700, 250);  // outside the table
    touchUp(700, 250);
    EXPECT_EQ(rows.touched.size(), 1u);
}

// A button scrolled out of the table's window is hidden, so a press where it would be (above
// the list) must not fire it.
TEST_F(TableViewTest, AButtonScrolledOutOfTheWindowCannotBePressed) {
    rows.withButton = true;
    TableView* table = addTable();
    table->setContentOffset(table->getContentOffset() + Vec2(0, 100));  // cell 7 now covers y 300-400
    tap(200, 350);
    EXPECT_EQ(rows.buttonPresses, 0);

    table->setContentOffset(table->getContentOffset() - Vec2(0, 60));  // the button straddles the top edge
    tap(200, 290);  // the shown half
    tap(200, 310);  // the clipped half
    EXPECT_EQ(rows.buttonPresses, 1);
}

TEST_F(TableViewTest, DrawsItsCellsClippedToItsWindow) {
    RecordingRenderer recorder;
    Renderer* previous = Director::getInstance()->getRenderer();
    Director::getInstance()->setRenderer(&recorder);
    addTable();
    stepFrames(1);
    Director::getInstance()->setRenderer(previous);

    ASSERT_EQ(recorder.draws.size(), 3u);
    for (const RecordedDraw& draw : recorder.draws) {
        ASSERT_TRUE(draw.clip.has_value());
        EXPECT_EQ(draw.clip->origin, Vec2(100, 50));
        EXPECT_EQ(draw.clip->size, Size(500, 250));
    }
    ASSERT_FALSE(recorder.clipCalls.empty());
    EXPECT_FALSE(recorder.clipCalls.back().has_value());
}

}  // namespace

// The calendar: month lengths and weekdays, the grid's blank, locked, finished and open days,
// paging across years, selection, play, and every text inside its plate in every language.
#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/EnemiesManager.h"
#include "data/GameManager.h"
#include "data/LevelManager.h"
#include "data/QuestManager.h"
#include "data/QuestXMLReader.h"
#include "data/TranslateManager.h"
#include "progress/CalendarScene.h"
#include "progress/DailyChallenge.h"
#include "reef/Clock.h"
#include "reef/FileUtils.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <vector>

namespace {

void fixToday(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    reef::Clock::getInstance().setFixedTime(std::mktime(&noon));
}

void resetGameData() {
    CloudSaveManager::resetForTests();
    GameManager::resetForTests();
    QuestManager::resetForTests();
    QuestXMLReader::resetForTests();
    TranslateManager::resetForTests();
    CalendarManager::resetForTests();
    EnemiesManager::resetForTests();
    LevelManager::resetForTests();
}

bool shows(const reef::Sprite* sprite, const std::string& picture) {
    return sprite && sprite->getTexture() == reef::TextureCache::getInstance().addImage(picture);
}

// Every node of the tree, depth first.
void walk(reef::Node* node, const std::function<void(reef::Node*)>& visit) {
    visit(node);
    for (reef::Node* child : node->getChildren()) walk(child, visit);
}

std::vector<std::string> textsUnder(reef::Node* node) {
    std::vector<std::string> texts;
    walk(node, [&](reef::Node* n) {
        if (auto* label = dynamic_cast<reef::Label*>(n)) texts.push_back(label->getString());
    });
    return texts;
}

reef::Rect worldRect(const reef::Node* node) {
    const reef::Vec2 a = node->convertToWorldSpace(reef::Vec2(0, 0));
    const reef::Vec2 b = node->convertToWorldSpace(reef::Vec2(node->getContentSize().width, node->getContentSize().height));
    return reef::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool inside(const reef::Rect& inner, const reef::Rect& outer) {
    const float slack = 0.5f;
    return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
}

bool overlap(const reef::Rect& a, const reef::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// The picture a label is drawn on: its nearest ancestor that is a sprite or a button.
const reef::Node* plateOf(const reef::Node* label) {
    for (const reef::Node* n = label->getParent(); n; n = n->getParent())
        if (dynamic_cast<const reef::Sprite*>(n) || dynamic_cast<const reef::MenuItem*>(n)) return n;
    return nullptr;
}

class CalendarSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resetGameData();
        CloudSaveManager::getInstance()->setStringForKey("language", "en");
        fixToday(2026, 5, 17);
    }
    void TearDown() override {
        resetGameData();
        reef::Clock::getInstance().useSystemTime();
        EngineFixture::TearDown();
    }

    CalendarScene* open(int year = 0, int month = 0) {
        reef::Scene* scene = CalendarScene::scene([this](reef::Ref* sender) { played.push_back(sender); }, true);
        runScene(scene);
        calendar = dynamic_cast<CalendarScene*>(scene->getChildren().front());
        if (year) calendar->initWithMonth(year, month, true);
        stepFrames(1);
        return calendar;
    }
    reef::MenuItemImage* cellOfDay(int day) const {
        for (reef::MenuItemImage* cell : calendar->getCells())
            if (!textsUnder(cell).empty() && textsUnder(cell).front().rfind(std::to_string(day) + "\n", 0) == 0)
                return cell;
        return nullptr;
    }
    // The days of the grid's cells, 0 for blank ones, read from their texts.
    std::vector<int> gridDays() const {
        std::vector<int> days;
        for (reef::MenuItemImage* cell : calendar->getCells()) {
            std::vector<std::string> texts = textsUnder(cell);
            days.push_back(texts.empty() ? 0 : std::stoi(texts.front()));
        }
        return days;
    }

    CalendarScene* calendar = nullptr;
    std::vector<reef::Ref*> played;
};

TEST(CalendarDates, MonthLengths) {
    struct Case {
        int month, year, days;
    } cases[] = {{2, 2000, 29}, {2, 2024, 29}, {2, 1900, 28}, {2, 2023, 28}, {1, 2023, 31},
                 {4, 2023, 30}, {12, 1999, 31}, {9, 2024, 30}, {13, 2024, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(CalendarScene::getNumberOfDays(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(CalendarDates, WeekdaysFromSunday) {
    struct Case {
        int day, month, year, weekday;
    } cases[] = {{1, 1, 2023, 0}, {1, 5, 2023, 1}, {1, 1, 2000, 6}, {29, 2, 2000, 2},
                 {1, 1, 1900, 1}, {1, 3, 1900, 4}, {29, 2, 2024, 4}, {31, 12, 2024, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(CalendarScene::dayOfweek(c.day, c.month, c.year), c.weekday) << c.day << "/" << c.month << "/" << c.year;
}

// Weeks start on Monday: day 1 sits in the column of its weekday, the rest of the grid is blank.
TEST_F(CalendarSceneTest, TheGridPlacesTheMonthFromMonday) {
    struct Case {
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
        for (int day = 1; day <= c.lastDay; ++day) expected[c.firstCell + day - 1] = day;
        EXPECT_EQ(gridDays(), expected) << c.month << "/" << c.year;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            reef::MenuItemImage* cell = calendar->getCells()[i];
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
    EXPECT_EQ(first.origin.x, 683 - 400);
    EXPECT_EQ(first.origin.y + first.size.height, 384 + 300);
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
    EXPECT_EQ(stats.front(), "17/5/2026");
}

TEST_F(CalendarSceneTest, PagingCrossesYearsAndForgetsTheSelection) {
    open(2026, 1);
    calendar->selectDayCallback(cellOfDay(5));
    calendar->backMonthCallback(nullptr);
    EXPECT_EQ(calendar->getYear(), 2025);
    EXPECT_EQ(calendar->getMonth(), 12);
    EXPECT_FALSE(calendar->getPlayButton()->isVisible());
    EXPECT_FALSE(calendar->getSelectionMarker()->isVisible());
    calendar->frontMonthCallback(nullptr);
    EXPECT_EQ(calendar->getYear(), 2026);
    EXPECT_EQ(calendar->getMonth(), 1);

    calendar->initWithMonth(2026, 12, true);
    calendar->frontMonthCallback(nullptr);
    EXPECT_EQ(calendar->getYear(), 2027);
    EXPECT_EQ(calendar->getMonth(), 1);
    // Every day of a later month is locked.
    for (reef::MenuItemImage* cell : calendar->getCells()) EXPECT_EQ(cell->getTag(), 0);
}

TEST_F(CalendarSceneTest, FinishedDaysShowTheirBestScore) {
    DailyChallenge::chooseDay({2026, 5, 3});
    DailyChallenge::recordCompletion({0, 4, 30, 10});  // finished with no score stored
    DailyChallenge::chooseDay({2026, 5, 4});
    DailyChallenge::recordCompletion({1234, 4, 30, 10});
    open();
    reef::MenuItemImage* zero = cellOfDay(3);
    EXPECT_EQ(zero->getColor(), CalendarScene::kFinishedColor);
    EXPECT_EQ(zero->getTag(), 3);  // a finished day can be played again
    EXPECT_EQ(textsUnder(zero).back(), "??");
    EXPECT_EQ(textsUnder(cellOfDay(4)).back(), "1234");
    EXPECT_EQ(textsUnder(calendar->getStatsBox()).back(), "Days completed:\n2");
}

TEST_F(CalendarSceneTest, PlayStoresTheChosenDayAndRunsTheCallback) {
    open(2026, 4);
    calendar->selectDayCallback(cellOfDay(30));
    calendar->playCallback(calendar->getPlayButton());
    EXPECT_EQ(DailyChallenge::chosenDay(), (reef::LocalDate{2026, 4, 30}));
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("calendar_challange_currentDay", 0), 30);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.front(), calendar);
    EXPECT_FALSE(DailyChallenge::isRunning());  // starting it is the flow's job
}

TEST_F(CalendarSceneTest, ADayWithoutAQuestShowsAnEmptyCell) {
    TempDir resources;
    resources.write("quest/quests.xml", "<quests/>");
    open(2026, 5);
    reef::FileUtils::getInstance().setResourceRoot(resources.path());
    QuestXMLReader::resetForTests();
    calendar->initWithMonth(2026, 5, true);
    reef::FileUtils::getInstance().setResourceRoot(GILLCREST_TEST_RESOURCES);
    reef::MenuItemImage* cell = cellOfDay(10);
    EXPECT_EQ(textsUnder(cell).size(), 1u);  // the day and its weekday only
    calendar->selectDayCallback(cell);
    EXPECT_EQ(calendar->getSelectedDay(), 10);
}

TEST_F(CalendarSceneTest, EveryTextStaysOnItsPlateInEveryLanguage) {
    DailyChallenge::chooseDay({2026, 5, 3});
    DailyChallenge::recordCompletion({123456789.0f, 4321, 35999.5f, 99999.99f});
    DailyChallenge::chooseDay({2026, 5, 4});
    DailyChallenge::recordCompletion({0, 4, 30, 10});
    for (const char* language : {"en", "de", "fr", "es", "it", "pt", "pl", "nl", "tr"}) {
        CloudSaveManager::getInstance()->setStringForKey("language", language);
        TranslateManager::resetForTests();
        open();
        calendar->selectDayCallback(cellOfDay(3));
        const reef::Rect screen = worldRect(calendar);
        std::vector<reef::Rect> loose;  // texts straight on the screen
        walk(calendar, [&](reef::Node* node) {
            auto* label = dynamic_cast<reef::Label*>(node);
            if (!label || label->getString().empty()) return;
            const reef::Rect text = worldRect(label);
            const reef::Node* plate = plateOf(label);
            EXPECT_TRUE(inside(text, plate ? worldRect(plate) : screen))
                << language << ": \"" << label->getString() << "\" leaves its " << (plate ? "plate" : "screen");
            if (!plate) {
                for (const reef::Rect& other : loose)
                    EXPECT_FALSE(overlap(text, other)) << language << ": \"" << label->getString() << "\" overlaps";
                loose.push_back(text);
            }
        });
    }
}

}  // namespace

#include "progress/CalendarStatsTableView.h"

#include "data/GameManager.h"
#include "data/TextNumbers.h"
#include "platform/AnalyticsHelper.h"
#include "progress/DailyChallenge.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreateNode.h"
#include "kit/DateText.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

namespace {

// The columns' centres. Six columns fit inside the 1000-wide view, so that none is clipped
// and none leaves the statistics box (which shows the table from x = 50 on).
constexpr float kTitleX = 150;
constexpr float kDateX = 290;
constexpr float kScoreX = 420;
constexpr float kFishesX = 560;
constexpr float kTimeX = 700;
constexpr float kSwumX = 850;
constexpr float kHeaderY = 210;
// A row's title, values and experience picture share one middle line.
constexpr float kRowMiddleY = CalendarStatsTableView::kCellHeight / 2;
constexpr float kValueWidth = 95;
constexpr const char* kNoDay = "\u2013";  // an en dash: no day holds the record yet

struct RecordRow {
    DailyChallenge::Record record;
    const char* title;  // group "main"
};
constexpr RecordRow kRecordRows[CalendarStatsTableView::kRows] = {
    {DailyChallenge::Record::LeastSwum, "meters_min_in_game"},
    {DailyChallenge::Record::MostSwum, "meters_max_in_game"},
    {DailyChallenge::Record::ShortestTime, "shortest_time"},
    {DailyChallenge::Record::LongestTime, "longest_time"},
    {DailyChallenge::Record::FewestFishesEaten, "lowest_eaten_fishes"},
    {DailyChallenge::Record::MostFishesEaten, "most_eaten_fishes"},
};

// A heading: white, centred lines broken at the box width.
reef::Label* heading(const std::string& text, float fontSize, float boxWidth) {
    TextStyle style;
    style.fontSize = fontSize;
    style.boxWidth = boxWidth;
    style.fit = TextFit::Wrap;
    return styledLabel(text, style);
}

// A day's value on one line (a number must not break between its digits), centred on the
// row's middle line, scaled down when wider than a column.
reef::Label* addValue(reef::Node* row, const std::string& text, float x, float fontSize) {
    TextStyle style;
    style.fontSize = fontSize;
    style.boxWidth = kValueWidth;
    reef::Label* value = styledLabel(text, style);
    value->setPosition(x, kRowMiddleY);
    row->addChild(value);
    return value;
}


}  // namespace

CalendarStatsTableView* CalendarStatsTableView::create(int height) {
    return createNode<CalendarStatsTableView>(height);
}

bool CalendarStatsTableView::init(int height) {
    if (!Node::init()) return false;
    AnalyticsHelper::logEvent("ui", "create", "calendar_stats_entered");
    addHeader();
    return initTable(reef::Size(1000, static_cast<float>(height)), reef::Vec2(0, 10), kRows,
                     reef::Size(kCellWidth, kCellHeight));
}

void CalendarStatsTableView::fillCell(reef::TableViewCell* cell, std::size_t idx) { createRowWithID(cell, idx); }

void CalendarStatsTableView::addHeader() {
    const std::pair<const char*, const char*> columns[] = {{"date", "calendar"}, {"total_xp", "main"},
                                                           {"eaten_fishes", "main"}, {"time", "main"},
                                                           {"meters_swimmed", "main"}};
    const float xs[] = {kDateX, kScoreX, kFishesX, kTimeX, kSwumX};
    for (std::size_t i = 0; i < std::size(xs); ++i) {
        reef::Label* header = heading(tr(columns[i].first, columns[i].second), 17, 100);
        header->setPosition(xs[i], kHeaderY);
        addChild(header);
    }
}

void CalendarStatsTableView::createRowWithID(reef::TableViewCell* row, std::size_t id) {
    const RecordRow& shown = kRecordRows[id];
    reef::Label* title = heading(tr(shown.title, "main"), 15, 110);
    title->setPosition(kTitleX, kRowMiddleY);
    row->addChild(title);

    // With no record yet the row shows a dash for the date and zeros, without reading (and so
    // storing) a day 0.
    const std::optional<reef::LocalDate> day = DailyChallenge::recordDay(shown.record);
    const DailyChallenge::Results results = day ? DailyChallenge::resultsOfDay(*day) : DailyChallenge::Results{};
    addValue(row, day ? DateText::day(*day) : kNoDay, kDateX, 18);
    reef::Label* score = addValue(row, TextNumbers::formatGeneral(results.score), kScoreX, 20);
    reef::Sprite* xp = reef::Sprite::create("images/game/xp.png");
    xp->setAnchorPoint(reef::Vec2(0, 0.5f));
    // Just right of the number rather than over it, level with it.
    xp->setPosition(score->getContentSize().width + 5, score->getContentSize().height / 2);
    if (xp->getContentSize().height > 0) xp->setScale(25 / xp->getContentSize().height);
    score->addChild(xp);
    addValue(row, TextNumbers::formatGeneral(results.fishesEaten), kFishesX, 20);
    addValue(row, GameManager::formatTimeStats(results.time), kTimeX, 20);
    addValue(row, TextNumbers::formatTwoDecimals(results.swum), kSwumX, 20);
}

/*
 * Fills a table with one row per player size and adds a header of ten titles that belongs to the
 * node itself and not to a row. init adds the header and then passes the table's size, row count
 * and cell size to initTable; fillCell draws one row and takes its nine texts from valueText. Row
 * index and player size run in opposite directions and add up to kRowCount, a relation that
 * fillCell and createRowWithPlayerLevel must both keep.
 */
#include "progress/PlayerStatsTableView.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/TextNumbers.h"
#include "platform/AnalyticsHelper.h"
#include "progress/StatsColumns.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

namespace {

constexpr int kColumns = 10;
// The order of the keys fixes the column numbers. The column constants below and the cases in
// valueText count the same way, so moving a title means moving its value too.
constexpr const char* kHeaderKeys[kColumns] = {
    "player_level_in_game", "times",          "eaten_fishes",           "average_eaten_fishes", "total_xp",
    "average_xp",           "meters_swimmed", "average_meters_in_game", "total_time",           "average_time",
};
constexpr float kRowHeight = 100;
constexpr float kCellWidth = 500;  // what the table is told; the values reach further, as the view does
constexpr float kValueY = 40;  // the values' bottom edge
constexpr float kXPY = 25;     // the XP pictures' centre, under the two XP values
constexpr int kTotalXPColumn = 4;
constexpr int kAverageXPColumn = 5;
constexpr int kFirstTimeColumn = 8;

// Does not check for zero itself: valueText calls it only when times is not 0.
float perTime(float value, int times) { return value / float(times); }

}  // namespace

PlayerStatsTableView* PlayerStatsTableView::create(int height) { return createNode<PlayerStatsTableView>(height); }

bool PlayerStatsTableView::init(int height) {
    if (!Node::init()) return false;
    AnalyticsHelper::logEvent("ui", "create", "player_stats_entered");
    addHeader();
    return initTable(reef::Size(StatsColumns::kTableWidth, float(height)), reef::Vec2(0, 10), kRowCount,
                     reef::Size(kCellWidth, kRowHeight));
}

void PlayerStatsTableView::addHeader() {
    for (int column = 0; column < kColumns; ++column) {
        TextStyle style;
        style.fontSize = 15;
        style.boxWidth = StatsColumns::kHeaderWidth;
        style.fit = TextFit::Wrap;
        reef::Label* title = styledLabel(tr(kHeaderKeys[column], "main"), style);
        title->setPosition(StatsColumns::centre(column), StatsColumns::kHeaderY);
        addChild(title, 0, kHeaderTag);
    }
}

void PlayerStatsTableView::fillCell(reef::TableViewCell* cell, std::size_t idx) {
    const int size = int(kRowCount - idx);  // size 8 at the bottom
    // This test looks at the highest size in the store, while valueText counts the times for this
    // one size. The two are independent, so a row can show its fish next to values of zero.
    const bool reached = size <= CloudSaveManager::getInstance()->get(keys::maxPlayerLevel);
    reef::Sprite* picture =
        reef::Sprite::create(reached ? "images/game/player/" + std::to_string(size) + ".png" : "images/game/lock.png");
    fitInto(picture, reef::Size(StatsColumns::kPictureSide, StatsColumns::kPictureSide));
    picture->setPosition(StatsColumns::centre(0), kRowHeight / 2);
    cell->addChild(picture, 0, kPictureTag);

    // Starts at 1 because column 0 holds the picture. Each label's tag follows from its column:
    // the total XP in column 4 gets 100 + 4 = 104.
    for (int column = 1; column < kColumns; ++column) {
        TextStyle style;
        style.fontSize = column >= kFirstTimeColumn ? 19 : 20;
        style.boxWidth = StatsColumns::kValueMaxWidth;
        reef::Label* value = styledLabel(valueText(size, column), style);
        value->setAnchorPoint(reef::Vec2(0.5f, 0));
        value->setPosition(StatsColumns::centre(column), kValueY);
        cell->addChild(value, 0, kValueTag + column);
    }
    for (int column : {kTotalXPColumn, kAverageXPColumn}) {
        reef::Sprite* xp = reef::Sprite::create("images/game/xp.png");
        xp->setScale(0.4f);
        xp->setPosition(StatsColumns::centre(column), kXPY);
        cell->addChild(xp);
    }
}

reef::TableViewCell* PlayerStatsTableView::createRowWithPlayerLevel(int size) {
    // The reverse of fillCell's sum: size 3 gives index 5, and fillCell turns index 5 back into 8
    // - 5 = 3. Only sizes 1 to 8 name a row; size 0 would give index 8, one past the last.
    return getCell(kRowCount - std::size_t(size));
}

// Averages are "0" (or "0 m", or the time of 0) for a size never reached. The total distance
// takes two decimals as soon as the size was reached, like its average.
std::string PlayerStatsTableView::valueText(int size, int column) {
    GameManager* game = GameManager::getInstance();
    const int times = game->getStatsPlayerOnLevelTimes(size);
    const bool reached = times != 0;
    switch (column) {
    case 1: return std::to_string(times) + "x";
    case 2: return std::to_string(game->getStatsPlayerOnLevelFishesEaten(size));
    // The count becomes a float before the division, so 7 fishes in 2 times average 3.5 and not 3.
    case 3: return reached ? TextNumbers::formatTwoDecimals(perTime(float(game->getStatsPlayerOnLevelFishesEaten(size)), times)) : "0";
    case 4: return std::to_string(game->getStatsPlayerOnLevelTotalXP(size));
    case 5: return reached ? TextNumbers::formatTwoDecimals(perTime(float(game->getStatsPlayerOnLevelTotalXP(size)), times)) : "0";
    case 6: {
        const float metres = game->getStatsPlayerOnLevelTotalMetersSwimmed(size);
        return (reached ? TextNumbers::formatTwoDecimals(metres) : TextNumbers::formatGeneral(metres)) + " m";
    }
    case 7:
        return reached ? TextNumbers::formatTwoDecimals(perTime(game->getStatsPlayerOnLevelTotalMetersSwimmed(size), times)) + " m"
                       : "0 m";
    case 8: return GameManager::formatTimeStats(game->getStatsPlayerOnLevelTotalTime(size));
    // Column 9, the average time, ends up here.
    default:
        return GameManager::formatTimeStats(reached ? perTime(game->getStatsPlayerOnLevelTotalTime(size), times) : 0.0f);
    }
}

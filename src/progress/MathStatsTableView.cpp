/*
 * Shows the overall statistics as a scrolling table in which the row number decides everything.
 * Rows below kBonusRows.size() pair a picture with a GameManager counter; the others join a
 * translated name from kRowKeys with a value that rowValue() reads from the settings store.
 * fillCell() and rowText() split the rows at the same bound, and showsXP() picks the text rows
 * that get the experience picture. Moving a row therefore means changing the key table, the switch
 * and showsXP() together.
 */
#include "progress/MathStatsTableView.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/TextNumbers.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <array>

namespace {

constexpr float kFontSize = 25;
constexpr float kMiddleY = MathStatsTableView::kRowHeight / 2;  // every row's texts sit on it
constexpr float kTextCentreX = 350;
// Centred at 350, a text of 680 reaches from 10 to 690 and leaves 10 free on each side of the
// 700-wide cell.
constexpr float kTextMaxWidth = 680;
constexpr float kXPGap = 10;
constexpr float kXPScale = 0.7f;
// Comes to 35. The limit below is then 2 * (700 - 350 - 10 - 35 - 10) = 590; it is doubled because
// a centred label grows equally to both sides and only its right half competes with the picture.
constexpr float kXPWidth = 50 * kXPScale;  // images/game/xp.png is 50 wide
// A row with the XP picture right of its centred label keeps both inside the cell.
constexpr float kTextWithXPMaxWidth = 2 * (MathStatsTableView::kWidth - kTextCentreX - kXPGap - kXPWidth - 10);

struct BonusRow {
    const char* picture;
    // A pointer to the counter's getter, so that one piece of code can serve all the bonus rows.
    int (GameManager::*count)();
};
constexpr std::array<BonusRow, 4> kBonusRows = {{
    {"images/game/bonus/blowfish.png", &GameManager::getStatsPlayerBonusDeathEatenTotal},
    {"images/game/bonus/snail.png", &GameManager::getStatsPlayerBonusSlowEatenTotal},
    {"images/game/bonus/turtle.png", &GameManager::getStatsPlayerBonusSpeedEatenTotal},
    {"images/game/bonus/star.png", &GameManager::getStatsPlayerBonusImmortalityEatenTotal},
}};

// Indexed by row number. The first four entries only hold the places of the bonus rows, and the
// rest must match the cases of rowValue(): index 10 is the shortest time, as is case 10.
constexpr const char* kRowKeys[MathStatsTableView::kRowCount] = {
    "", "", "", "",
    "average_meters_in_game", "meters_max_in_game", "meters_total", "average_eaten_fishes",
    "max_eaten_fishes", "total_eaten_fishes", "shortest_time", "average_time", "longest_time",
    "total_time", "average_xp_in_game", "max_xp", "total_xp", "max_level", "games_won", "games_played",
};

constexpr float kBonusPictureWidth = 40;

// Average, highest and total experience.
bool showsXP(std::size_t row) { return row >= 14 && row <= 16; }

// Read as every read of the store is: absent reads as its default 0 (and the store keeps it).
int storedInt(const IntKey& key) { return CloudSaveManager::getInstance()->get(key); }
float storedFloat(const FloatKey& key) { return CloudSaveManager::getInstance()->get(key); }

// A white line, shrunk to the width.
reef::Label* rowLabel(const std::string& text, float maxWidth) {
    TextStyle style;
    style.fontSize = kFontSize;
    style.boxWidth = maxWidth;
    return styledLabel(text, style);
}

std::string time(float seconds) { return GameManager::formatTimeStats(seconds); }

}  // namespace

MathStatsTableView* MathStatsTableView::create(int height) { return createNode<MathStatsTableView>(height); }

bool MathStatsTableView::init(int height) {
    if (!Node::init()) return false;
    AnalyticsHelper::logEvent("ui", "create", "math_stats_entered");
    setContentSize(reef::Size(kWidth, float(height)));
    return initTable(reef::Size(kWidth, float(height)), reef::Vec2(), kRowCount, reef::Size(kWidth, kRowHeight));
}

std::string MathStatsTableView::rowText(std::size_t row) {
    // The getter is called on the manager through its member pointer; the parentheses are needed
    // because a call binds tighter than ->*.
    if (row < kBonusRows.size()) return std::to_string((GameManager::getInstance()->*kBonusRows[row].count)()) + "x";
    return tr(kRowKeys[row], "main") + ": " + rowValue(row);
}

// The value of a text row; averages are 0 (or "0m", or the time of 0) before the first game.
std::string MathStatsTableView::rowValue(std::size_t row) {
    auto metres = [](float value) { return TextNumbers::formatTwoDecimals(value) + "m"; };
    const int games = storedInt(keys::gamesPlayed);
    // Stays 0 before the first game, which avoids a division by zero and makes the average time
    // come out as the time of 0. After 5 games it is 0.2, so 1200 metres in total average 240.
    const float perGame = games != 0 ? 1.0f / float(games) : 0.0f;
    switch (row) {
    case 4: return games != 0 ? metres(storedFloat(keys::statsPlayerLevelInGameMetersSwimmedTotal) * perGame) : "0m";
    case 5: return metres(storedFloat(keys::statsPlayerInGameMaxMetersSwimmed));
    case 6: return metres(storedFloat(keys::statsPlayerLevelInGameMetersSwimmedTotal));
    // Whole-number division drops the remainder: 17 fish in 5 games show as 3. The experience
    // average in row 14 works the same way.
    case 7: return std::to_string(games != 0 ? storedInt(keys::statsPlayerTotalFishesEaten) / games : 0);
    case 8: return std::to_string(storedInt(keys::maxFishesEaten));
    case 9: return std::to_string(storedInt(keys::statsPlayerTotalFishesEaten));
    case 10: return time(storedFloat(keys::statsPlayerInGameMinTime));
    case 11: return time(storedFloat(keys::statsGameTotalTime) * perGame);
    case 12: return time(storedFloat(keys::statsPlayerInGameMaxTime));
    case 13: return time(storedFloat(keys::statsGameTotalTime));
    case 14: return std::to_string(games != 0 ? storedInt(keys::totalXp) / games : 0);
    case 15: return std::to_string(storedInt(keys::maxXp));
    case 16: return std::to_string(storedInt(keys::totalXp));
    case 17: return std::to_string(storedInt(keys::maxPlayerLevel));
    case 18: return std::to_string(storedInt(keys::totalGamesWon));
    // Row 19, the games played, already read above.
    default: return std::to_string(games);
    }
}

void MathStatsTableView::fillCell(reef::TableViewCell* cell, std::size_t idx) {
    if (idx < kBonusRows.size()) addBonusRow(cell, idx);
    else addTextRow(cell, idx);
}

void MathStatsTableView::addBonusRow(reef::TableViewCell* cell, std::size_t row) {
    reef::Sprite* picture = reef::Sprite::create(kBonusRows[row].picture);
    // A picture without a width keeps its own scale, as the division would have no valid result.
    if (picture->getContentSize().width > 0) picture->setScale(kBonusPictureWidth / picture->getContentSize().width);
    picture->setPosition(325, kMiddleY);
    cell->addChild(picture, 0, kPictureTag);

    // The count starts at 365 and may be 700 - 365 - 10 = 325 wide, which ends it 10 short of the
    // cell's right edge.
    reef::Label* count = rowLabel(rowText(row), kWidth - 365 - 10);
    count->setAnchorPoint(reef::Vec2(0, 0.5f));
    count->setPosition(365, kMiddleY);
    cell->addChild(count, 0, kTextTag);
}

void MathStatsTableView::addTextRow(reef::TableViewCell* cell, std::size_t row) {
    reef::Label* text = rowLabel(rowText(row), showsXP(row) ? kTextWithXPMaxWidth : kTextMaxWidth);
    text->setPosition(kTextCentreX, kMiddleY);
    cell->addChild(text, 0, kTextTag);
    if (!showsXP(row)) return;

    reef::Sprite* xp = reef::Sprite::create("images/game/xp.png");
    xp->setAnchorPoint(reef::Vec2(0, 0.5f));
    xp->setScale(kXPScale);
    // The content size ignores scaling, so the shrink factor is applied to find the label's
    // visible right edge. At the full 590 that edge is 350 + 295 = 645; the picture starts at 655
    // and, 35 wide, ends at 690.
    xp->setPosition(kTextCentreX + text->getContentSize().width * text->getScale() / 2 + kXPGap, kMiddleY);
    cell->addChild(xp);
}

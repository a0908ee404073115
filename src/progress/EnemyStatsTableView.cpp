/*
 * Builds a grid of enemy sizes against player sizes from the counters in GameManager. init()
 * places the header pictures on the view itself, so they stay put while the rows scroll, and then
 * hands the table its dimensions; fillCell() makes one row when the table asks for it. Header and
 * rows take their x positions from columnOfPlayerSize(), which keeps the counts under their
 * pictures.
 */
#include "progress/EnemyStatsTableView.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "platform/AnalyticsHelper.h"
#include "progress/StatsColumns.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"

#include <string>

namespace {

constexpr float kRowHeight = 100;
constexpr float kCellWidth = 500;  // what the table is told; the values reach further, as the view does
constexpr float kHeaderY = 200;
constexpr float kEatenY = 50;    // bottom edges of the two counts
constexpr float kEatenByY = 25;
const reef::Color3B kEatenColour(68, 170, 0);
const reef::Color3B kEatenByColour(212, 0, 0);

// Player size p sits in column p, right of the enemy pictures.
float columnOfPlayerSize(int size) { return StatsColumns::centre(size); }

void addCount(reef::TableViewCell* cell, int count, float x, float y, const reef::Color3B& colour, int tag) {
    TextStyle style;
    style.fontSize = 20;
    style.color = colour;
    style.boxWidth = StatsColumns::kValueMaxWidth;
    reef::Label* label = styledLabel(std::to_string(count) + "x", style);
    // Anchored at the bottom centre, so y is the text's lower edge and a shrunken count keeps its
    // baseline position in the row.
    label->setAnchorPoint(reef::Vec2(0.5f, 0));
    label->setPosition(x, y);
    cell->addChild(label, 0, tag);
}

}  // namespace

EnemyStatsTableView* EnemyStatsTableView::create(int height) { return createNode<EnemyStatsTableView>(height); }

bool EnemyStatsTableView::init(int height) {
    if (!Node::init()) return false;
    AnalyticsHelper::logEvent("ui", "create", "enemy_stats_entered");
    addHeader();
    return initTable(reef::Size(StatsColumns::kTableWidth, float(height)), reef::Vec2(0, 10), kRowCount,
                     reef::Size(kCellWidth, kRowHeight));
}

// The sizes the player never reached show the lock, as of the moment the box opened.
void EnemyStatsTableView::addHeader() {
    const int reachedSize = CloudSaveManager::getInstance()->get(keys::maxPlayerLevel);
    // With a reached size of 3, columns 1 to 3 show the fish and 4 to 8 the lock.
    for (int size = 1; size <= kPlayerSizes; ++size) {
        reef::Sprite* picture = reef::Sprite::create(
            size > reachedSize ? "images/game/lock.png" : "images/game/player/" + std::to_string(size) + ".png");
        fitInto(picture, reef::Size(StatsColumns::kPictureSide, StatsColumns::kPictureSide));
        picture->setPosition(columnOfPlayerSize(size), kHeaderY);
        // Tags run from 300 for size 1 to 307 for size 8.
        addChild(picture, 0, kHeaderTag + size - 1);
    }
}

void EnemyStatsTableView::fillCell(reef::TableViewCell* cell, std::size_t idx) {
    // Turns the table's index into an enemy size: idx 0 gives 9 - 1 - 0 = 8 and idx 8 gives 0.
    const int enemySize = int(kRowCount - 1 - idx);  // size 8 at the bottom
    GameManager* game = GameManager::getInstance();
    // Only the picture depends on whether the enemy is known; the counts below are added either
    // way.
    reef::Sprite* picture = reef::Sprite::create(game->IsEnemyKnown(enemySize)
                                                     ? "images/game/enemies/" + std::to_string(enemySize) + ".png"
                                                     : "images/game/lock.png");
    fitInto(picture, reef::Size(StatsColumns::kPictureSide, StatsColumns::kPictureSide));
    picture->setPosition(StatsColumns::centre(0), kRowHeight / 2);
    cell->addChild(picture, 0, kPictureTag);

    for (int size = 1; size <= kPlayerSizes; ++size) {
        const float x = columnOfPlayerSize(size);
        // The tags become 101 to 108 for fish eaten and 201 to 208 for deaths, clear of each other
        // and of the picture's 10.
        addCount(cell, game->getStatsPlayerOnLevelFishesEatenWithID(size, enemySize), x, kEatenY, kEatenColour,
                 kEatenTag + size);
        addCount(cell, game->getStatsPlayerOnLevelEatenByFishWithID(size, enemySize), x, kEatenByY, kEatenByColour,
                 kEatenByTag + size);
    }
}

reef::TableViewCell* EnemyStatsTableView::createRowWithEnemyLevel(int enemySize) {
    // The same reversal as in fillCell(), so the two must change together. enemySize has to be 0
    // to 8: the subtraction is unsigned, and 9 would wrap round to a huge index.
    return getCell(kRowCount - 1 - std::size_t(enemySize));
}

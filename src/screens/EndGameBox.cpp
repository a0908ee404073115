/*
 * Draws the results of the game just played on one background picture, reading them from the store
 * and from GameManager when the box is created. init sets the picture first, because each of the
 * four add methods places its parts by the box's content size. The lower line holds experience,
 * time and distance; the upper row holds the enemies, followed by the bonuses. Nothing is
 * refreshed afterwards, so a change in the figures needs a new box.
 */
#include "screens/EndGameBox.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/TextNumbers.h"
#include "progress/EnemyStat.h"
#include "reef/Label.h"
#include "reef/Texture.h"
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

#include <algorithm>

using namespace reef;

namespace {

constexpr int kEnemyKinds = 8;  // sizes 0 to 7 can be eaten
constexpr float kTextMargin = 50;
// The box's picture draws two bubbles in its lower right corner, from w - 57: the distance
// ends left of them.
constexpr float kRightTextMargin = 66;
constexpr float kBottomLineY = 15;
constexpr float kExperienceWidth = 200;  // the middle column: the number and its icon
constexpr float kIconHeight = 25;
constexpr float kIconGap = 10;
constexpr float kColumnGap = 10;
constexpr float kCountWidth = 70;  // the bonus columns stand 80 apart

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

// One bonus in the upper row: its picture's name, the GameManager getter that counts it, and the x
// positions of the icon's left edge and the number's middle.
struct BonusColumn {
    const char* picture;
    int (GameManager::*eaten)();
    float iconX;
    float countX;
};

// The first icon at 710 continues the enemy row, whose last entry stands at 80 * 7 + 70 = 630.
constexpr BonusColumn kBonusColumns[] = {
    {"star", &GameManager::getStatsPlayerInGameBonusImmortalityEaten, 710, 725},
    {"turtle", &GameManager::getStatsPlayerInGameBonusSpeedEaten, 790, 805},
    {"snail", &GameManager::getStatsPlayerInGameBonusSlowEaten, 870, 885},
    {"blowfish", &GameManager::getStatsPlayerInGameBonusDeathEaten, 950, 965},
};

}  // namespace

EndGameBox* EndGameBox::create() { return createNode<EndGameBox>(); }

bool EndGameBox::init() {
    if (!Sprite::init()) return false;
    // Has to come before the add methods: they read the size that this picture gives the box.
    setTexture("images/game/endgame_stat_box.png");
    addExperience();
    addTimeAndDistance();
    addEnemies();
    addBonuses();
    return true;
}

std::string EndGameBox::formatTimeStats(float seconds) { return GameManager::formatTimeStats(seconds); }

// The bottom line: the time on the left, the experience with its icon in the middle, the
// distance on the right, each in a column of its own, so a long text shrinks instead of
// running into its neighbour or out of the box.
void EndGameBox::addExperience() {
    const Size& size = getContentSize();
    // The icon and its gap are taken off the column first: 200 - 25 - 10 leaves 165 for the
    // number.
    const float textWidth = kExperienceWidth - kIconHeight - kIconGap;
    Label* experience =
        styledLabel(std::to_string(GameManager::getInstance()->currentXP()), TextStyle{30, Color3B::WHITE, textWidth});
    // The content size ignores the scale, so it is multiplied in to get the size on screen after
    // any shrinking.
    const float width = experience->getContentSize().width * experience->getScale();
    const float height = experience->getContentSize().height * experience->getScale();
    // The number and its icon are centred together.
    const float left = (size.width - width - kIconGap - kIconHeight) / 2;
    experience->setAnchorPoint(Vec2());
    experience->setPosition(left, kBottomLineY);
    addChild(experience);
    Sprite* icon = Sprite::create("images/game/xp.png");
    icon->setAnchorPoint(Vec2());
    icon->setScale(kIconHeight / icon->getContentSize().height);
    // Centres the icon on the number's height: a number 35 high raises the icon by 5, to y 20. A
    // number lower than the icon gives a negative offset.
    icon->setPosition(left + width + kIconGap, kBottomLineY + (height - kIconHeight) / 2);
    addChild(icon);
}

void EndGameBox::addTimeAndDistance() {
    const Size& size = getContentSize();
    // Both side texts get the width left by the larger, right margin, so the left one fits as
    // well. A box 1000 wide gives (1000 - 200) / 2 - 66 - 10 = 324 each.
    const TextStyle side{30, Color3B::WHITE, (size.width - kExperienceWidth) / 2 - kRightTextMargin - kColumnGap};
    float seconds = store().get(keys::statsPlayerInGameCurrentTime);
    Label* time = styledLabel(tr("time", "main") + ": " + formatTimeStats(seconds), side);
    time->setAnchorPoint(Vec2());
    time->setPosition(kTextMargin, kBottomLineY);
    addChild(time);

    const float metres = store().get(keys::statsPlayerInCurrentGameMetersSwimmed);
    Label* distance = styledLabel(tr("meters_swimmed", "main") + ": " + TextNumbers::formatTwoDecimals(metres) + "m", side);
    // Anchored at its right end, so a longer distance grows towards the middle and not out of the
    // box.
    distance->setAnchorPoint(Vec2(1.0f, 0.0f));
    distance->setPosition(size.width - kRightTextMargin, kBottomLineY);
    addChild(distance);
}

void EndGameBox::addEnemies() {
    GameManager* game = GameManager::getInstance();
    const float y = getContentSize().height * 0.75f;
    for (int kind = 0; kind < kEnemyKinds; ++kind) {
        // The x of a meal holds the eaten fish's kind as a float. The cast cuts off the fraction,
        // so 3.0 counts for kind 3. The list is walked once per kind, and a kind that was not
        // eaten still gets its entry with 0.
        const auto eaten = std::count_if(game->fishesEaten().begin(), game->fishesEaten().end(),
                                         [kind](const Vec2& meal) { return static_cast<int>(meal.x) == kind; });
        EnemyStat* stat = EnemyStat::create(kind, static_cast<int>(eaten), game->IsEnemyKnown(kind));
        stat->setPosition(80.0f * kind + 70, y);
        addChild(stat);
    }
}

void EndGameBox::addBonuses() {
    GameManager* game = GameManager::getInstance();
    const float y = getContentSize().height * 0.75f;
    for (const BonusColumn& column : kBonusColumns) {
        Sprite* icon = Sprite::create(std::string("images/game/bonus/") + column.picture + ".png");
        icon->setAnchorPoint(Vec2(0.0f, 0.5f));
        // Makes the icon 40 wide whatever its picture's size; the height follows in proportion.
        icon->setScale(40 / icon->getContentSize().width);
        icon->setPosition(column.iconX, y + 10);
        addChild(icon, 0, kBonusIconTag);
        // The getter is called through the column's member pointer. At most 70 wide around its
        // middle, the first number spans 690 to 760 and the next 770 to 840, so they cannot touch.
        Label* count = styledLabel(std::to_string((game->*column.eaten)()) + "\n", TextStyle{40, Color3B::WHITE, kCountWidth});
        count->setAnchorPoint(Vec2(0.5f, 1.0f));
        count->setPosition(column.countX, y - 30);
        addChild(count);
    }
}

#include "screens/EndGameBox.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/TextNumbers.h"
#include "progress/EnemyStat.h"
#include "reef/Label.h"
#include "reef/Texture.h"
#include "screens/kit/CreateNode.h"
#include "screens/kit/TextStyle.h"
#include "screens/kit/Tr.h"

#include <algorithm>

using namespace reef;

namespace {

constexpr int kEnemyKinds = 8;  // sizes 0 to 7 can be eaten
constexpr float kTextMargin = 50;

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

struct BonusColumn {
    const char* picture;
    int (GameManager::*eaten)();
    float iconX;
    float countX;
};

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
    setTexture("images/game/endgame_stat_box.png");
    addExperience();
    addTimeAndDistance();
    addEnemies();
    addBonuses();
    return true;
}

std::string EndGameBox::formatTimeStats(float seconds) { return GameManager::formatTimeStats(seconds); }

void EndGameBox::addExperience() {
    const Size& size = getContentSize();
    Label* experience = styledLabel(std::to_string(GameManager::getInstance()->m_currentXP) + "\n", TextStyle{30});
    experience->setAnchorPoint(Vec2(0.5f, 0.0f));
    experience->setPosition(size.width / 2, -30);
    addChild(experience);
    Sprite* icon = Sprite::create("images/game/xp.png");
    icon->setAnchorPoint(Vec2());
    icon->setScale(25 / icon->getContentSize().height);
    icon->setPosition(experience->getPosition() + Vec2(experience->getContentSize().width / 2 + 10, 50));
    addChild(icon);
}

void EndGameBox::addTimeAndDistance() {
    const Size& size = getContentSize();
    // Each text has its half of the box, so a long translation shrinks instead of overlapping.
    const TextStyle half{30, Color3B::WHITE, size.width / 2 - kTextMargin - 10};
    float seconds = store().getFloatForKey("stats_player_in_game_current_time", 0.0f);
    Label* time = styledLabel(tr("time", "main") + ": " + formatTimeStats(seconds), half);
    time->setAnchorPoint(Vec2());
    time->setPosition(kTextMargin, 15);
    addChild(time);

    const float metres = store().getFloatForKey("stats_player_in_current_game_meters_swimmed", 0.0f);
    Label* distance = styledLabel(tr("meters_swimmed", "main") + ": " + TextNumbers::formatTwoDecimals(metres) + "m", half);
    distance->setAnchorPoint(Vec2(1.0f, 0.0f));
    distance->setPosition(size.width - kTextMargin, 15);
    addChild(distance);
}

void EndGameBox::addEnemies() {
    GameManager* game = GameManager::getInstance();
    const float y = getContentSize().height * 0.75f;
    for (int kind = 0; kind < kEnemyKinds; ++kind) {
        const auto eaten = std::count_if(game->m_fishesEaten.begin(), game->m_fishesEaten.end(),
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
        icon->setScale(40 / icon->getContentSize().width);
        icon->setPosition(column.iconX, y + 10);
        addChild(icon, 0, kBonusIconTag);
        Label* count = styledLabel(std::to_string((game->*column.eaten)()) + "\n", TextStyle{40});
        count->setAnchorPoint(Vec2(0.5f, 1.0f));
        count->setPosition(column.countX, y - 30);
        addChild(count);
    }
}

#include "progress/EnemyStat.h"

#include "data/GameManager.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"

#include <string>

namespace {

// The results show the counters 80 apart: a long count shrinks before it reaches the next one.
constexpr float kCountWidth = 70;

TextStyle countStyle() {
    TextStyle style;
    style.fontSize = 40;
    style.boxWidth = kCountWidth;
    return style;
}

}  // namespace

EnemyStat* EnemyStat::create(int enemySize, int count, bool isKnown) {
    return createNode<EnemyStat>(enemySize, count, isKnown);
}

// A kind the player never met and did not eat stays a secret: the lock. A kind at or above
// the fish's present size is shown dimmed.
bool EnemyStat::init(int enemySize, int count, bool isKnown) {
    if (!Node::init()) return false;
    m_enemySize = enemySize;
    m_isKnown = isKnown;
    m_targetCount = count;
    AnalyticsHelper::logEvent("game", "game_ai", "enemy_stat_eaten:" + std::to_string(m_enemySize), m_targetCount);

    std::string picture = "images/game/lock.png";
    if (m_isKnown || m_targetCount != 0) {
        const bool smaller = m_enemySize < GameManager::getInstance()->playerSize();
        picture = "images/game/enemies/" + std::to_string(m_enemySize) + (smaller ? "_small.png" : "_small_off.png");
    }
    reef::Sprite* sprite = reef::Sprite::create(picture);
    const float width = sprite->getContentSize().width;
    if (width > 0) sprite->setScale(50 / width);
    sprite->setAnchorPoint(reef::Vec2(0, 0.5f));
    sprite->setPosition(0, 10);
    addChild(sprite, 0, kPictureTag);

    m_countLabel = styledLabel("", countStyle());
    m_countLabel->setAnchorPoint(reef::Vec2(0.5f, 1));
    m_countLabel->setPosition(15, -30);
    addChild(m_countLabel);
    showCount();

    schedule([this](float dt) { tick(dt); }, kStepInterval, "enemy_stat_count");
    return true;
}

void EnemyStat::tick(float) {
    if (m_shownCount >= m_targetCount) return;
    ++m_shownCount;
    showCount();
}

void EnemyStat::showCount() { setStyledText(m_countLabel, std::to_string(m_shownCount) + "\n", countStyle()); }

/*
 * Builds a creature from its type and then moves it step by step. init keeps a fixed order because
 * later steps use earlier ones: the size picks the picture, the speed's direction picks the side
 * of entry, and the picture's width sets how far outside the field a swimmer starts. Random values
 * come from the game's seeded generator, so adding, dropping or reordering a draw changes what the
 * later ones yield. Afterwards updatePosition moves the creature by its speed and turns swimmers
 * back at the top and bottom.
 */
#include "game/Enemy.h"

#include <algorithm>
#include <cmath>

#include "data/EnemiesManager.h"
#include "data/SeededRandom.h"
#include "platform/AnalyticsHelper.h"
#include "platform/VisibleRect.h"
#include "reef/Actions.h"
#include "reef/Sprite.h"

using namespace reef;

namespace {

constexpr int kBonusSize = 10;        // death bonus and harpoon: bigger than any fish
constexpr int kHarpoonEntry = 2;      // catalogue entry of the harpoon's hit point
constexpr float kHarpoonTilt = 5066.62f;
constexpr float kMaxSpeed = 5.0f;

float clampSpeed(float v) { return std::clamp(v, -kMaxSpeed, kMaxSpeed); }

// What a bonus object or harpoon reports when it appears.
const char* spawnLabel(NPC::NPCType_t type) {
    switch (type) {
    case NPC::BONUS_SPEED: return "bonus_speed_spawned";
    case NPC::BONUS_SLOW: return "bonus_slow_spawned";
    case NPC::BONUS_DEATH: return "death_spawned";
    case NPC::BONUS_IMMORTALITY: return "bonus_immortality_spawned";
    default: return "harpoon_spawned";
    }
}

// A whole number of points below a visible edge (0 when a tiny visible area leaves none).
float randomBelow(float edge) { return static_cast<float>(SeededRandom::game().below(static_cast<int>(std::floor(edge)))); }

// A swimmer's random speed: x a whole number in [-5, 5] (drawn first), y in [-2.5, 2.4].
Vec2 randomSwimSpeed() {
    // The remainder runs from -10 to 9 before clamping, so eleven of the twenty values end at full
    // speed, 5 or -5, and only one gives 0. Separate statements fix which draw goes to x.
    float x = clampSpeed(static_cast<float>(SeededRandom::game().next() % 20 - 10));
    float y = static_cast<float>(SeededRandom::game().next() % 50) / 10.0f - 2.5f;
    return Vec2(x, y);
}

}  // namespace

Enemy* Enemy::create(NPCType_t type, int size, float scale) { return makeAutoreleased<Enemy>(type, size, scale); }

bool Enemy::init(NPCType_t type, int size, float scale) {
    if (!Node::init()) return false;
    m_type = type;
    m_scale = scale;
    setSizeAndReport(size);
    if (m_type == ENEMY && m_size == 0) startSpinning();

    createImages(getEnemyPrefixByType(m_type, m_size));
    setSpeedByType();
    setPositionByType();

    setScale(m_scale);
    // Mirrors the picture of a creature heading left. It has to follow setScale, which sets both
    // axes and would undo it.
    if (m_speed.x < 0) setScaleX(-getScaleX());

    // An enemy's size is also its catalogue entry; the bonus objects share entry 0.
    int entry = m_type == ENEMY ? m_size : (m_type == HARPOON ? kHarpoonEntry : 0);
    applyHitCircle(EnemiesManager::getInstance()->getInfoByID(entry));
    if (m_type == HARPOON) {
        // A catalogue point of (10, 5) becomes (5, -50).
        m_hitPoint = Vec2(m_hitPoint.y, -(m_hitPoint.x + 40.0f));  // a quarter turn clockwise
        m_hitSize = 20.0f;
    }
    countHitPointAndSizeReal();
    scheduleAnimation();
    return true;
}

// For bonus objects and the harpoon the size passed in is ignored. An enemy returns early because
// its report carries the size as a value.
void Enemy::setSizeAndReport(int size) {
    switch (m_type) {
    case ENEMY:
        m_size = size;
        AnalyticsHelper::logEvent("game", "game_ai", "enemy_spawned", size);
        return;
    case BONUS_DEATH:
    case HARPOON: m_size = kBonusSize; break;
    case BONUS_SPEED:
    case BONUS_SLOW:
    case BONUS_IMMORTALITY: m_size = 0; break;
    default: m_size = size; return;
    }
    AnalyticsHelper::logEvent("game", "game_ai", spawnLabel(m_type));
}

void Enemy::startSpinning() {
    // From -10 to 9.8 degrees every 0.1 seconds, the sign giving the direction.
    float degrees = static_cast<float>(SeededRandom::game().next() % 100 - 50) / 5.0f;
    runAction(RepeatForever::create(RotateBy::create(0.1f, degrees)));
}

std::string Enemy::getEnemyPrefixByType(NPCType_t type, int size) {
    switch (type) {
    case BONUS_SPEED: return "images/game/bonus/turtle";
    case BONUS_SLOW: return "images/game/bonus/snail";
    case BONUS_DEATH: return "images/game/bonus/blowfish";
    case BONUS_IMMORTALITY: return "images/game/bonus/star";
    case HARPOON: return "images/game/bonus/harpoon";
    default: return "images/game/enemies/" + std::to_string(size);
    }
}

void Enemy::setSpeedByType() {
    switch (m_type) {
    case ENEMY:
        m_speed = randomSwimSpeed();
        // With x at 0 the fish would stay just outside the left edge, where setPositionByType puts
        // it, and not come into view.
        if (m_speed.x == 0.0f) m_speed.x = 1.0f;  // every fish crosses the field
        break;
    case BONUS_SPEED:
        m_speed = randomSwimSpeed();
        // A drawn -3 becomes +5, so the turtle goes left only when the speed drawn is -5.
        if (std::fabs(m_speed.x) < kMaxSpeed) m_speed.x = kMaxSpeed;  // the turtle always races
        break;
    case HARPOON: {
        // r1 sets the sinking speed, r2 the side and r3 the sideways speed: 7, 3 and 12 give x = 5
        // and y = -5, both cut to the limit.
        int r1 = SeededRandom::game().next();
        int r2 = SeededRandom::game().next();
        int r3 = SeededRandom::game().next();
        float x = std::min(static_cast<float>(r3 % 15), kMaxSpeed);
        m_speed = Vec2(r2 % 2 == 0 ? -x : x, std::max(-static_cast<float>(r1 % 10), -kMaxSpeed));
        setRotation(m_speed.x > 0 ? -kHarpoonTilt : kHarpoonTilt);
        break;
    }
    default:  // slow, death and immortality bonus sink slowly
        m_speed = Vec2(0.0f, -1.5f);
        break;
    }
}

void Enemy::setPositionByType() {
    Rect visible = VisibleRect::getVisibleRect();
    switch (m_type) {
    case ENEMY:
    case BONUS_SPEED: {
        // Uses m_scale because init sets the node's own scale only later. A picture 100 wide at
        // scale 0.5 starts with its middle 25 outside the edge, so its near side just touches the
        // field.
        float halfWidth = m_scale * m_image->getContentSize().width * 0.5f;
        float x = m_speed.x >= 0 ? visible.getMinX() - halfWidth : visible.getMaxX() + halfWidth;
        float y = visible.getMinY() + randomBelow(visible.getMaxY());
        setPosition(x, y);
        break;
    }
    case HARPOON:
        setPosition(visible.getMidX(), visible.getMaxY() + 200.0f);
        break;
    default:
        setPosition(visible.getMinX() + randomBelow(visible.getMaxX()), visible.getMaxY());
        break;
    }
}

void Enemy::updatePosition(float pace) {
    setPosition(getPosition() + m_speed * pace);
    checkYPosition();
}

void Enemy::checkYPosition() {
    // The other bonus objects and the harpoon are left alone, so they can sink out through the
    // bottom.
    if (m_type != ENEMY && m_type != BONUS_SPEED) return;
    Rect visible = VisibleRect::getVisibleRect();
    float y = getPositionY();
    if (y <= visible.getMaxY() && y >= visible.getMinY()) return;
    m_speed.x = clampSpeed(m_speed.x);
    // Turning back also brings an excessive speed into range: 2 becomes -2, but 8 becomes -5.
    if (m_speed.y < -kMaxSpeed) m_speed.y = kMaxSpeed;
    else if (m_speed.y > kMaxSpeed) m_speed.y = -kMaxSpeed;
    else m_speed.y = -m_speed.y;
}

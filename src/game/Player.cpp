/*
 * Turns touches, keys and stick tilts into a target point or a push, and spends them in
 * updatePosition(). A touch outranks the stick, the stick outranks the stored target, and held
 * keys take over once the target is reached. The winner goes through stepTowards(), which sets the
 * velocity, to movePlayer(), which brakes, applies upgrade and bonuses, moves the node and books
 * the distance. A key event also takes such a step at once while the game runs, at the last tick's
 * pace.
 */
#include "game/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/LevelManager.h"
#include "game/AchievementRules.h"
#include "platform/AnalyticsHelper.h"
#include "platform/VisibleRect.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/Sprite.h"

using namespace reef;

namespace {

constexpr float kCruise = 5.0f;
constexpr float kKeyPush = 5000.0f;
constexpr float kStickReach = 100.0f;  // a stick pushed all the way aims this far ahead
constexpr float kPointsPerMetre = 100.0f;
constexpr int kMaxSpeedUpgrade = 3;

// Holds one component within -5 to 5, so the m_speed stored by movePlayer() stays within the
// cruise on each axis even when upgrade and bonus make the real step longer.
float clampSpeed(float v) { return std::fmax(-kCruise, std::fmin(kCruise, v)); }

}  // namespace

Player* Player::m_instance = nullptr;

std::string Player::getPicturePrefix(int size) { return "images/game/player/" + std::to_string(size); }

Player* Player::create(int size, bool touchControl, bool swimmingAnimation) {
    return makeAutoreleased<Player>(size, touchControl, swimmingAnimation);
}

Player::~Player() {
    // A newer fish may have taken over m_instance, so only the current holder clears it; a pointer
    // left behind would send key and stick events to a destroyed fish.
    if (m_instance == this) m_instance = nullptr;
}

bool Player::init(int size, bool touchControl, bool swimmingAnimation) {
    if (!Node::init()) return false;
    m_size = size;
    m_touchControl = touchControl;
    m_swimmingAnimation = swimmingAnimation;
    // Only the fish in play answers the keys; picture fish in the HUD or the calendar never do.
    if (m_touchControl) {
        m_instance = this;
        registerKeys();
    }
    AnalyticsHelper::logEvent("game", "game_ai", "player_spawned", size);

    m_type = PLAYER;
    m_speed = Vec2(kCruise, 0.0f);
    m_target = VisibleRect::center() + Vec2(150.0f, 0.0f);
    createImages(getPicturePrefix(size));
    if (m_touchControl) registerTouches();

    // The pictures have to exist by now, because without a catalogue record the circle is taken
    // from the normal picture; the real circle is derived from the plain one, so it comes second.
    applyHitCircle(LevelManager::getInstance()->getInfoByID(size));
    countHitPointAndSizeReal();
    if (m_swimmingAnimation) scheduleAnimation();
    return true;
}

Vec2 Player::fieldPointOf(const Touch* touch) {
    Vec2 view = touch->getLocationInView();
    // The view counts y downwards from the top edge and the field upwards: with the top at 720, a
    // touch at y 100 lands at 620.
    return Vec2(view.x, VisibleRect::top().y - view.y);
}

void Player::registerTouches() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        m_touching = true;
        m_target = fieldPointOf(touch);
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) { m_target = fieldPointOf(touch); };
    // The target stays where the finger left it, so the fish swims on to that point.
    listener->onTouchEnded = [this](Touch*, Event*) { m_touching = false; };
    listener->onTouchCancelled = [this](Touch*, Event*) { m_touching = false; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Player::registerKeys() {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode key, Event*) { onKey(key, 1.0f); };
    listener->onKeyReleased = [this](KeyCode key, Event*) { onKey(key, -1.0f); };
    auto* stick = EventListenerStick::create();
    stick->onStickMoved = [](const Vec2& tilt, Event*) {
        if (Player* fish = m_instance) fish->steerByStick(tilt);
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    dispatcher->addEventListenerWithSceneGraphPriority(stick, this);
}

// The stick aims the fish that way, as fast as it is pushed; let go, the fish stops.
void Player::steerByStick(const Vec2& tilt) {
    m_stickTilt = tilt;
    if (tilt == Vec2()) m_target = getPosition();
}

// A press pushes the key direction 5000 that way, a release takes the push back.
void Player::onKey(KeyCode key, float sign) {
    Player* fish = m_instance;
    if (!fish) return;
    Vec2 push;
    switch (key) {
    case KeyCode::KEY_UP_ARROW:
    case KeyCode::KEY_W: push = Vec2(0.0f, kKeyPush); break;
    case KeyCode::KEY_DOWN_ARROW:
    case KeyCode::KEY_S: push = Vec2(0.0f, -kKeyPush); break;
    case KeyCode::KEY_RIGHT_ARROW:
    case KeyCode::KEY_D: push = Vec2(kKeyPush, 0.0f); break;
    case KeyCode::KEY_LEFT_ARROW:
    case KeyCode::KEY_A: push = Vec2(-kKeyPush, 0.0f); break;
    default: return;
    }
    // A press that was heard counts once, and so does its release: a key let go that was
    // pressed elsewhere (on a menu, under the pause sign) takes nothing back.
    auto held = std::find(fish->m_keysHeld.begin(), fish->m_keysHeld.end(), key);
    // True for a repeated press and for a release without a press; letting either through would
    // leave a push in the sum that no later event removes.
    if ((sign > 0) == (held != fish->m_keysHeld.end())) return;
    if (sign > 0) fish->m_keysHeld.push_back(key);
    else fish->m_keysHeld.erase(held);
    fish->m_keyDirection += push * sign;
    fish->steerByKeys(sign > 0);
}

void Player::steerByKeys(bool pressed) {
    // Right pressed at (300, 200) aims at (10300, 200); with the last key released the direction
    // is zero, the target is the fish's own position and it stops.
    m_target = getPosition() + m_keyDirection * 2.0f;
    float d = pressed ? m_target.distance(getPosition()) : m_keyDirection.distance(getPosition());
    // Keys only aim while play is paused; the fish moves when the game runs.
    if (d == 0.0f || !GameManager::getInstance()->isGameRunning()) return;
    stepTowards(m_keyDirection, d);
}

void Player::updatePosition(float pace) {
    m_lastStep = 0.0f;
    m_pace = pace;
    if (!GameManager::getInstance()->isGameRunning()) return;
    if (!m_touching && m_stickTilt != Vec2()) {
        // Within 100 of its target the fish slows down in proportion: the tilt is the speed.
        const Vec2 ahead = m_stickTilt * kStickReach;
        m_target = getPosition() + ahead;
        // A tilt of (0.5, 0) gives a distance of 50, which movePlayer() turns into half the
        // cruise, 2.5; a full tilt gives 100 and keeps 5.
        stepTowards(ahead, ahead.length());
        return;
    }
    // Arrived or stopped: held keys take over, for instance when the stick is let go while a key
    // is still down.
    if (!m_touching && m_target == getPosition()) {
        if (m_keyDirection == Vec2()) return;
        float d = m_keyDirection.distance(getPosition());
        if (d != 0.0f) stepTowards(m_keyDirection, d);
        return;
    }
    Vec2 delta = m_target - getPosition();
    float d = delta.length();
    // A finger resting exactly on the fish gets here with distance 0, which stepTowards() would
    // divide by.
    if (d != 0.0f) stepTowards(delta, d);
}

void Player::stepTowards(const Vec2& delta, float d) {
    m_velocity = delta / d * kCruise;
    movePlayer(delta, d);
}

void Player::movePlayer(const Vec2& delta, float d) {
    if (std::fabs(delta.x) < std::fabs(m_velocity.x)) m_velocity.x = delta.x;
    if (std::fabs(delta.y) < std::fabs(m_velocity.y)) m_velocity.y = delta.y;
    if (d < 100.0f) m_velocity = m_velocity * (d / 100.0f);

    CloudSaveManager* store = CloudSaveManager::getInstance();
    // The upgrade has levels 0 to 3; a stored level may be anything, so it saturates there.
    int upgrade = std::clamp(store->get(keys::upgradeSpeed), 0, kMaxSpeedUpgrade);
    // Upgrade level 2 gives 150 percent, so 5 becomes 7.5; both bonuses at once multiply to 0.75.
    m_velocity = m_velocity * (static_cast<float>(100 + 25 * upgrade) / 100.0f);
    GameManager* game = GameManager::getInstance();
    if (game->bonusTime(GameManager::Bonus::Speed) > 0) m_velocity = m_velocity * 1.5f;
    if (game->bonusTime(GameManager::Bonus::Slow) > 0) m_velocity = m_velocity * 0.5f;

    // Pace shortens only the step, not the stored velocity: 5 at pace 0.5 moves 2.5.
    const Vec2 step = m_velocity * m_pace;
    setPosition(getPosition() + step);
    m_lastStep = step.length();
    checkAchievements(m_lastStep / kPointsPerMetre);
    m_speed = Vec2(clampSpeed(m_velocity.x), clampSpeed(m_velocity.y));
    // The magnitude keeps the fish's scale; only the sign tells the direction, and a purely
    // vertical move faces right.
    float facing = std::fabs(getScaleX());
    setScaleX(m_velocity.x < 0 ? -facing : facing);
}

void Player::checkAchievements(float meters) {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    float allTime = store->get(keys::statsPlayerLevelInGameMetersSwimmedTotal) + meters;
    store->set(keys::statsPlayerLevelInGameMetersSwimmedTotal, allTime);
    store->set(keys::statsPlayerInCurrentGameMetersSwimmed, store->get(keys::statsPlayerInCurrentGameMetersSwimmed) + meters);
    GameManager* game = GameManager::getInstance();
    game->increaseStatsPlayerOnLevelTotalMetersSwimmed(m_size, meters);
    game->increaseStatsPlayerOnLevelInGameMetersSwimmed(m_size, meters);
    m_distanceAchievementsOpened = AchievementRules::checkDistance(allTime, m_distanceAchievementsOpened);
}

void Player::increaseSize() {
    ++m_size;
    // The prefix is built from the size, so the size has to grow first.
    setImagesTextures(getPicturePrefix(m_size));
}

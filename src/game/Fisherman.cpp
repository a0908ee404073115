/*
 * Runs the boat and its rod as a small state machine. animationTick chooses the state from
 * m_hookDown and m_catching and sets m_speed; updatePosition, which the scene calls while play
 * runs, turns that speed into rod movement. eatFish starts the reel-in with the hook up or down,
 * and a later tick ends it.
 */
#include "game/Fisherman.h"


#include "data/SeededRandom.h"
#include "platform/VisibleRect.h"
#include "reef/Actions.h"
#include "reef/Sprite.h"

using namespace reef;

namespace {

constexpr int kFishermanSize = 100;
constexpr float kRodSpeed = 5.0f;
constexpr float kHookLowest = 350.0f;
constexpr float kPlayerHangOffset = 50.0f;

}  // namespace

Fisherman* Fisherman::create() { return makeAutoreleased<Fisherman>(); }

std::string Fisherman::getEnemyPrefixByType() { return "images/game/bonus/rod"; }

bool Fisherman::init() {
    if (!Node::init()) return false;
    m_type = FISHERMAN;
    m_size = kFishermanSize;
    m_boat = Sprite::create("images/game/bonus/boat.png");
    addChild(m_boat);
    createImages(getEnemyPrefixByType());
    // The rod hangs from the boat's right side; its lower end (the hook) starts level with the boat.
    for (Sprite* rod : {m_image, m_imageOpen, m_imageDown})
        rod->setPosition(50.0f, rod->getContentSize().height / 2);
    m_hitPoint = Vec2(50.0f, 0.0f);
    m_hitSize = 20.0f;
    countHitPointAndSizeReal();
    scheduleAnimation();
    return true;
}

float Fisherman::getHookHeight() const { return getPositionY() + m_image->getPositionY() + m_hitPointReal.y; }

void Fisherman::updatePosition(float pace) {
    for (Sprite* rod : {m_image, m_imageOpen, m_imageDown}) rod->setPosition(rod->getPosition() + m_speed * pace);
}

void Fisherman::animationTick(float dt) {
    // updatePosition shifts the rod sprites, not this node, so the hit circle has to follow the
    // rod's lower end here. A rod centred at 40 with height 200 gives 40 - 100 = -60.
    m_hitPoint = Vec2(50.0f, m_image->getPositionY() - m_image->getContentSize().height / 2);
    countHitPointAndSizeReal();
    if (m_catching) {
        if (getHookHeight() > VisibleRect::top().y + 100.0f) {
            m_hookDown = false;
            m_catching = false;
            m_speed = Vec2();
        }
    } else {
        if (SeededRandom::game().next() % 100 == 0) m_drift = Vec2(-m_drift.x, 0.0f);
        if (!m_hookDown) {
            driftBoat();
            if (SeededRandom::game().next() % 100 == 0) {
                m_hookDown = true;
                m_speed = Vec2(0.0f, -kRodSpeed);
            }
        } else if (SeededRandom::game().next() % 200 == 0 || getHookHeight() < kHookLowest) {
            // m_hookDown stays true, so the hook hangs at this depth until a catch; only the end
            // of a reel-in clears it.
            m_speed = Vec2();
        }
    }
    NPC::animationTick(dt);
}

// The boat turns back at the edges of the visible area, so the rod never leaves the screen.
void Fisherman::driftBoat() {
    Rect visible = VisibleRect::getVisibleRect();
    float halfBoat = m_boat->getContentSize().width / 2;
    float x = getPositionX();
    // Only a boat heading outwards turns. Without the direction test, one still past the edge but
    // already on its way back would flip again.
    if ((m_drift.x < 0 && x - halfBoat <= visible.getMinX()) || (m_drift.x > 0 && x + halfBoat >= visible.getMaxX()))
        m_drift = Vec2(-m_drift.x, 0.0f);
    setPosition(getPosition() + m_drift);
}

void Fisherman::eatFish(NPC* victim) {
    m_speed = Vec2(0.0f, kRodSpeed);
    m_catching = true;
    m_eating = true;
    markBeingEaten(victim);
    victim->setSpeed(Vec2());

    // Leaving the parent drops its reference, so this one keeps the victim alive until the rod
    // holds it.
    RefPtr<NPC> keep(victim);
    Node* parent = victim->getParent();
    Vec2 onScreen = parent ? parent->convertToWorldSpace(victim->getPosition()) : victim->getPosition();
    if (victim->getType() == PLAYER) onScreen.x += kPlayerHangOffset;
    victim->removeFromParentAndCleanup(false);
    m_image->addChild(victim, 10, VICTIM_TAG);
    victim->setPosition(m_image->convertToNodeSpace(onScreen));
    // Y is read because X can be negative for facing. Dividing by the boat's scale keeps the size
    // on screen: 0.9 under a boat at 0.5 becomes 1.8.
    victim->setScale(victim->getScaleY() / getScaleY());

    eatAnimation();
    // The victim goes after 0.2 + 2.0 = 2.2 s, independently of when the tick ends the reel-in.
    victim->runAction(Sequence::create(Spawn::create(MoveTo::create(0.2f, Vec2()), RotateTo::create(0.2f, -90.0f)),
                                       DelayTime::create(2.0f), CallFunc::create([this] { removeFish(); })));
}

void Fisherman::removeFish() { m_image->removeChildByTag(VICTIM_TAG, true); }

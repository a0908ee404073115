/*
 * Gives a field creature its three pictures, its hit circle, the rule of who eats whom, and the
 * course of a meal. The pictures have to be created before anything shows, swaps or animates them.
 * Contacts are measured on scaled copies of the hit circle, which go stale until they are counted
 * again after a change of scale. A meal makes the victim a child of its eater, plays the chewing
 * and the swallowing side by side, and removes the victim when the swallowing ends.
 */
#include "game/NPC.h"

#include <algorithm>
#include <cmath>

#include "data/GameOptions.h"
#include "data/HitCircleInfo.h"
#include "reef/Actions.h"
#include "reef/Sprite.h"

using namespace reef;

namespace {

constexpr float kAnimationInterval = 0.15f;
constexpr float kSwallowStep = 0.2f;

// A creature scaled to 0 has no inverse; its victim then keeps the raw offset.
float safeDivisor(float scale) { return scale != 0.0f ? scale : 1.0f; }

}  // namespace

void NPC::createImages(const std::string& prefix) {
    m_image = Sprite::create(prefix + ".png");
    m_imageOpen = Sprite::create(prefix + "_open.png");
    m_imageDown = Sprite::create(prefix + "_down.png");
    addChild(m_image);
    addChild(m_imageOpen);
    addChild(m_imageDown);
    m_imageOpen->setVisible(false);
    m_imageDown->setVisible(false);
    // Fades of the creature (blinking, a victim's flash on the harpoon) show on its pictures.
    setCascadeOpacityEnabled(true);
}

void NPC::setImagesTextures(const std::string& prefix) {
    m_image->setTexture(prefix + ".png");
    m_imageOpen->setTexture(prefix + "_open.png");
    m_imageDown->setTexture(prefix + "_down.png");
}

// Without info the circle sits at offset zero with a radius of 0.4 of the picture's shorter side:
// a 100 by 60 picture gives 24.
void NPC::applyHitCircle(const HitCircleInfo* info) {
    if (info) {
        m_hitPoint = info->hitPoint;
        m_hitSize = static_cast<float>(info->hitSize);
        return;
    }
    const Size& picture = m_image ? m_image->getContentSize() : Size();
    m_hitPoint = Vec2();
    m_hitSize = 0.4f * std::min(picture.width, picture.height);
}

// A mirrored creature has a negative x scale, which must flip the point but not the radius: at
// -0.5, x 10 becomes -5 and size 20 becomes 10.
void NPC::countHitPointAndSizeReal() {
    m_hitPointReal = Vec2(m_hitPoint.x * getScaleX(), m_hitPoint.y * getScaleY());
    m_hitSizeReal = m_hitSize * std::fabs(getScaleX());
}

// Circles that just meet don't count: sizes 10 and 15 touch at a distance of 24.9, but not at 25.
bool NPC::touches(const NPC& other) const {
    return getHitCentre().distance(other.getHitCentre()) < m_hitSizeReal + other.m_hitSizeReal;
}

void NPC::showImage() {
    m_image->setVisible(true);
    m_imageOpen->setVisible(false);
    m_imageDown->setVisible(false);
}

void NPC::showImageOpen() {
    m_image->setVisible(false);
    m_imageOpen->setVisible(true);
    m_imageDown->setVisible(false);
}

void NPC::scheduleAnimation() {
    schedule([this](float dt) { animationTick(dt); }, kAnimationInterval, "npc_animation");
}

void NPC::animationTick(float) {
    if (m_beingEaten || m_eating) {
        showImage();
        return;
    }
    // A player's fish that hardly moves sideways keeps the picture it has.
    if (m_type == PLAYER && std::fabs(m_speed.x) < 0.5f) return;
    bool paddle = m_image->isVisible();
    m_image->setVisible(!paddle);
    m_imageDown->setVisible(paddle);
    m_imageOpen->setVisible(false);
}

// Five pauses of 0.1 s put setNotEating() half a second after the first bite.
void NPC::eatAnimation() {
    auto open = [this] { return CallFunc::create([this] { showImageOpen(); }); };
    auto normal = [this] { return CallFunc::create([this] { showImage(); }); };
    auto pause = [] { return DelayTime::create(0.1f); };
    runAction(Sequence::create(open(), pause(), normal(), pause(), open(), pause(), normal(), pause(), open(), pause(),
                               normal(), CallFunc::create([this] { setNotEating(); })));
}

bool NPC::canEat(const NPC* other) const {
    switch (m_type) {
    case PLAYER:
        if (other->m_type == ENEMY) return other->m_size < m_size;
        return other->m_type == BONUS_SPEED || other->m_type == BONUS_SLOW || other->m_type == BONUS_IMMORTALITY;
    // Equal size is enough here, while the player needs a strictly smaller enemy: at 3 against 3
    // the player is the one eaten.
    case ENEMY:
        return other->m_size <= m_size;
    case BONUS_DEATH:
    case HARPOON:
        return true;
    case FISHERMAN:
        return other->m_type != HARPOON;
    default:
        return false;
    }
}

void NPC::eatFish(NPC* victim) {
    if (victim->m_beingEaten) return;
    m_eating = true;
    victim->m_beingEaten = true;

    // Holds the victim between its two parents, since leaving the old one may drop the last
    // reference.
    RefPtr<NPC> keep(victim);
    Vec2 offset = victim->getPosition() - getPosition();
    victim->removeFromParentAndCleanup(false);
    // The player's fish is swallowed in front of its eater, so the player sees it happen.
    addChild(victim, victim->m_type == PLAYER ? 1 : -1, VICTIM_TAG);
    // Child coordinates are scaled by the eater, so dividing keeps the victim where it was: 30
    // away from an eater at scale 0.5 becomes 60.
    victim->setPosition(offset.x / safeDivisor(getScaleX()), offset.y / safeDivisor(getScaleY()));
    victim->setScale(victim->getScaleY() / safeDivisor(getScaleY()));

    eatAnimation();
    swallow(victim);
}

void NPC::swallow(NPC* victim) {
    auto done = CallFunc::create([this] { removeFish(); });
    if (m_type == HARPOON) {
        Vec2 speed = victim->m_speed;
        victim->m_speed = Vec2(std::clamp(speed.x / 10000.0f, -5.0f, 5.0f), 0.0f);
        victim->setPosition(m_hitPoint);
        victim->setLocalZOrder(1);
        const bool blinks = victim->m_type != PLAYER && !GameOptions::getInstance()->lessFlashing();
        if (blinks) victim->runAction(Sequence::create(FadeOut::create(0.2f), FadeIn::create(0.2f)));
        // The harpoon shows its catch for two seconds before removing it.
        runAction(Sequence::create(DelayTime::create(2.0f), done));
        return;
    }
    Vec2 front(m_hitPoint.x + m_hitSize, m_hitPointReal.y);
    Vec2 back(m_hitPoint.x - m_hitSize, m_hitPointReal.y);
    if (m_type == BONUS_DEATH) {
        victim->runAction(Sequence::create(
            Spawn::create(MoveTo::create(kSwallowStep, back), ScaleBy::create(kSwallowStep, 0.0f)), done));
        return;
    }
    // ScaleBy multiplies: a victim at 0.5 shrinks to 0.4 at the front, then to nothing at the
    // back, 0.4 s in all.
    victim->runAction(Sequence::create(
        Spawn::create(MoveTo::create(kSwallowStep, front), ScaleBy::create(kSwallowStep, 0.8f)),
        Spawn::create(MoveTo::create(kSwallowStep, back), ScaleBy::create(kSwallowStep, 0.0f)), done));
}

void NPC::removeFish() { removeChildByTag(VICTIM_TAG, true); }

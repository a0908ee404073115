#pragma once
// Every creature on the playing field: three pictures (normal, mouth open, fin down), a speed
// per frame tick, a size, a kind and a hit circle. Subclasses move it; the game scene decides
// who touches and eats whom.
#include <string>

#include "reef/Node.h"
#include "reef/Types.h"

class HitCircleInfo;
namespace reef {
class Sprite;
}

class NPC : public reef::Node {
public:
    enum NPCType_t : int {
        PLAYER = 0,
        ENEMY = 1,
        BONUS_SPEED = 2,
        BONUS_SLOW = 3,
        BONUS_DEATH = 4,
        BONUS_IMMORTALITY = 5,
        FISHERMAN = 6,
        HARPOON = 7,
    };
    // The tag a victim carries while it hangs on its eater.
    static constexpr int VICTIM_TAG = 100;

    // Moves the creature by one frame tick; pace is the share of a tick that passes in this
    // frame (1 at full game speed, less when the player slowed the game).
    virtual void updatePosition(float pace) { (void)pace; }
    // Takes a victim: it becomes this creature's child and is swallowed, then removeFish()
    // detaches it. A victim that is already being eaten is left alone.
    virtual void eatFish(NPC* victim);
    virtual void removeFish();

    const reef::Vec2& getHitPoint() const { return m_hitPoint; }
    void setHitPoint(const reef::Vec2& point) { m_hitPoint = point; }
    float getHitSize() const { return m_hitSize; }
    void setHitSize(float size) { m_hitSize = size; }
    const reef::Vec2& getHitPointReal() const { return m_hitPointReal; }
    float getHitSizeReal() const { return m_hitSizeReal; }
    // Hit point and size from a catalogue record; without one, a circle inside the normal picture.
    void applyHitCircle(const HitCircleInfo* info);
    // Hit point and size as the node's current scale shows them.
    void countHitPointAndSizeReal();
    // Centre of the hit circle in the parent's coordinates.
    reef::Vec2 getHitCentre() const { return getPosition() + m_hitPointReal; }
    // The two hit circles overlap (strictly closer than the sum of the radii).
    bool touches(const NPC& other) const;

    void showImage();
    void showImageOpen();
    void eatAnimation();
    void setNotEating() { m_eating = false; }
    bool canEat(const NPC* other) const;

    NPCType_t getType() const { return m_type; }
    int getSize() const { return m_size; }
    const reef::Vec2& getSpeed() const { return m_speed; }
    void setSpeed(const reef::Vec2& speed) { m_speed = speed; }
    bool isBeingEaten() const { return m_beingEaten; }
    reef::Sprite* getImage() const { return m_image; }

protected:
    NPC() = default;
    // Builds the three pictures prefix + ".png", "_open.png" and "_down.png", centred on the node.
    void createImages(const std::string& prefix);
    void setImagesTextures(const std::string& prefix);
    // The swimming animation, run every 0.15 s: paddles by swapping the normal and fin-down pictures.
    virtual void animationTick(float dt);
    void scheduleAnimation();
    // Runs the victim's swallowing moves (by this eater's kind), ending with removeFish().
    void swallow(NPC* victim);
    // Marks a victim as taken; the mark is never cleared.
    static void markBeingEaten(NPC* victim) { victim->m_beingEaten = true; }

    bool m_beingEaten = false;
    bool m_eating = false;
    reef::Sprite* m_image = nullptr;      // children of this node
    reef::Sprite* m_imageDown = nullptr;
    reef::Sprite* m_imageOpen = nullptr;
    reef::Vec2 m_speed;
    int m_size = 0;
    reef::Vec2 m_hitPoint;
    float m_hitSize = 0.0f;
    reef::Vec2 m_hitPointReal;
    float m_hitSizeReal = 0.0f;
    NPCType_t m_type = ENEMY;
};

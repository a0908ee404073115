#pragma once
// The player's fish: swims towards the last touched point (or where the arrow keys push it),
// at a speed raised by the speed upgrade and changed by the speed and slow bonuses, and counts
// every step into the distance statistics. Pictures-only fish (HUD, calendar) are made without
// touch control and never steer.
#include <string>
#include <vector>

#include "game/NPC.h"
#include "reef/Event.h"
#include "reef/Ref.h"

class Player : public NPC {
public:
    // The fish the keys steer: the last player made with touch control, or none.
    static Player* m_instance;

    static Player* create(int size, bool touchControl, bool swimmingAnimation);
    // The fish's pictures of that size, without the ".png", "_open.png" or "_down.png" ending.
    static std::string getPicturePrefix(int size);
    bool init(int size, bool touchControl, bool swimmingAnimation);
    ~Player() override;

    // One frame of steering; does nothing unless the game is running.
    void updatePosition(float pace) override;
    // One step of the current velocity towards a point delta away, d from here.
    void movePlayer(const reef::Vec2& delta, float d);
    void increaseSize();
    // Counts the metres of one step into the statistics and the distance achievements.
    void checkAchievements(float meters);

    const reef::Vec2& getTarget() const { return m_target; }
    void setTarget(const reef::Vec2& target) { m_target = target; }
    const reef::Vec2& getVelocity() const { return m_velocity; }
    const reef::Vec2& getKeyDirection() const { return m_keyDirection; }
    bool isTouching() const { return m_touching; }
    // Length of the step made in the current frame tick (0 when the fish did not move).
    float getLastStepLength() const { return m_lastStep; }

private:
    Player() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);
    void registerTouches();
    void registerKeys();
    void onKey(reef::KeyCode key, float sign);
    void steerByKeys(bool pressed);
    void steerByStick(const reef::Vec2& tilt);
    // Aims the velocity at cruising speed along delta (d, not 0, its measure) and moves.
    void stepTowards(const reef::Vec2& delta, float d);
    static reef::Vec2 fieldPointOf(const reef::Touch* touch);

    bool m_touchControl = false;
    bool m_swimmingAnimation = false;
    bool m_touching = false;
    reef::Vec2 m_target;
    reef::Vec2 m_velocity;
    reef::Vec2 m_keyDirection;
    std::vector<reef::KeyCode> m_keysHeld;  // steering keys down now
    reef::Vec2 m_stickTilt;
    float m_lastStep = 0.0f;
    float m_pace = 1.0f;  // of the last frame tick: a slowed game takes shorter steps
    int m_distanceAchievementsOpened = 0;  // by this fish, lowest threshold first
};

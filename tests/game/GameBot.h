#pragma once
// A scripted player for headless games. Each frame it reads the field (the fish, the creature
// list, the fisherman's hook, the experience bubbles) and touches where it wants the fish to
// go: towards the nearest creature the fish can eat while the way there stays clear of what
// could eat it, otherwise out of harm's way; with a second finger it taps experience bubbles.
// With the goal Die it swims into the nearest danger instead, so that a game surely ends.
// Touches go through the fingers it is given (a test fixture's helpers, or the dispatcher).
#include <functional>

#include "reef/Types.h"

class GameScene;

class GameBot {
public:
    enum class Goal { Grow, Die };
    // Touch handlers, in design coordinates (origin bottom left). down, move and up are the
    // steering finger; tap is a second finger's press and release.
    struct Fingers {
        std::function<void(reef::Vec2)> down;
        std::function<void(reef::Vec2)> move;
        std::function<void(reef::Vec2)> up;
        std::function<void(reef::Vec2)> tap;
    };

    GameBot(Goal goal, Fingers fingers);
    void setGoal(Goal goal) { m_goal = goal; }

    // One frame: taps a bubble if one is on screen, then chooses the target and touches it;
    // the finger stays down between frames and presses again when the touch did not reach
    // the fish.
    void steer(const GameScene& scene);
    // Lifts the steering finger (before the scene changes, or at the end).
    void lift();
    // The point the bot wants the fish to swim to.
    reef::Vec2 chooseTarget(const GameScene& scene) const;

private:
    void tapBubble(const GameScene& scene);

    Goal m_goal;
    Fingers m_fingers;
    bool m_fingerDown = false;
};

#pragma once
// Actions change a node over time. The action manager steps running actions once a frame;
// a running action retains its target, and an action stopped or finished is released.
#include "reef/Ref.h"

namespace reef {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop();
    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;
    Node* m_target = nullptr;  // not retained here; the action manager keeps it alive

private:
    int m_tag = INVALID_TAG;
};

// An action with a duration (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

protected:
    float m_duration = 0.0f;
};

// An action that runs over its duration: update(t) receives the progress from 0 to 1, and
// the last step always passes exactly 1, so the end value is reached at the duration.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    virtual void update(float t) = 0;
    float getElapsed() const { return m_elapsed; }

protected:
    bool initWithDuration(float duration);
    // new T with the duration set, autoreleased: the common part of every create().
    template <class T>
    static T* createWithDuration(float duration) {
        T* action = new T();
        static_cast<ActionInterval*>(action)->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    // Time run so far; composite actions step their children and keep it themselves.
    float m_elapsed = 0.0f;
};

// An action that happens at once on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    virtual void execute() = 0;

private:
    bool m_done = false;
};

}  // namespace reef

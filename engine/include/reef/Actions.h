/*
 * Supplies the timed changes, instant steps and combinators that a node can run. Timed ones plug
 * into ActionInterval, which turns frame time into a progress for update, while instant ones put
 * their work into execute. Sequence, Spawn, Repeat and RepeatForever override step instead and
 * drive child actions they hold. The state of a run lives in the action object itself, so
 * startWithTarget has to come before the first step.
 */
#pragma once
// The concrete actions. Every create() returns an autoreleased action; an action instance
// runs on one target at a time.
#include <functional>
#include <vector>

#include "reef/Action.h"
#include "reef/Ref.h"
#include "reef/Types.h"

namespace reef {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    // create() gets no node, so anything that depends on the node's current position has to wait
    // until here.
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    Vec2 m_start, m_end, m_delta;
};

// Inherits update from MoveTo, which cannot see m_by; startWithTarget therefore has to express the
// offset through the inherited fields.
class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
private:
    Vec2 m_by;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    float m_startX = 1, m_startY = 1, m_endX = 1, m_endY = 1;
};

// As with MoveBy, the factors are private here and the inherited update works on ScaleTo's fields,
// so startWithTarget has to bridge the two.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
private:
    float m_factorX = 1, m_factorY = 1;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    float m_start = 0, m_end = 0, m_delta = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    float m_start = 0, m_delta = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    std::uint8_t m_from = 255, m_to = 255;
};

// Differs from FadeTo in create() only; starting and updating are inherited.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    Color3B m_from, m_to;
};

// Toggles visibility times times over the duration, and restores it at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // An action stopped early never gets the final update(1), so ending a blink midway needs its
    // own handling.
    void stop() override;
private:
    int m_times = 1;
    bool m_originalVisible = true;
};

// Target must be a ProgressTimer.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    float m_from = 0, m_to = 100;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    // Nothing to change: ActionInterval counts the time, and the delay is simply its duration
    // passing.
    void update(float) override {}
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    void execute() override;
private:
    // Held by value, so captured objects live as long as the action; raw pointers captured in it
    // are not retained and must stay valid until it has run.
    std::function<void()> m_function;
};

// Calls the function with the target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    void execute() override;
private:
    std::function<void(Node*)> m_function;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void execute() override;
};

// Removes the target from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    // The manager's entry still retains the target and is swept only after the pass, so the node
    // outlives its own removal during the step.
    void execute() override;
};

// Runs the actions one after the other.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        // Each argument must convert to FiniteTimeAction*, so a RepeatForever does not compile
        // here, and neither does a closing nullptr.
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float) override {}
    void stop() override;
private:
    // Children come from create() autoreleased; without these references they would be gone once
    // the pool is drained at the end of the frame.
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
    // Kept here because a child may be an instant action, and FiniteTimeAction has a duration but
    // no elapsed time.
    float m_currentElapsed = 0;
};

// Runs the actions side by side; done when the longest is.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float) override {}
    void stop() override;
private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    // With instant children only, the duration is 0, and elapsed time cannot tell a spawn that has
    // stepped from one just started.
    bool m_stepped = false;
};

// Runs the action times times.
class Repeat : public ActionInterval {
public:
    // times is unsigned: a negative argument would turn into a huge count.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float) override {}
    void stop() override;
private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned int m_times = 1;
    unsigned int m_done = 0;
    float m_innerElapsed = 0;
};

// Runs the action again and again; never done.
class RepeatForever : public Action {
public:
    // Takes an ActionInterval, so an instant action has to be wrapped, for example in a Sequence
    // with a DelayTime. Being a plain Action without a duration, the result cannot be put into a
    // Sequence, Spawn or Repeat; run it on the node by itself.
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
private:
    RefPtr<ActionInterval> m_inner;
    float m_innerElapsed = 0;
};

}  // namespace reef

/*
 * Implements the actions that change a node over time or at once, and the composites that run
 * other actions in order, side by side or repeatedly. Timed actions store their goal in create()
 * but read the node's present state in startWithTarget(), so that must come before the first step;
 * update() then maps the progress onto the node. Composites start, step and stop their children
 * themselves, and the sequential ones pass unused frame time along through stepChild(). Starting
 * an action again resets its run state, which repetition depends on.
 */
#include "reef/Actions.h"

#include <algorithm>
#include <cmath>

#include "FrameTime.h"
#include "reef/Node.h"

namespace reef {

namespace {

// Returns the end value itself from t = 1 on, because computing it from the difference can miss it
// by a rounding error.
float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }

// Rounds to the nearest whole value: halfway from 0 to 255 is 127.5 and gives 128, where a plain
// cast would cut it to 127.
std::uint8_t lerp(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(lerp(float(from), float(to), t)));
}

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// Steps a started child by dt. Returns what is left of dt once the child has finished (so
// the next one starts exactly where it ended), or a negative value while it still runs.
float stepChild(FiniteTimeAction& child, float& childElapsed, float dt) {
    child.step(dt);
    if (!child.isDone()) {
        childElapsed += dt;
        return -1.0f;
    }
    // Only the part of dt up to the child's end was used. With a duration of 0.5, 0.4 already run
    // and dt = 0.25, the child took 0.1 and 0.15 is left.
    float leftover = dt - (child.getDuration() - childElapsed);
    childElapsed = 0.0f;
    // isDone() accepts an end slightly short of the full duration, which can make the leftover a
    // tiny negative number. Raised to 0, it can't be mistaken for a child that still runs.
    return std::max(leftover, 0.0f);
}

// Null entries are dropped here, so the composites can use each stored child without a check. The
// RefPtrs keep the children alive as long as the composite holds them.
std::vector<RefPtr<FiniteTimeAction>> keepAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* action : actions)
        if (action) kept.emplace_back(action);
    return kept;
}

}  // namespace

// --- moves, scales, turns, fades ---------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* action = createWithDuration<MoveTo>(duration);
    action->m_end = position;
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_delta = m_end - m_start;
}

// Sets an absolute position worked out from the start, not a step from the current one, so errors
// don't add up over the frames. Two moves running on one node overwrite each other.
void MoveTo::update(float t) { m_target->setPosition(t >= 1.0f ? m_end : m_start + m_delta * t); }

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* action = createWithDuration<MoveBy>(duration);
    action->m_by = delta;
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    // Must come before MoveTo::startWithTarget(), which derives m_delta from m_end. As the end is
    // taken afresh at each start, repeated rounds add up.
    m_end = target->getPosition() + m_by;
    MoveTo::startWithTarget(target);
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* action = createWithDuration<ScaleTo>(duration);
    action->m_endX = scaleX;
    action->m_endY = scaleY;
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    m_target->setScaleX(lerp(m_startX, m_endX, t));
    m_target->setScaleY(lerp(m_startY, m_endY, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    ScaleBy* action = createWithDuration<ScaleBy>(duration);
    action->m_factorX = factorX;
    action->m_factorY = factorY;
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale that ScaleTo::startWithTarget() has just read, so the order is the
    // reverse of MoveBy's. A factor of 2 on a node at scale 1.5 ends at 3.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* action = createWithDuration<RotateTo>(duration);
    action->m_end = degrees;
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // The short way round.
    m_delta = std::fmod(m_end - m_start, 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20: the node turns through 360 to 370,
    // and the last update sets it to 10, the same heading.
    if (m_delta > 180.0f) m_delta -= 360.0f;
    if (m_delta < -180.0f) m_delta += 360.0f;
}

void RotateTo::update(float t) { m_target->setRotation(t >= 1.0f ? m_end : m_start + m_delta * t); }

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* action = createWithDuration<RotateBy>(duration);
    // Taken as given, without the shortening RotateTo does, so 720 makes two full turns.
    action->m_delta = degrees;
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) { m_target->setRotation(m_start + m_delta * (t >= 1.0f ? 1.0f : t)); }

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    FadeTo* action = createWithDuration<FadeTo>(duration);
    action->m_to = opacity;
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not in create(), so the fade continues from whatever opacity earlier
    // actions left.
    m_from = target->getOpacity();
}

void FadeTo::update(float t) { m_target->setOpacity(lerp(m_from, m_to, t)); }

FadeIn* FadeIn::create(float duration) {
    FadeIn* action = createWithDuration<FadeIn>(duration);
    action->m_to = 255;
    return action;
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* action = createWithDuration<FadeOut>(duration);
    action->m_to = 0;
    return action;
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    TintTo* action = createWithDuration<TintTo>(duration);
    action->m_to = color;
    return action;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    m_target->setColor({lerp(m_from.r, m_to.r, t), lerp(m_from.g, m_to.g, t), lerp(m_from.b, m_to.b, t)});
}

Blink* Blink::create(float duration, int times) {
    Blink* action = createWithDuration<Blink>(duration);
    // At least one blink, since update() divides by this number.
    action->m_times = std::max(times, 1);
    return action;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1.0f) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // Each blink is hidden in its first half and shown in its second. With two blinks a slice is
    // 0.5, so t = 0.1 hides the node and t = 0.3 shows it.
    float slice = 1.0f / float(m_times);
    m_target->setVisible(std::fmod(t, slice) > slice / 2.0f);
}

// Restores the visibility when the blink is cut short, so the node isn't left hidden. The target
// is null after a stop, which makes a second call harmless.
void Blink::stop() {
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) { return createWithDuration<DelayTime>(duration); }

// --- instant actions --------------------------------------------------------------------

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* action = new CallFunc();
    action->m_function = function;
    return autoreleased(action);
}

void CallFunc::execute() {
    if (m_function) m_function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    auto* action = new CallFuncN();
    action->m_function = function;
    return autoreleased(action);
}

void CallFuncN::execute() {
    if (m_function) m_function(m_target);
}

Show* Show::create() { return autoreleased(new Show()); }
void Show::execute() { m_target->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::execute() { m_target->setVisible(false); }

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
// The removal may stop this very action, so nothing here uses m_target after the call.
void RemoveSelf::execute() { m_target->removeFromParentAndCleanup(true); }

// --- composites -------------------------------------------------------------------------
// A child may stop its parent action (a function that stops the node's actions or removes
// the node): after each child step the parent checks that it still has a target.

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    sequence->m_actions = keepAll(actions);
    float total = 0.0f;
    for (const auto& action : sequence->m_actions) total += action->getDuration();
    sequence->initWithDuration(total);
    return autoreleased(sequence);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
    m_currentElapsed = 0.0f;
}

void Sequence::step(float dt) {
    m_elapsed += dt;
    float remaining = dt;
    while (m_current < m_actions.size()) {
        FiniteTimeAction& child = *m_actions[m_current];
        if (!m_currentStarted) {
            // Started only when its turn comes, so that it reads the node's state as the previous
            // children left it.
            child.startWithTarget(m_target);
            m_currentStarted = true;
            m_currentElapsed = 0.0f;
        }
        // Several children can finish in one step: with lengths of 0.1 and 0.5 and dt = 0.25, the
        // second starts at once and receives 0.15. An instant action behind a finished move
        // therefore runs in the same frame.
        remaining = stepChild(child, m_currentElapsed, remaining);
        if (!m_target || remaining < 0.0f) return;
        child.stop();
        m_currentStarted = false;
        ++m_current;
    }
}

// Goes by the children and not by elapsed time, so a last child of zero length still gets its
// step. An empty sequence is done from the start.
bool Sequence::isDone() const { return m_current >= m_actions.size(); }

void Sequence::stop() {
    // Only the current child can be running: earlier ones were stopped by step(), and later ones
    // haven't been started.
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    spawn->m_actions = keepAll(actions);
    float longest = 0.0f;
    // The children run side by side, so the longest one sets the duration.
    for (const auto& action : spawn->m_actions) longest = std::max(longest, action->getDuration());
    spawn->initWithDuration(longest);
    return autoreleased(spawn);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_stepped = false;
    for (auto& action : m_actions) action->startWithTarget(target);
}

void Spawn::step(float dt) {
    m_elapsed += dt;
    for (auto& action : m_actions) {
        // Every child gets its first step (a zero-length move still has to land).
        if (m_stepped && action->isDone()) continue;
        action->step(dt);
        if (!m_target) return;
        // Stopped as soon as it finishes, while its longer siblings go on; stop() below therefore
        // passes over finished children.
        if (action->isDone()) action->stop();
    }
    m_stepped = true;
}

bool Spawn::isDone() const {
    // Children of zero length count as done before they have run, so completion isn't considered
    // until one full pass was made. An empty spawn is done after its first step.
    if (!m_stepped) return false;
    return std::all_of(m_actions.begin(), m_actions.end(), [](const auto& a) { return a->isDone(); });
}

void Spawn::stop() {
    for (auto& action : m_actions)
        if (!action->isDone()) action->stop();
    ActionInterval::stop();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    auto* repeat = new Repeat();
    repeat->m_inner = action;
    repeat->m_times = times;
    repeat->initWithDuration(action->getDuration() * float(times));
    return autoreleased(repeat);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    m_innerElapsed = 0.0f;
    // With zero repeats the inner action is never started, and isDone() is true at once.
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::step(float dt) {
    m_elapsed += dt;
    float remaining = dt;
    while (m_done < m_times) {
        // The leftover flows into the next round, so the rounds don't drift with the frame rate.
        // An inner action of zero length gets through all its rounds in a single step.
        remaining = stepChild(*m_inner, m_innerElapsed, remaining);
        if (!m_target || remaining < 0.0f) return;
        m_inner->stop();
        if (++m_done < m_times) m_inner->startWithTarget(m_target);
    }
}

bool Repeat::isDone() const { return m_done >= m_times; }

void Repeat::stop() {
    // After the last round step() has already stopped the inner action, and it must not be stopped
    // again.
    if (m_done < m_times) m_inner->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* repeat = new RepeatForever();
    repeat->m_inner = action;
    return autoreleased(repeat);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_innerElapsed = 0.0f;
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    float remaining = dt;
    for (;;) {
        // One long frame can cover several rounds: with rounds of 0.3 and dt = 1.0, three finish
        // and the fourth begins with about 0.1.
        remaining = stepChild(*m_inner, m_innerElapsed, remaining);
        if (!m_target || remaining < 0.0f) return;
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // A round that takes no time runs once a frame, not for ever within one.
        if (m_inner->getDuration() <= FRAME_TIME_EPSILON) return;
    }
}

void RepeatForever::stop() {
    // A new round is started as soon as one ends, so between steps the inner action is always a
    // started one and needs stopping.
    m_inner->stop();
    Action::stop();
}

}  // namespace reef

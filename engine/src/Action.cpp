/*
 * Keeps the time and the target of a running action: timed actions turn elapsed seconds into a
 * progress for update(), instant ones execute once per start.
 */
#include "reef/Action.h"

#include "FrameTime.h"

namespace reef {

void Action::startWithTarget(Node* target) { m_target = target; }

void Action::stop() { m_target = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    m_duration = duration > 0.0f ? duration : 0.0f;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0f;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    // Progress is exactly 1 on the last step, and a zero duration counts as done before it could
    // be a divisor.
    update(isDone() ? 1.0f : m_elapsed / m_duration);
}

bool ActionInterval::isDone() const { return m_elapsed >= m_duration - FRAME_TIME_EPSILON; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    if (m_done) return;
    m_done = true;  // first: the function may stop this very action
    execute();
}

}  // namespace reef

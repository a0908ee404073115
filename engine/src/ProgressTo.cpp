// Kept apart from the other actions: only programs that show progress timers link it.
#include "reef/Actions.h"
#include "reef/ProgressTimer.h"

namespace reef {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    ProgressTo* action = createWithDuration<ProgressTo>(duration);
    action->m_to = percentage;
    return action;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    m_from = timer ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target))
        timer->setPercentage(t >= 1.0f ? m_to : m_from + (m_to - m_from) * t);
}

}  // namespace reef

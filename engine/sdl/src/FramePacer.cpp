#include "reef/FramePacer.h"

namespace reef {

namespace {
// A refresh up to this part of a step before the step is due runs it.
constexpr double kEarlyPart = 0.25;
}  // namespace

int FramePacer::stepsDue(double now, double interval) {
    if (!m_started || now - m_nextStepAt > kMaxStepsBehind * interval) {
        m_started = true;
        m_nextStepAt = now;
    }
    int steps = 0;
    while (now >= m_nextStepAt - interval * kEarlyPart) {
        ++steps;
        m_nextStepAt += interval;
    }
    return steps;
}

}  // namespace reef

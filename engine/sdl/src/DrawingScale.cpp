#include "reef/DrawingScale.h"

#include <algorithm>

namespace reef {

DrawingScale::DrawingScale(double screenPixelRatio)
    : m_scale(std::clamp(screenPixelRatio, kLowest, kHighest)) {}

bool DrawingScale::recordFrame(double intervalMs) {
    if (intervalMs >= kStallMs) return false;
    if (intervalMs > kSlowFrameMs) ++m_slowFrames;
    // Judged over whole windows, so that a new scale shows in the frames judged after it.
    if (++m_framesJudged < kFramesJudged) return false;
    const bool slow = m_slowFrames > kSlowFramesAllowed;
    m_framesJudged = 0;
    m_slowFrames = 0;
    if (!slow || m_scale <= kLowest) return false;
    m_scale = std::max(kLowest, m_scale - kStep);
    return true;
}

}  // namespace reef

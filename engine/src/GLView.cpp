/*
 * Fits a layout in design points into a window in pixels. A change of window size, design size,
 * policy or minimum width ends in updateScale(), which derives the two scales and the viewport
 * offset; the size getters and conversions only read those. pixelToView() keeps y counted from the
 * top, while designToPixel() flips it.
 */
#include "reef/GLView.h"

#include <algorithm>
#include <cmath>

#include "reef/Director.h"

namespace reef {

GLView* GLView::create(const std::string& name, const Size& frameSize) {
    return makeAutoreleased<GLView>(name, frameSize);
}

bool GLView::init(const std::string& name, const Size& frameSize) {
    m_name = name;
    m_frameSize = frameSize;
    // With the design size equal to a non-empty window, byWidth and byHeight both start at 1.
    m_designSize = frameSize;
    updateScale();
    return true;
}

// A minimised window reports no pixels: the last layout stays as it was.
void GLView::setFrameSize(const Size& pixels) {
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return;
    m_frameSize = pixels;
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) return;
    m_designSize = Size(width, height);
    m_policy = policy;
    updateScale();
}

void GLView::setMinimumVisibleWidth(float width) {
    m_minimumVisibleWidth = std::max(0.0f, width);
    updateScale();
}

// Every pixel moves (and a resized window's surface starts blank): the next frame draws.
void GLView::updateScale() {
    Director::getInstance()->invalidateFrame();
    // Cleared first because FIXED_WIDTH and EXACT_FIT set no offset: one left over from SHOW_ALL
    // would shift them.
    m_viewPortOffset = Vec2();
    if (m_frameSize.width <= 0.0f || m_frameSize.height <= 0.0f) {
        m_scaleX = m_scaleY = 1.0f;  // a minimised window: keep the last layout sane
        return;
    }
    float byWidth = m_frameSize.width / m_designSize.width;
    float byHeight = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
        case ResolutionPolicy::FIXED_HEIGHT:
            m_scaleX = m_scaleY = byHeight;
            // Too narrow a window shrinks the layout until the minimum width fits. Design 480x320,
            // minimum 480, window 640x640: byHeight is 2 and shows 320 points, so the scale drops
            // to 640 / 480 = 1.33 and the offset is floor((640 - 426.7) / 2) = 106.
            if (m_frameSize.width / byHeight < m_minimumVisibleWidth) {
                m_scaleX = m_scaleY = m_frameSize.width / m_minimumVisibleWidth;
                // On a whole pixel, so that no row at a band's edge is drawn half.
                m_viewPortOffset = Vec2(0.0f, std::floor((m_frameSize.height - m_designSize.height * m_scaleY) / 2.0f));
            }
            break;
        case ResolutionPolicy::FIXED_WIDTH: m_scaleX = m_scaleY = byWidth; break;
        case ResolutionPolicy::EXACT_FIT:
            m_scaleX = byWidth;
            m_scaleY = byHeight;
            break;
        case ResolutionPolicy::SHOW_ALL:
            // The smaller scale fits both ways: 480x320 in 1000x600 takes 1.875, filling 900x600
            // with a band of 50 at each side.
            m_scaleX = m_scaleY = std::min(byWidth, byHeight);
            m_viewPortOffset = Vec2((m_frameSize.width - m_designSize.width * m_scaleX) / 2.0f,
                                    (m_frameSize.height - m_designSize.height * m_scaleY) / 2.0f);
            break;
    }
}

Vec2 GLView::getVisibleOrigin() const { return Vec2(); }

Size GLView::getVisibleSize() const {
    switch (m_policy) {
        case ResolutionPolicy::FIXED_HEIGHT:
            // At the minimum-width scale the division may round to just under the minimum; max
            // holds it there.
            return Size(std::max(m_frameSize.width / m_scaleX, m_minimumVisibleWidth), m_designSize.height);
        case ResolutionPolicy::FIXED_WIDTH: return Size(m_designSize.width, m_frameSize.height / m_scaleY);
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::SHOW_ALL: break;
    }
    return m_designSize;
}

// Bands of less than a pixel (offsets round down) still leave pixels outside the layout.
bool GLView::isLetterboxed() const {
    const Rect viewport = getViewportInPixels();
    return viewport.size.width < m_frameSize.width - 0.5f || viewport.size.height < m_frameSize.height - 0.5f;
}

Rect GLView::getViewportInPixels() const {
    Size visible = getVisibleSize();
    return Rect(m_viewPortOffset, Size(visible.width * m_scaleX, visible.height * m_scaleY));
}

Vec2 GLView::pixelToView(const Vec2& pixel) const {
    return Vec2((pixel.x - m_viewPortOffset.x) / m_scaleX, (pixel.y - m_viewPortOffset.y) / m_scaleY);
}

Vec2 GLView::designToPixel(const Vec2& design) const {
    // Design y counts up from the bottom: with 320 visible points, scale 2 and no offset, y = 0
    // lands on pixel 640.
    float visibleHeight = getVisibleSize().height;
    return Vec2(design.x * m_scaleX + m_viewPortOffset.x, (visibleHeight - design.y) * m_scaleY + m_viewPortOffset.y);
}

}  // namespace reef

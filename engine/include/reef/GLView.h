#pragma once
// The view: the window (or headless surface) size in pixels and the design resolution
// mapped onto it. With the fixed-height policy the design height fills the window height and
// the visible width follows the window's aspect ratio, down to a minimum width: a narrower
// window shows that width whole, centred, with black bands above and below.
#include <functional>
#include <string>

#include "reef/Ref.h"
#include "reef/Types.h"

namespace reef {

enum class ResolutionPolicy { FIXED_HEIGHT, FIXED_WIDTH, SHOW_ALL, EXACT_FIT };

class GLView : public Ref {
public:
    // A view with the given name (the window title) and frame size in pixels.
    // The design resolution is the frame's own size until one is set.
    static GLView* create(const std::string& name, const Size& frameSize);
    bool init(const std::string& name, const Size& frameSize);

    const std::string& getViewName() const { return m_name; }
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    // The narrowest visible width (design units) of the fixed-height policy; 0 = none.
    void setMinimumVisibleWidth(float width);
    float getMinimumVisibleWidth() const { return m_minimumVisibleWidth; }
    // The window pixels the design space is drawn into (all of them unless letterboxed).
    Rect getViewportInPixels() const;
    bool isLetterboxed() const;

    // Visible part of the design space (origin bottom left).
    Vec2 getVisibleOrigin() const;
    Size getVisibleSize() const;
    // Pixels per design unit.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Window pixel (origin top left) -> view coordinates (design units, origin top left).
    Vec2 pixelToView(const Vec2& pixel) const;
    // Design point -> window pixel (origin top left).
    Vec2 designToPixel(const Vec2& design) const;

    // The screen takes fingers (a phone, a touch screen, or a finger was seen): screens then
    // show what a finger needs, such as a pause button in place of a pause key.
    void setTouchScreen(bool touch) { m_touchScreen = touch; }
    bool hasTouchScreen() const { return m_touchScreen; }

    // Asks for the window to fill the screen (or not): the run loop that made the window
    // answers (a desktop window switches, a page asks its browser); without one nothing happens.
    void requestFullScreen(bool on) const {
        if (m_fullScreenAnswer) m_fullScreenAnswer(on);
    }
    void setFullScreenAnswer(std::function<void(bool)> answer) { m_fullScreenAnswer = std::move(answer); }
    // The player switched full screen outside the game (F11): the game may keep the choice.
    void setFullScreenListener(std::function<void(bool)> listener) { m_fullScreenListener = std::move(listener); }
    void fullScreenSwitched(bool on) const {
        if (m_fullScreenListener) m_fullScreenListener(on);
    }

private:
    void updateScale();

    std::string m_name;
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::FIXED_HEIGHT;
    float m_minimumVisibleWidth = 0.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    Vec2 m_viewPortOffset;  // pixels of letterboxing (SHOW_ALL, a narrow FIXED_HEIGHT window)
    std::function<void(bool)> m_fullScreenAnswer;
    std::function<void(bool)> m_fullScreenListener;
    bool m_touchScreen = false;
};

}  // namespace reef

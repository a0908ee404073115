/*
 * Translates SDL events into dispatcher calls, with mouse and fingers sharing one touch interface.
 * Each event is routed by type, its position is turned into window pixels and then view
 * coordinates, and the touch state decides whether it is passed on. That state, the mouse flag and
 * the finger map, makes sure that moves and ends go out only for touches that began here and have
 * not ended or been cancelled since.
 */
#include "backend/SdlInput.h"

#include <algorithm>

#include "reef/EventDispatcher.h"
#include "reef/GLView.h"

namespace reef {

namespace {

// Mouse events come in window points, which differ from pixels on high-density screens.
Vec2 mouseToView(int x, int y, SDL_Window* window, const GLView& view) {
    // With a window 800 points wide and 1600 pixels wide, perPointX is 2 and a click at x = 100
    // becomes pixel 200. A zero size falls back to a factor of 1 instead of dividing by zero.
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    Size pixels = SdlInput::windowPixelSize(window);
    float perPointX = pointsWide > 0 ? pixels.width / float(pointsWide) : 1.0f;
    float perPointY = pointsHigh > 0 ? pixels.height / float(pointsHigh) : 1.0f;
    return view.pixelToView(Vec2(float(x) * perPointX, float(y) * perPointY));
}

// Finger positions come normalised to the window, 0 to 1.
Vec2 fingerToView(float x, float y, SDL_Window* window, const GLView& view) {
    Size pixels = SdlInput::windowPixelSize(window);
    return view.pixelToView(Vec2(x * pixels.width, y * pixels.height));
}

}  // namespace

// True means the event type belongs to input, not that something was dispatched: right clicks,
// repeated keys and unknown keys return true as well.
bool SdlInput::handle(const SDL_Event& event, SDL_Window* window, const GLView& view, EventDispatcher& dispatcher) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button, window, view, dispatcher);
        return true;
    case SDL_MOUSEMOTION:
        // Mouse events that SDL makes up from a finger would count that finger twice.
        if (m_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
            dispatcher.dispatchTouchMoved(kMouseTouchId, mouseToView(event.motion.x, event.motion.y, window, view));
        return true;
    case SDL_MOUSEWHEEL: {
        // preciseY already follows the system's natural-scrolling choice.
        if (event.wheel.preciseY != 0)
            dispatcher.dispatchMouseScroll(mouseToView(event.wheel.mouseX, event.wheel.mouseY, window, view),
                                           event.wheel.preciseY);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger, window, view, dispatcher);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode key = keyCodeFor(event.key.keysym.sym);
        // Held keys repeat in SDL; the game wants one press and one release.
        if (key == KeyCode::KEY_NONE || event.key.repeat) return true;
        if (event.type == SDL_KEYDOWN) dispatcher.dispatchKeyPressed(key);
        else dispatcher.dispatchKeyReleased(key);
        return true;
    }
    default:
        return false;
    }
}

void SdlInput::handleMouseButton(const SDL_MouseButtonEvent& button, SDL_Window* window, const GLView& view,
                                 EventDispatcher& dispatcher) {
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    Vec2 location = mouseToView(button.x, button.y, window, view);
    // A second press while down, or a release with no press (after cancelAll, for instance),
    // matches neither branch and is dropped. The flag changes before the dispatch, so code that
    // runs inside it already sees the new state.
    if (button.type == SDL_MOUSEBUTTONDOWN && !m_mouseDown) {
        m_mouseDown = true;
        dispatcher.dispatchTouchBegan(kMouseTouchId, location);
    } else if (button.type == SDL_MOUSEBUTTONUP && m_mouseDown) {
        m_mouseDown = false;
        dispatcher.dispatchTouchEnded(kMouseTouchId, location);
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& finger, SDL_Window* window, const GLView& view,
                            EventDispatcher& dispatcher) {
    Vec2 location = fingerToView(finger.x, finger.y, window, view);
    auto known = m_fingers.find(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        // A repeated down for a known finger is ignored. idForFinger runs as an argument, so the
        // finger is in the map before the dispatcher hears of it.
        if (known == m_fingers.end()) dispatcher.dispatchTouchBegan(idForFinger(finger.fingerId), location);
    } else if (known != m_fingers.end() && finger.type == SDL_FINGERMOTION) {
        dispatcher.dispatchTouchMoved(known->second, location);
    } else if (known != m_fingers.end()) {
        // Erasing invalidates the iterator, so the id is copied out first.
        int id = known->second;
        m_fingers.erase(known);
        dispatcher.dispatchTouchEnded(id, location);
    }
}

// Picks the id and also records it for the finger. With ids 1 and 2 down, lifting the first frees
// 1, and the next finger gets 1 rather than 3.
int SdlInput::idForFinger(SDL_FingerID finger) {
    auto taken = [this](int id) {
        return std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& entry) { return entry.second == id; });
    };
    int id = kMouseTouchId + 1;
    while (taken(id)) ++id;
    m_fingers[finger] = id;
    return id;
}

// Once the state is cleared, later moves and releases of these touches are ignored; each needs a
// new press to begin again.
void SdlInput::cancelAll(EventDispatcher& dispatcher) {
    if (m_mouseDown) dispatcher.dispatchTouchCancelled(kMouseTouchId);
    m_mouseDown = false;
    for (const auto& entry : m_fingers) dispatcher.dispatchTouchCancelled(entry.second);
    m_fingers.clear();
}

// Pixels rather than points, because pixelToView expects pixels; mouse and finger conversions both
// rely on this.
Size SdlInput::windowPixelSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return Size(float(width), float(height));
}

KeyCode SdlInput::keyCodeFor(SDL_Keycode key) {
    // SDL's letter codes are consecutive, and KeyCode must keep its letters consecutive too:
    // SDLK_c is 2 past SDLK_a, so it maps to KEY_A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + static_cast<int>(key - SDLK_a));
    switch (key) {
    // Escape and the system back button give the same key, so the game handles only one.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::KEY_BACK;
    case SDLK_LEFT: return KeyCode::KEY_LEFT_ARROW;
    case SDLK_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
    case SDLK_UP: return KeyCode::KEY_UP_ARROW;
    case SDLK_DOWN: return KeyCode::KEY_DOWN_ARROW;
    case SDLK_SPACE: return KeyCode::KEY_SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
    default: return KeyCode::KEY_NONE;
    }
}

}  // namespace reef

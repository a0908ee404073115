/*
 * Turns SDL events into touches, scrolls, key presses and stick tilts for the EventDispatcher.
 * handle() sorts events by type, and positions become window pixels before the view converts them.
 * The object remembers the mouse button, the fingers, the controller buttons and the sticks, so a
 * press it already knows is not sent twice and a release without its press is dropped; keyboard
 * keys are not remembered. cancelAll() lets go of everything remembered, while closeControllers()
 * only closes the handles.
 */
#include "reef/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "reef/EventDispatcher.h"
#include "reef/GLView.h"

namespace reef {

namespace {

// Mouse events come in window points, which differ from pixels on high-density screens.
Vec2 mouseToView(int x, int y, SDL_Window* window, const GLView& view) {
    // A window 800 points and 1600 pixels wide gives 2 pixels per point, so x = 100 becomes pixel
    // 200. A size of 0 falls back to a factor of 1 instead of dividing by it.
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    Size pixels = SdlInput::windowPixelSize(window);
    float perPointX = pointsWide > 0 ? pixels.width / float(pointsWide) : 1.0f;
    float perPointY = pointsHigh > 0 ? pixels.height / float(pointsHigh) : 1.0f;
    return view.pixelToView(Vec2(float(x) * perPointX, float(y) * perPointY));
}

// A stick at rest reads up to about a fifth of its travel; beyond it the tilt starts from 0.
constexpr float kStickDeadZone = 0.2f;

// Finger positions come normalised to the window, 0 to 1.
Vec2 fingerToView(float x, float y, SDL_Window* window, const GLView& view) {
    // The fractions scale straight to pixels, with no step through points: 0.5 across 1600 pixels
    // is pixel 800.
    Size pixels = SdlInput::windowPixelSize(window);
    return view.pixelToView(Vec2(x * pixels.width, y * pixels.height));
}

}  // namespace

// The result says whether the event is of a type handled here, not whether anything was
// dispatched: a mouse move with no button down still returns true.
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
        // The keyboard map is applied before the Shift test, so Shift turns whichever key is heard
        // as Tab into back-tab.
        KeyCode key = dispatcher.getKeyboardMap().heardAs(keyCodeFor(event.key.keysym.sym));
        if (key == KeyCode::KEY_TAB && (event.key.keysym.mod & KMOD_SHIFT)) key = KeyCode::KEY_BACK_TAB;
        // Held keys repeat in SDL; the game wants one press and one release.
        if (key == KeyCode::KEY_NONE || event.key.repeat) return true;
        if (event.type == SDL_KEYDOWN) dispatcher.dispatchKeyPressed(key);
        else dispatcher.dispatchKeyReleased(key);
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        handleControllerDevice(event.cdevice, dispatcher);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        handleControllerButton(event.cbutton, dispatcher);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        handleControllerAxis(event.caxis, dispatcher);
        return true;
    default:
        return false;
    }
}

void SdlInput::closeControllers() {
    for (const auto& entry : m_controllers) SDL_GameControllerClose(entry.second);
    m_controllers.clear();
}

// Added carries the device index, removed the instance id. A controller pulled out lets go of
// what it held.
void SdlInput::handleControllerDevice(const SDL_ControllerDeviceEvent& device, EventDispatcher& dispatcher) {
    if (device.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* controller = SDL_GameControllerOpen(device.which)) {
            // Later events name the controller by its instance id, so the map is keyed by that and
            // not by the device index.
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // SDL counts the opens of one controller, so this close only gives back the extra one.
            if (m_controllers.count(id)) SDL_GameControllerClose(controller);  // already open
            else m_controllers[id] = controller;
        }
        return;
    }
    auto known = m_controllers.find(device.which);
    if (known == m_controllers.end()) return;
    releaseButtonsOf(device.which, dispatcher);
    m_sticks.erase(device.which);
    // All controllers share one tilt, so it returns to the centre whichever stick set it. Another
    // stick still tilted counts again from its next axis event.
    moveStick(Vec2(), dispatcher);
    SDL_GameControllerClose(known->second);
    m_controllers.erase(known);
}

void SdlInput::handleControllerButton(const SDL_ControllerButtonEvent& button, EventDispatcher& dispatcher) {
    KeyCode key = keyCodeForButton(button.button);
    if (key == KeyCode::KEY_NONE) return;
    // What is held is the controller and the key, not the button. B and Back give the same key, so
    // with both down one press is sent, and the first to come up sends the release.
    auto held = std::make_pair(button.which, key);
    if (button.type == SDL_CONTROLLERBUTTONDOWN) {
        if (m_buttonsDown.insert(held).second) dispatcher.dispatchKeyPressed(key);
    } else if (m_buttonsDown.erase(held)) {
        dispatcher.dispatchKeyReleased(key);
    }
}

void SdlInput::handleControllerAxis(const SDL_ControllerAxisEvent& axis, EventDispatcher& dispatcher) {
    if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // SDL reports one axis at a time, so the last value of each is kept per controller and the
    // tilt is worked out from the pair. A new entry starts at 0, 0.
    std::pair<Sint16, Sint16>& stick = m_sticks[axis.which];
    (axis.axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.first : stick.second) = axis.value;
    moveStick(tiltOf(stick.first, stick.second), dispatcher);
}

void SdlInput::releaseButtonsOf(SDL_JoystickID controller, EventDispatcher& dispatcher) {
    for (auto it = m_buttonsDown.begin(); it != m_buttonsDown.end();) {
        if (it->first != controller) {
            ++it;
            continue;
        }
        // Copied out first, because erasing destroys the pair that holds it.
        KeyCode key = it->second;
        it = m_buttonsDown.erase(it);
        dispatcher.dispatchKeyReleased(key);
    }
}

void SdlInput::moveStick(const Vec2& tilt, EventDispatcher& dispatcher) {
    // Small movements inside the dead zone all give a zero tilt, so they stop here.
    if (tilt == m_tilt) return;
    m_tilt = tilt;
    dispatcher.dispatchStickMoved(tilt);
}

// Gives a tilt of length 0 to 1 with up positive, the reverse of SDL's y axis. The clamp is for
// -32768, which would come out just below -1. The dead zone is round, and the travel beyond it is
// stretched to the full range: x = 19660, y = 0 has length about 0.6 and gives (0.6 - 0.2) / 0.8 =
// 0.5. A centred stick returns early, before the division by its length.
Vec2 SdlInput::tiltOf(Sint16 x, Sint16 y) {
    Vec2 raw(std::max(-1.0f, float(x) / 32767.0f), -std::max(-1.0f, float(y) / 32767.0f));
    float length = std::min(1.0f, raw.length());
    if (length <= kStickDeadZone) return Vec2();
    return raw * ((length - kStickDeadZone) / (1.0f - kStickDeadZone) / raw.length());
}

// Buttons that are not listed give KEY_NONE, which handleControllerButton drops.
KeyCode SdlInput::keyCodeForButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::KEY_LEFT_ARROW;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::KEY_UP_ARROW;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::KEY_DOWN_ARROW;
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::KEY_ENTER;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::KEY_BACK;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::KEY_PAUSE;
    default: return KeyCode::KEY_NONE;
    }
}

void SdlInput::handleMouseButton(const SDL_MouseButtonEvent& button, SDL_Window* window, const GLView& view,
                                 EventDispatcher& dispatcher) {
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    Vec2 location = mouseToView(button.x, button.y, window, view);
    // The flag pairs each begin with one end: a release that follows cancelAll() finds it cleared
    // and sends nothing.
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
        // idForFinger also records the finger, which is what lets its later moves and its lift
        // through.
        if (known == m_fingers.end()) dispatcher.dispatchTouchBegan(idForFinger(finger.fingerId), location);
    } else if (known != m_fingers.end() && finger.type == SDL_FINGERMOTION) {
        dispatcher.dispatchTouchMoved(known->second, location);
    } else if (known != m_fingers.end()) {
        // The id is saved before the erase makes the iterator invalid.
        int id = known->second;
        m_fingers.erase(known);
        dispatcher.dispatchTouchEnded(id, location);
    }
}

// Takes the lowest free id above the mouse's, so ids are used again once fingers lift: with
// offsets 1 and 3 taken, the next finger gets 2.
int SdlInput::idForFinger(SDL_FingerID finger) {
    auto taken = [this](int id) {
        return std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& entry) { return entry.second == id; });
    };
    int id = kMouseTouchId + 1;
    while (taken(id)) ++id;
    m_fingers[finger] = id;
    return id;
}

// Touches end as cancelled, but controller buttons get ordinary releases. A finger still on the
// screen is forgotten, so its later moves and lift are ignored until it goes down anew.
void SdlInput::cancelAll(EventDispatcher& dispatcher) {
    if (m_mouseDown) dispatcher.dispatchTouchCancelled(kMouseTouchId);
    m_mouseDown = false;
    for (const auto& entry : m_fingers) dispatcher.dispatchTouchCancelled(entry.second);
    m_fingers.clear();
    while (!m_buttonsDown.empty()) releaseButtonsOf(m_buttonsDown.begin()->first, dispatcher);
    m_sticks.clear();
    moveStick(Vec2(), dispatcher);
}

Size SdlInput::windowPixelSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return Size(float(width), float(height));
}

// Letters and digits are mapped by their distance from the first, so KeyCode must keep KEY_A to
// KEY_Z and KEY_0 to KEY_9 consecutive: SDLK_c becomes KEY_A + 2. Keys without a match give
// KEY_NONE.
KeyCode SdlInput::keyCodeFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + static_cast<int>(key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + static_cast<int>(key - SDLK_0));
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::KEY_BACK;
    case SDLK_LEFT: return KeyCode::KEY_LEFT_ARROW;
    case SDLK_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
    case SDLK_UP: return KeyCode::KEY_UP_ARROW;
    case SDLK_DOWN: return KeyCode::KEY_DOWN_ARROW;
    case SDLK_SPACE: return KeyCode::KEY_SPACE;
    case SDLK_TAB: return KeyCode::KEY_TAB;
    case SDLK_PAUSE: return KeyCode::KEY_PAUSE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
    default: return KeyCode::KEY_NONE;
    }
}

}  // namespace reef

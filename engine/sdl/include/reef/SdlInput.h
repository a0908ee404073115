#pragma once
// Turns SDL's mouse, finger, key and game-controller events into the engine's touches, keys
// and stick. The mouse's left button is finger 0; each SDL finger gets the lowest free id from
// 1 while it is down. Positions are converted from window pixels to view coordinates with the
// current view. Controllers are opened as they are plugged in: the D-pad gives the arrow
// keys, A Enter, B and Back the back key, Start the pause key; the left stick is the stick.
#include <SDL.h>

#include <map>
#include <set>
#include <utility>

#include "reef/Event.h"

namespace reef {

class EventDispatcher;
class GLView;

class SdlInput {
public:
    // Handles the event if it is input; false when it is something else.
    bool handle(const SDL_Event& event, SDL_Window* window, const GLView& view, EventDispatcher& dispatcher);
    // Ends every touch that is down as cancelled (the window lost focus mid-drag), lets go of
    // the controllers' buttons and centres the stick.
    void cancelAll(EventDispatcher& dispatcher);
    SdlInput() = default;
    ~SdlInput() { closeControllers(); }
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Closes the controllers that are open (before SDL quits).
    void closeControllers();

    // The engine's key for a controller button, or KEY_NONE for buttons the game leaves alone.
    static KeyCode keyCodeForButton(Uint8 button);
    // A stick's two axes (SDL's -32768..32767, y down) as a tilt: y up, length 0 to 1, and 0
    // within the dead zone that a stick at rest drifts in.
    static Vec2 tiltOf(Sint16 x, Sint16 y);

    // The engine's key for an SDL key, or KEY_NONE for keys the game does not know.
    static KeyCode keyCodeFor(SDL_Keycode key);
    // The window's drawable size in pixels (the view's frame size).
    static Size windowPixelSize(SDL_Window* window);

private:
    void handleMouseButton(const SDL_MouseButtonEvent& button, SDL_Window* window, const GLView& view,
                           EventDispatcher& dispatcher);
    void handleFinger(const SDL_TouchFingerEvent& finger, SDL_Window* window, const GLView& view,
                      EventDispatcher& dispatcher);
    int idForFinger(SDL_FingerID finger);
    void handleControllerDevice(const SDL_ControllerDeviceEvent& device, EventDispatcher& dispatcher);
    void handleControllerButton(const SDL_ControllerButtonEvent& button, EventDispatcher& dispatcher);
    void handleControllerAxis(const SDL_ControllerAxisEvent& axis, EventDispatcher& dispatcher);
    void releaseButtonsOf(SDL_JoystickID controller, EventDispatcher& dispatcher);
    void moveStick(const Vec2& tilt, EventDispatcher& dispatcher);

    static constexpr int kMouseTouchId = 0;
    bool m_mouseDown = false;
    std::map<SDL_FingerID, int> m_fingers;
    std::map<SDL_JoystickID, SDL_GameController*> m_controllers;
    std::set<std::pair<SDL_JoystickID, KeyCode>> m_buttonsDown;  // a release only follows a press
    std::map<SDL_JoystickID, std::pair<Sint16, Sint16>> m_sticks;  // left stick axes
    Vec2 m_tilt;  // the last tilt sent
};

}  // namespace reef

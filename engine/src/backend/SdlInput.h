#pragma once
// Turns SDL's mouse, finger and key events into the engine's touches and keys. The mouse's
// left button is finger 0; each SDL finger gets the lowest free id from 1 while it is down.
// Positions are converted from window pixels to view coordinates with the current view.
#include <SDL.h>

#include <map>

#include "reef/Event.h"

namespace reef {

class EventDispatcher;
class GLView;

class SdlInput {
public:
    // Handles the event if it is input; false when it is something else.
    bool handle(const SDL_Event& event, SDL_Window* window, const GLView& view, EventDispatcher& dispatcher);
    // Ends every touch that is down as cancelled (the window lost focus mid-drag).
    void cancelAll(EventDispatcher& dispatcher);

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

    static constexpr int kMouseTouchId = 0;
    bool m_mouseDown = false;
    std::map<SDL_FingerID, int> m_fingers;
};

}  // namespace reef

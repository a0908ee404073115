#pragma once
// Keys typed on the keyboard as the desktop and the browser deliver them: pushed onto SDL's own
// event queue and handed through the engine's input (and so through the player's key map) to
// the listeners. SDL's event system is started for the object's life.
#include <SDL.h>

#include "reef/SdlInput.h"

class SdlKeyboard {
public:
    SdlKeyboard();
    ~SdlKeyboard();
    SdlKeyboard(const SdlKeyboard&) = delete;
    SdlKeyboard& operator=(const SdlKeyboard&) = delete;

    void press(SDL_Keycode key) { push(key, true); }
    void release(SDL_Keycode key) { push(key, false); }
    void type(SDL_Keycode key) {
        press(key);
        release(key);
    }

private:
    void push(SDL_Keycode key, bool down);

    reef::SdlInput m_input;
};

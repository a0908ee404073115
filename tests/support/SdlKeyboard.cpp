/*
 * Sends a key event through SDL's queue and hands it to the engine's input before push returns, so
 * no frame has to be stepped for delivery.
 */
#include "support/SdlKeyboard.h"

#include <gtest/gtest.h>

#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"

SdlKeyboard::SdlKeyboard() {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Events left in the process-wide queue would otherwise be handled along with the first key.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SdlKeyboard::~SdlKeyboard() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void SdlKeyboard::push(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    reef::Director* director = reef::Director::getInstance();
    SDL_Event queued;
    while (SDL_PollEvent(&queued))
        m_input.handle(queued, nullptr, *director->getOpenGLView(), *director->getEventDispatcher());
}

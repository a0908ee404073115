#include "WindowCanvas.h"

namespace reef {

WindowCanvas::WindowCanvas(SDL_Window* window) : m_window(window), m_windowId(SDL_GetWindowID(window)) {
    // A watch runs as the event is queued, in the same call where SDL frees the old surface.
    SDL_AddEventWatch(&WindowCanvas::watchEvents, this);
}

WindowCanvas::~WindowCanvas() { SDL_DelEventWatch(&WindowCanvas::watchEvents, this); }

SDL_Surface* WindowCanvas::surface() { return SDL_GetWindowSurface(m_window); }

void WindowCanvas::present() {
    // Fails only when the window was resized since the frame began: the next frame shows it.
    SDL_UpdateWindowSurface(m_window);
}

int WindowCanvas::watchEvents(void* canvas, SDL_Event* event) {
    auto* self = static_cast<WindowCanvas*>(canvas);
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        event->window.windowID == self->m_windowId)
        ++self->m_generation;
    return 0;
}

}  // namespace reef

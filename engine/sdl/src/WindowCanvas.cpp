#include "WindowCanvas.h"

namespace reef {

WindowCanvas::WindowCanvas(SDL_Window* window) : m_window(window), m_windowId(SDL_GetWindowID(window)) {
    // A watch runs as the event is queued, in the same call where SDL frees the old surface.
    SDL_AddEventWatch(&WindowCanvas::watchEvents, this);
}

WindowCanvas::~WindowCanvas() { SDL_DelEventWatch(&WindowCanvas::watchEvents, this); }

SDL_Surface* WindowCanvas::surface() { return SDL_GetWindowSurface(m_window); }

void WindowCanvas::present(const SDL_Rect* rects, int count) {
    // Fails only when the window was resized since the frame began: the next frame shows it.
    if (count > 0) SDL_UpdateWindowSurfaceRects(m_window, rects, count);
}

bool WindowCanvas::takeUncovered() {
    const bool uncovered = m_uncovered;
    m_uncovered = false;
    return uncovered;
}

int WindowCanvas::watchEvents(void* canvas, SDL_Event* event) {
    auto* self = static_cast<WindowCanvas*>(canvas);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != self->m_windowId) return 0;
    if (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ++self->m_generation;
    if (event->window.event == SDL_WINDOWEVENT_EXPOSED) self->m_uncovered = true;
    return 0;
}

}  // namespace reef

#pragma once
// Where the software renderer draws: the window's own framebuffer surface, shown with
// SDL_UpdateWindowSurface. Drawing there directly (rather than through a renderer SDL keeps
// for the window) lets the engine copy its pre-scaled pictures onto the frame itself, with
// SDL's run-length blits that skip transparent pixels. SDL frees that surface whenever the
// window changes size, while events are pumped; the canvas counts the surfaces, and whoever
// drew on an older one must not touch it again.
#include <SDL.h>

namespace reef {

class WindowCanvas {
public:
    explicit WindowCanvas(SDL_Window* window);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // The window's surface as it is now; nullptr when SDL cannot give one.
    SDL_Surface* surface();
    // Goes up each time SDL replaces the surface.
    unsigned generation() const { return m_generation; }
    // Shows what was drawn on these rectangles of the surface (the rest shows what it showed).
    void present(const SDL_Rect* rects, int count);
    // Whether the window was uncovered since last asked: what it showed must be shown again.
    bool takeUncovered();

private:
    static int watchEvents(void* canvas, SDL_Event* event);

    SDL_Window* m_window;
    Uint32 m_windowId;
    unsigned m_generation = 0;
    bool m_uncovered = false;
};

}  // namespace reef

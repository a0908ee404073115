// In a browser the page owns the thread: run() sets the game going and returns, and the
// browser then calls back once per display refresh and when the page is hidden or shown.
#include <SDL.h>
#include <string>
#include <emscripten.h>

#include "reef/SdlRunLoop.h"
#include "reef/Application.h"
#include "reef/Director.h"
#include "reef/DrawingScale.h"
#include "reef/FileUtils.h"
#include "reef/FramePacer.h"
#include "reef/GLView.h"

namespace reef {

namespace {

// Made once and kept while the page lives: the browser calls into it after run() returned.
SdlRunLoop* g_loop = nullptr;
FramePacer g_pacer;
DrawingScale* g_drawingScale = nullptr;
double g_lastRefreshMs = 0;  // 0: the next refresh starts afresh

// The game ended (it quit, as the back key on the menu does): a page cannot close itself,
// so it is told, to say so to the player.
void endGame() {
    emscripten_cancel_main_loop();
    g_loop->finish();
    emscripten_run_script("if (Module.reefGameEnded) Module.reefGameEnded()");
}

// The page knows a finger screen before its first touch; SDL learns of one only with it.
bool pageHasTouchScreen() {
    return emscripten_run_script_int("matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0 ? 1 : 0") != 0;
}

double screenPixelRatio() { return std::stod(emscripten_run_script_string("String(Module.reefScreenRatio())")); }

// Slow frames step the drawing scale down; the page redraws the canvas at the new one.
void judgeFrame() {
    const double now = emscripten_get_now();
    const double interval = g_lastRefreshMs > 0 ? now - g_lastRefreshMs : 0;
    g_lastRefreshMs = now;
    if (interval <= 0 || !Director::getInstance()->isAnimating()) return;
    if (!g_drawingScale->recordFrame(interval)) return;
    emscripten_run_script(("Module.reefSetDrawingScale(" + std::to_string(g_drawingScale->scale()) + ")").c_str());
}

void onDisplayRefresh() {
    judgeFrame();
    if (!g_loop->handleEvents()) return endGame();
    int steps = g_pacer.stepsDue(emscripten_get_now() / 1000.0, Director::getInstance()->getAnimationInterval());
    for (int i = 0; i < steps; ++i) {
        if (!g_loop->stepFrame()) return endGame();
    }
}

}  // namespace

int Application::run(const RunOptions& options) {
    if (g_loop) return 1;  // one game per page
    g_drawingScale = new DrawingScale(screenPixelRatio());
    // The page fetches what the game can start without once it runs (reef-page.js).
    if (emscripten_run_script_int("Module.reefLaterFiles ? 1 : 0") != 0) FileUtils::getInstance().setArrivedShare(0.0f);
    // The page's WebGL when the browser offers it; SDL falls back to drawing in software.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    g_loop = new SdlRunLoop(*this, options, LoopHost::BrowserPage);
    if (!g_loop->launch()) return 1;
    if (pageHasTouchScreen()) Director::getInstance()->getOpenGLView()->setTouchScreen(true);
    emscripten_set_main_loop(onDisplayRefresh, 0, false);
    return 0;
}

}  // namespace reef

// Called by the page script (reef-page.js) on visibilitychange, pagehide and pageshow. A
// phone's browser may kill a hidden tab without further notice, so hidden is "background".
extern "C" EMSCRIPTEN_KEEPALIVE void reef_page_hidden() {
    if (reef::g_loop) reef::g_loop->enterBackground();
}

extern "C" EMSCRIPTEN_KEEPALIVE void reef_page_shown() {
    if (!reef::g_loop) return;
    reef::g_pacer.restart();
    reef::g_lastRefreshMs = 0;
    reef::g_loop->enterForeground();
}

// Called by the page script as the files the game started without arrive: the share that
// has, and 1 once they are all in the file system.
extern "C" EMSCRIPTEN_KEEPALIVE void reef_resources_arrived(double share) {
    reef::FileUtils::getInstance().setArrivedShare(static_cast<float>(share));
}

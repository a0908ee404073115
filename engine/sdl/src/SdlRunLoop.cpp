#include "reef/SdlRunLoop.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

#include "reef/Audio.h"
#include "reef/Director.h"
#include "reef/GLView.h"
#include "reef/Renderer.h"
#include "reef/SdlDecoders.h"
#include "reef/SdlMixerAudio.h"
#include "reef/SdlRenderer.h"
#include "reef/Texture.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace reef {

namespace {

// The page answers on the player's next touch or click (index.html).
void askPageForFullscreen(bool on) {
#ifdef __EMSCRIPTEN__
    emscripten_run_script(on ? "if (Module.reefAskFullScreen) Module.reefAskFullScreen(true)"
                             : "if (Module.reefAskFullScreen) Module.reefAskFullScreen(false)");
#else
    (void)on;
#endif
}

constexpr int kMinimumWindowWidth = 320;
constexpr int kMinimumWindowHeight = 180;
// Frames further behind than this are dropped rather than rushed (after a stall or a pause).
constexpr int kMaxFramesBehind = 4;
// While frames are paused the loop sleeps on events, waking this often (ms) to check for quit.
constexpr int kPausedWaitMs = 250;

// SDL turns SIGINT and SIGTERM into a quit event; a hang-up (the terminal closed) is one more
// way to be asked to quit, and ends the game the same way: saved, with its exit code.
volatile std::sig_atomic_t hangUpReceived = 0;

void onHangUp(int) { hangUpReceived = 1; }

void quitOnHangUp() {
    struct sigaction action {};
    action.sa_handler = onHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

// A press of any kind: the player is at the window, whether or not it has the focus.
bool isPress(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_KEYDOWN:
    case SDL_CONTROLLERBUTTONDOWN: return true;
    default: return false;
    }
}

}  // namespace

SdlRunLoop::SdlRunLoop(Application& application, const RunOptions& options, LoopHost host)
    : m_application(application), m_options(options), m_host(host), m_offscreen(!options.screenshotPath.empty()) {
    if (m_offscreen && m_options.frames <= 0) m_options.frames = 1;
    if (m_options.windowWidth <= 0 || m_options.windowHeight <= 0) {
        const Size design = application.designSize();
        m_options.windowWidth = int(design.width);
        m_options.windowHeight = int(design.height);
    }
}

SdlRunLoop::~SdlRunLoop() {
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->setFullScreenAnswer(nullptr);
    // Scenes and textures go first, while the renderer that owns the textures still exists.
    Director::getInstance()->shutDown();
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    Audio::setBackend(nullptr);
    m_input.closeControllers();
    if (m_sdlStarted) SDL_Quit();
}

int SdlRunLoop::run() {
    if (!launch()) return 1;
    const bool paced = !m_options.headless && !m_offscreen;
    while (handleEvents() && stepFrame()) {
        if (paced && Director::getInstance()->isAnimating() && !waitForNextFrame()) break;
    }
    return finish();
}

bool SdlRunLoop::launch() {
    if (!start()) return false;
    if (m_application.applicationDidFinishLaunching()) return true;
    report("the game could not finish launching");
    return false;
}

bool SdlRunLoop::handleEvents() { return pumpEvents() && !Director::getInstance()->isEnding(); }

bool SdlRunLoop::stepFrame() {
    Director* director = Director::getInstance();
    if (!director->isAnimating()) return true;
    // The game counts frames, so every frame advances by exactly one interval.
    bool lastFrame = m_options.frames > 0 && m_framesRun + 1 == m_options.frames;
    if (lastFrame && m_offscreen) m_renderer->setCaptureNextFrame(true);
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    ++m_framesRun;
    if (m_framesRun == 1 && !lastFrame) startWhatTheFirstFrameDoesNotNeed();
    return !lastFrame;
}

// Sound and game controllers take milliseconds to open (a sound server asked, devices
// scanned), and a first screen plays no sound: they start once it is shown.
void SdlRunLoop::startWhatTheFirstFrameDoesNotNeed() {
    if (!m_window || m_offscreen) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        SDL_Log("reef: game controllers are not available: %s", SDL_GetError());
    startAudio();
}

bool SdlRunLoop::start() {
    installSdlDecoders();
    // The mouse is finger 0 already; SDL must not invent a second touch from it.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (m_host == LoopHost::Desktop) quitOnHangUp();
    if (m_options.headless) {
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            report(std::string("SDL would not start: ") + SDL_GetError());
            return false;
        }
        m_sdlStarted = true;
        m_renderer = std::make_unique<HeadlessRenderer>();
        installViewAndRenderer(Size(float(m_options.windowWidth), float(m_options.windowHeight)));
        return true;
    }
    if (!startVideo() || !openWindow()) return false;
    const bool software =
        m_offscreen ? SdlRenderer::forceSoftwareRenderer() : SdlRenderer::chooseSoftwareRenderer();
    m_renderer = SdlRenderer::create(m_window, software);
    if (!m_renderer) {
        report(std::string("no renderer for the window: ") + SDL_GetError());
        return false;
    }
    installViewAndRenderer(SdlInput::windowPixelSize(m_window));
    return true;
}

bool SdlRunLoop::startVideo() {
    const Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    m_sdlStarted = SDL_Init(systems) == 0;
    // A screenshot needs no display: SDL's offscreen driver renders into memory.
    if (!m_sdlStarted && m_offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        m_sdlStarted = SDL_Init(systems) == 0;
    }
    if (m_sdlStarted) return true;
    report(std::string("cannot open a window (") + SDL_GetError() + "); --headless runs without one");
    return false;
}

bool SdlRunLoop::openWindow() {
    // Drawn at the screen's own pixels. In a page that is as many per CSS pixel as the page
    // script's drawing scale says (SDL reads it as the device pixel ratio), which the browser
    // host steps down when frames get slow.
    Uint32 highDensity = SDL_WINDOW_ALLOW_HIGHDPI;
    Uint32 flags = SDL_WINDOW_RESIZABLE | highDensity;
    if (m_offscreen) flags |= SDL_WINDOW_HIDDEN;
    else if (m_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A screenshot, or a window of a size asked for, is made at exactly that size.
    const bool exactSize = m_offscreen || m_options.windowSizeGiven;
    m_place = exactSize ? WindowPlace::centred(m_options.windowWidth, m_options.windowHeight, {}, {}) : firstPlace();
    if (m_place.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    const int x = m_place.positioned ? m_place.rect.x : int(SDL_WINDOWPOS_CENTERED);
    const int y = m_place.positioned ? m_place.rect.y : int(SDL_WINDOWPOS_CENTERED);
    m_window = SDL_CreateWindow(m_options.title.c_str(), x, y, m_place.rect.width, m_place.rect.height, flags);
    if (!m_window) {
        report(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, kMinimumWindowWidth, kMinimumWindowHeight);
    if (!exactSize) fitToFrame();
    return true;
}

namespace {
std::vector<ScreenRect> usableDisplayAreas() {
    std::vector<ScreenRect> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            areas.push_back(ScreenRect{bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return areas;
}
}  // namespace

WindowPlace SdlRunLoop::firstPlace() const {
    const std::vector<ScreenRect> usable = usableDisplayAreas();
    std::optional<WindowPlace> remembered;
    if (!m_options.windowPlaceFile.empty()) remembered = WindowPlace::read(m_options.windowPlaceFile);
    if (remembered) return remembered->fitted(usable, {});
    return WindowPlace::centred(m_options.windowWidth, m_options.windowHeight, usable, {});
}

void SdlRunLoop::fitToFrame() {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(m_window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    const WindowPlace fitted = m_place.fitted(usableDisplayAreas(), frame);
    if (fitted.rect.width != m_place.rect.width || fitted.rect.height != m_place.rect.height) {
        SDL_SetWindowSize(m_window, fitted.rect.width, fitted.rect.height);
        SDL_SetWindowPosition(m_window, fitted.rect.x, fitted.rect.y);
    } else if (fitted.rect.x != m_place.rect.x || fitted.rect.y != m_place.rect.y) {
        SDL_SetWindowPosition(m_window, fitted.rect.x, fitted.rect.y);
    }
    m_place = fitted;
}

void SdlRunLoop::rememberPlace() {
    const Uint32 flags = SDL_GetWindowFlags(m_window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
    m_place.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    if (m_place.maximized) return;  // the size to come back to stays the one before
    SDL_GetWindowPosition(m_window, &m_place.rect.x, &m_place.rect.y);
    SDL_GetWindowSize(m_window, &m_place.rect.width, &m_place.rect.height);
    m_place.positioned = true;
}

// A place that cannot be written is not worth a word: the next run opens where it would anyway.
void SdlRunLoop::savePlace() const {
    if (m_offscreen || !m_window || m_options.windowPlaceFile.empty()) return;
    m_place.write(m_options.windowPlaceFile);
}

// The game may change the design resolution when it launches, so the view exists before.
void SdlRunLoop::installViewAndRenderer(const Size& framePixels) {
    GLView* view = GLView::create(m_options.title, framePixels);
    view->setTouchScreen(m_sdlStarted && SDL_GetNumTouchDevices() > 0);
    view->setFullScreenAnswer([this](bool on) { setFullscreen(on); });
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    m_renderer->setView(view);
    Renderer::setCurrent(m_renderer.get());
    director->setRenderer(m_renderer.get());
}

// A machine without sound still plays the game, silently.
void SdlRunLoop::startAudio() {
    if (std::unique_ptr<SdlMixerAudio> mixer = SdlMixerAudio::open()) Audio::setBackend(std::move(mixer));
}

bool SdlRunLoop::pumpEvents() {
    Director* director = Director::getInstance();
    SDL_Event event;
    // A page must never block: the browser calls again on its next refresh.
    bool wait = !director->isAnimating() && m_host == LoopHost::Desktop;
    bool pending = wait ? SDL_WaitEventTimeout(&event, kPausedWaitMs) : SDL_PollEvent(&event);
    if (hangUpReceived) return false;
    for (; pending; pending = SDL_PollEvent(&event)) {
        if (!handleEvent(event)) return false;
    }
    return true;
}

bool SdlRunLoop::handleEvent(const SDL_Event& event) {
    Director* director = Director::getInstance();
    if (event.type == SDL_QUIT) return false;
    // A click on a window without the focus still reaches the game: it comes back first,
    // so what the press changes is drawn, and saved when the game leaves again or quits.
    if (m_inBackground && isPress(event)) enterForeground();
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        toggleFullscreen();
    } else if (m_window && director->getOpenGLView()) {
        if (event.type == SDL_FINGERDOWN) director->getOpenGLView()->setTouchScreen(true);
        m_input.handle(event, m_window, *director->getOpenGLView(), *director->getEventDispatcher());
    }
    return true;
}

void SdlRunLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    Director* director = Director::getInstance();
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (GLView* view = director->getOpenGLView()) view->setFrameSize(SdlInput::windowPixelSize(m_window));
        rememberPlace();
        break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        rememberPlace();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!m_offscreen && m_host == LoopHost::Desktop) enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        rememberPlace();
        if (!m_offscreen && m_host == LoopHost::Desktop) enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!m_offscreen && m_host == LoopHost::Desktop) enterForeground();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // An uncovered window shows the picture again at the next frame; a paused game's at once.
        director->invalidateFrame();
        if (!director->isAnimating()) director->drawScene();
        break;
    default:
        break;
    }
}

void SdlRunLoop::enterBackground() {
    if (m_inBackground) return;
    m_inBackground = true;
    m_input.cancelAll(*Director::getInstance()->getEventDispatcher());
    m_application.applicationDidEnterBackground();
    // Frames stop now: the window keeps showing what the game put up on its way out (a sign).
    Director::getInstance()->drawScene();
}

void SdlRunLoop::enterForeground() {
    if (!m_inBackground) return;
    m_inBackground = false;
    m_nextFrameAt = 0;  // the paused time is not made up for
    m_application.applicationWillEnterForeground();
}

void SdlRunLoop::toggleFullscreen() {
    if (!m_window || m_offscreen) return;
    const bool on = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    setFullscreen(on);
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->fullScreenSwitched(on);
}

// A page may go full screen only in answer to the player's touch or click, which the page
// itself sees: it is asked, and goes on the next one.
void SdlRunLoop::setFullscreen(bool on) {
    if (!m_window || m_offscreen) return;
    if (m_host == LoopHost::BrowserPage) {
        askPageForFullscreen(on);
        return;
    }
    SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Keeps frames one interval apart on the performance counter, asleep in between (never
// spinning: a still screen costs next to nothing). Input that comes meanwhile is handled at
// once, and a picture it changed is shown at once; timers still wait for the next frame.
bool SdlRunLoop::waitForNextFrame() {
    Director* director = Director::getInstance();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 step = static_cast<Uint64>(director->getAnimationInterval() * double(frequency));
    Uint64 now = SDL_GetPerformanceCounter();
    if (m_nextFrameAt == 0 || now > m_nextFrameAt + kMaxFramesBehind * step) m_nextFrameAt = now;
    m_nextFrameAt += step;
    while ((now = SDL_GetPerformanceCounter()) < m_nextFrameAt) {
        // SDL waits in whole milliseconds: rounded up, so that a frame is one wake-up (a frame
        // late by a fraction of a millisecond keeps the next one on time).
        const int remainingMs = int(((m_nextFrameAt - now) * 1000 + frequency - 1) / frequency);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, remainingMs)) {
            if (!handleEvent(event)) return false;
            // Gone to the background: the loop's own wait takes over.
            if (director->isEnding() || !director->isAnimating()) return true;
            if (!pumpEvents()) return false;
            if (director->isFrameStale()) director->drawScene();
        }
    }
    return true;
}

// Leaving the loop is quitting, and quitting counts as going to the background: the game
// saves before the process ends (unless it already went to the background and is paused).
int SdlRunLoop::finish() {
    std::string problem = m_offscreen ? saveScreenshot() : "";
    savePlace();
    if (!m_inBackground) m_application.applicationDidEnterBackground();
    if (problem.empty()) return 0;
    report(problem);
    return 1;
}

std::string SdlRunLoop::saveScreenshot() const {
    if (m_framesRun < m_options.frames) return "the game quit before frame " + std::to_string(m_options.frames);
    Image picture;
    if (!m_renderer->readPixels(picture)) return "the last frame could not be read back";
    if (!picture.saveToPng(m_options.screenshotPath)) return "cannot write the screenshot to " + m_options.screenshotPath;
    return "";
}

void SdlRunLoop::report(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n", m_options.title.c_str(), message.c_str());
}

}  // namespace reef

#pragma once
// What Application::run does with SDL: starts SDL, opens the window (or none when headless),
// installs the view, renderer and audio, runs fixed-step frames at the director's interval
// and takes the screenshot; the destructor takes it all down again in order. On a desktop
// run() loops by itself; in a browser the page calls handleEvents and stepFrame per frame.
#include <SDL.h>

#include <memory>
#include <string>

#include "reef/SdlInput.h"
#include "reef/Application.h"
#include "reef/WindowPlace.h"

namespace reef {

class Renderer;

// Who drives the frames: the desktop loop sleeps between them and while paused, and counts
// losing the window's focus as the background; a browser page calls in on each display
// refresh and tells of its own visibility.
enum class LoopHost { Desktop, BrowserPage };

class SdlRunLoop {
public:
    SdlRunLoop(Application& application, const RunOptions& options, LoopHost host = LoopHost::Desktop);
    ~SdlRunLoop();
    SdlRunLoop(const SdlRunLoop&) = delete;
    SdlRunLoop& operator=(const SdlRunLoop&) = delete;

    // The process exit code: 0, or 1 after a message on stderr.
    int run();

    // run() in pieces. launch starts SDL and the game (false after a message on stderr).
    bool launch();
    // Handles pending events; false when the game is to end.
    bool handleEvents();
    // Runs one frame while frames are not paused; false after the last frame.
    bool stepFrame();
    // Leaving the loop: the screenshot, the final save. The exit code, as run() gives it.
    int finish();
    // The game goes to (and comes back from) the background; repeated calls do nothing.
    void enterBackground();
    void enterForeground();

private:
    bool start();
    bool startVideo();
    bool openWindow();
    // Where a new window opens: where it was last time, else the asked size centred; both
    // fitted to this run's displays.
    WindowPlace firstPlace() const;
    // Once the window exists its frame is known: fitted again with it when it would not fit.
    void fitToFrame();
    void rememberPlace();
    void savePlace() const;
    void installViewAndRenderer(const Size& framePixels);
    void startAudio();
    void startWhatTheFirstFrameDoesNotNeed();
    // Handles pending events (on a desktop, waits for one while frames are paused); false on quit.
    bool pumpEvents();
    // One event; false on quit.
    bool handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void toggleFullscreen();
    void setFullscreen(bool on);
    // False when the game was quit meanwhile.
    bool waitForNextFrame();
    // Why the screenshot could not be saved, or "" when it was.
    std::string saveScreenshot() const;
    void report(const std::string& message) const;

    Application& m_application;
    RunOptions m_options;
    LoopHost m_host;
    bool m_offscreen;  // a screenshot run: hidden window, software renderer
    bool m_sdlStarted = false;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    SdlInput m_input;
    WindowPlace m_place;  // the last place of the window while it was neither full screen nor maximised
    bool m_inBackground = false;
    long m_framesRun = 0;
    Uint64 m_nextFrameAt = 0;
};

}  // namespace reef

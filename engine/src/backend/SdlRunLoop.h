#pragma once
// What Application::run does on a desktop: starts SDL, opens the window (or none when
// headless), installs the view, renderer and audio, runs fixed-step frames at the director's
// interval and takes the screenshot; the destructor takes it all down again in order.
#include <SDL.h>

#include <memory>
#include <string>

#include "backend/SdlInput.h"
#include "reef/Application.h"

namespace reef {

class Renderer;

class SdlRunLoop {
public:
    SdlRunLoop(Application& application, const RunOptions& options);
    ~SdlRunLoop();
    SdlRunLoop(const SdlRunLoop&) = delete;
    SdlRunLoop& operator=(const SdlRunLoop&) = delete;

    // The process exit code: 0, or 1 after a message on stderr.
    int run();

private:
    bool start();
    bool startVideo();
    bool openWindow();
    void installViewAndRenderer(const Size& framePixels);
    void startAudio();
    // Handles pending events (waits for one while frames are paused); false on quit.
    bool pumpEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void enterBackground();
    void enterForeground();
    void toggleFullscreen();
    void waitForNextFrame();
    int finish(long framesRun);
    // Why the screenshot could not be saved, or "" when it was.
    std::string saveScreenshot(long framesRun) const;
    void report(const std::string& message) const;

    Application& m_application;
    RunOptions m_options;
    bool m_offscreen;  // a screenshot run: hidden window, software renderer
    bool m_sdlStarted = false;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    SdlInput m_input;
    bool m_inBackground = false;
    Uint64 m_nextFrameAt = 0;
};

}  // namespace reef

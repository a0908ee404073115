#pragma once
// The application object the engine talks to, and the loop that runs it: a window (or a
// headless surface), events, frames at the director's interval, screenshots.
#include <string>

#include "reef/Types.h"

namespace reef {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

struct RunOptions {
    bool headless = false;       // no window: the headless renderer
    long frames = -1;            // stop after this many frames (-1 = until quit)
    std::string screenshotPath;  // render offscreen and save frame `frames` as PNG
    int windowWidth = 0;  // 0: the application's design size
    int windowHeight = 0;
    bool windowSizeGiven = false;  // asked for: exactly this size, not the remembered or fitted one
    // Where the window's size and place are remembered between runs; "" = nowhere.
    std::string windowPlaceFile;
    bool fullscreen = false;
    std::string title;  // of the window, and of the messages the run loop prints
};

class Application {
public:
    virtual ~Application();

    // The size the application lays its screens out for, in design units; its window opens
    // at this many pixels unless the run options ask for another size.
    virtual Size designSize() const = 0;
    // The engine's four requests.
    virtual ContextAttributes initContextAttributes() { return {}; }
    virtual bool applicationDidFinishLaunching() = 0;
    // Minimising, losing focus and quitting all count as going to the background.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Runs until the window closes, Director::end(), or options.frames frames have run.
    // Returns the process exit code (0 = fine, 1 = the window or renderer could not start,
    // or the screenshot could not be written).
    int run(const RunOptions& options);

    static Application* getInstance();

protected:
    Application();
};

}  // namespace reef

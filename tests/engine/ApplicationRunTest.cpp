// Application::run on SDL's offscreen video driver: the loop, its input and its exits.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reef/Application.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/Layer.h"
#include "reef/Renderer.h"
#include "reef/Scene.h"
#include "reef/Texture.h"
#include "reef/WindowPlace.h"
#include "support/TempDir.h"

namespace {

using reef::KeyCode;
using reef::Vec2;

// Records what the engine asks of the application and what its listeners hear. `script`
// runs once, in the first frame, when the scene and its listeners are live.
class RecordingApp : public reef::Application {
public:
    // The view of the game, and the window size the tests expect when they ask for no other.
    reef::Size designSize() const override { return reef::Size(1366, 768); }
    bool applicationDidFinishLaunching() override {
        // Sizes are noted at launch and on each entry to the background. Since quitting also
        // counts as going to the background, the second one ends up as the size at the end of the
        // run.
        frameSizeAtLaunch = reef::Director::getInstance()->getOpenGLView()->getFrameSize();
        reef::Scene* scene = reef::Scene::create();
        reef::Layer* layer = background ? reef::LayerColor::create(*background) : reef::Layer::create();
        scene->addChild(layer);
        listen(layer);
        // Both callbacks have an interval of 0. The script runs once, in the first frame, and the
        // events it pushes wait in SDL's queue for the loop to collect, so a test must allow more
        // than one frame for them to be heard.
        layer->scheduleOnce([this](float) { if (script) script(); }, 0.0f, "script");
        layer->schedule([this](float) { ++frames; }, 0.0f, "frames");
        reef::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        ++backgrounds;
        frameSizeAtBackground = reef::Director::getInstance()->getOpenGLView()->getFrameSize();
    }
    void applicationWillEnterForeground() override { ++foregrounds; }

    std::function<void()> script;
    // Not owned: the colour is read during launch and must live at least until then. Null gives a
    // plain layer.
    const reef::Color4B* background = nullptr;
    reef::Size frameSizeAtLaunch;
    reef::Size frameSizeAtBackground;
    int frames = 0;
    int backgrounds = 0;
    int foregrounds = 0;
    std::vector<std::string> heard;  // "began 0 683,384", "key+ 6", ...

private:
    void listen(reef::Node* node) {
        // Positions are cut to whole numbers, not rounded: 0.25 of a width of 1366 is 341.5 and is
        // recorded as 341.
        auto record = [this](const char* what, reef::Touch* touch) {
            heard.push_back(std::string(what) + " " + std::to_string(touch->id) + " " +
                            std::to_string(int(touch->getLocationInView().x)) + "," +
                            std::to_string(int(touch->getLocationInView().y)));
        };
        auto* touches = reef::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [record](reef::Touch* t, reef::Event*) { record("began", t); return true; };
        touches->onTouchMoved = [record](reef::Touch* t, reef::Event*) { record("moved", t); };
        touches->onTouchEnded = [record](reef::Touch* t, reef::Event*) { record("ended", t); };
        // A cancelled touch is recorded by its id alone, so the expected lines carry no position.
        touches->onTouchCancelled = [this](reef::Touch* t, reef::Event*) {
            heard.push_back("cancelled " + std::to_string(t->id));
        };
        auto* keys = reef::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, reef::Event*) { heard.push_back("key+ " + std::to_string(int(k))); };
        keys->onKeyReleased = [this](KeyCode k, reef::Event*) { heard.push_back("key- " + std::to_string(int(k))); };
        auto* dispatcher = reef::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, node);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, node);
    }
};

// A 1366 x 768 window, asked for as such: the offscreen display is smaller, and a default
// window would be fitted to it.
reef::RunOptions windowed(long frames) {
    reef::RunOptions options;
    // A negative number sets no limit: such a run goes on until a quit event or Director::end.
    options.frames = frames;
    options.windowSizeGiven = true;
    return options;
}

// The default 0 for which stands for an ordinary mouse. SDL_TOUCH_MOUSEID marks mouse events that
// SDL makes up from a finger.
void pushMouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    SDL_PushEvent(&event);
}

void pushMouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which uses
// window coordinates. In a 1366 x 768 window (0.5, 0.25) is heard as 683,192.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

void pushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    SDL_PushEvent(&event);
}

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

TEST(ApplicationRunTest, MouseFingersAndKeysReachTheListenersInViewCoordinates) {
    RecordingApp app;
    app.script = [] {
        pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 683, 384);
        pushMouseMotion(100, 50);
        pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);   // not a finger
        pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50);
        pushMouseMotion(300, 300);                                         // no button down
        // The same press would be heard twice if this event counted, once as a mouse and once as
        // the finger behind it.
        pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID);  // made up from a finger
        // Id 0 belongs to the mouse even after its release, so finger 77 becomes 1 and finger 78
        // becomes 2. When 77 lifts, 1 is free again and finger 79 takes it.
        pushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
        pushFinger(SDL_FINGERDOWN, 78, 0.25f, 0.5f);
        pushFinger(SDL_FINGERMOTION, 78, 0.5f, 0.5f);
        pushFinger(SDL_FINGERUP, 77, 0.5f, 0.25f);
        pushFinger(SDL_FINGERDOWN, 79, 0.0f, 0.0f);  // takes the lowest free id again
        pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        pushKey(SDL_KEYDOWN, SDLK_ESCAPE, 1);  // key repeat
        pushKey(SDL_KEYUP, SDLK_ESCAPE);
        pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
        pushKey(SDL_KEYDOWN, SDLK_LEFT);
        pushKey(SDL_KEYDOWN, SDLK_w);
        pushKey(SDL_KEYDOWN, SDLK_F1);  // not a key the game knows
    };
    ASSERT_EQ(app.run(windowed(4)), 0);
    // Events left out of this list matter as much as those in it: the right button, the motion
    // without a button, the made-up press, the key repeat and F1 must leave no line. Escape and
    // the Android back key both arrive as key 6.
    const std::vector<std::string> expected = {
        "began 0 683,384", "moved 0 100,50", "ended 0 100,50",
        "began 1 683,192", "began 2 341,384", "moved 2 683,384", "ended 1 683,192", "began 1 0,0",
        "key+ 6", "key- 6", "key+ 6", "key+ 26", "key+ 146",
    };
    EXPECT_EQ(app.heard, expected);
}

TEST(ApplicationRunTest, FocusAndMinimisingAreBackgroundOnceAndCancelTheDrag) {
    RecordingApp app;
    app.script = [] {
        // The press starts a drag that the lost focus cancels. Minimising follows while the game
        // is already in the background and must not count again; of the two events that bring the
        // window back, only one may count as the return.
        pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);  // that finger is gone
    };
    ASSERT_EQ(app.run(windowed(4)), 0);
    EXPECT_EQ(app.heard, std::vector<std::string>({"began 0 10,20", "cancelled 0"}));
    // Once for the focus, and once more for quitting after the last frame.
    EXPECT_EQ(app.backgrounds, 2);
    EXPECT_EQ(app.foregrounds, 1);
}

// A click on a window without the focus still reaches the game (X11 delivers it): the game
// comes back first, so the frames run again and what the click changed is saved at quitting.
TEST(ApplicationRunTest, APressWhileInTheBackgroundBringsTheGameBack) {
    RecordingApp app;
    app.script = [] {
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
        pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);
        // The quit is queued behind the click, so the loop handles the click first. If the press
        // did not bring the game back, quitting would find it still in the background and the
        // count would stay at 1.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    ASSERT_EQ(app.run(windowed(-1)), 0);
    EXPECT_EQ(app.heard, std::vector<std::string>({"began 0 10,20", "ended 0 10,20"}));
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_EQ(app.backgrounds, 2) << "the focus lost, then quitting after the click";
}

// The run loop keeps its window to itself; the test finds it among SDL's windows.
SDL_Window* theWindow() {
    // SDL numbers windows from 1 and gives null for an id not in use, so the first hit is the open
    // window. It is called from scripts, while the loop has its window open; otherwise the result
    // is null.
    for (Uint32 id = 1; id < 100; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

TEST(ApplicationRunTest, ResizingTheWindowResizesTheView) {
    RecordingApp app;
    // The resize is asked for in the first frame, after the launch size was noted, so the two
    // recorded sizes show the view before and after it.
    app.script = [] { SDL_SetWindowSize(theWindow(), 2048, 768); };
    ASSERT_EQ(app.run(windowed(4)), 0);
    EXPECT_EQ(app.frameSizeAtLaunch, reef::Size(1366, 768));
    EXPECT_EQ(app.frameSizeAtBackground, reef::Size(2048, 768));
}

// The window opens where and as large as it was when the last run ended, and a default one
// fits the display (the offscreen display is smaller than the default window).
TEST(ApplicationRunTest, TheWindowsSizeIsRememberedBetweenRuns) {
    // The folder has to outlive both runs, since the second one reads the file that the first one
    // leaves.
    TempDir folder;
    reef::RunOptions options = windowed(3);
    // With a size given, neither the remembered place nor the display would decide how large the
    // window opens.
    options.windowSizeGiven = false;
    options.windowPlaceFile = folder.file("window.txt");
    SDL_Rect display{};
    {
        RecordingApp app;
        app.script = [&display] {
            // The display is asked from inside the script because SDL's video driver is in use
            // there. The result is compared with the launch size after the run.
            SDL_GetDisplayUsableBounds(0, &display);
            SDL_SetWindowSize(theWindow(), 800, 600);
        };
        ASSERT_EQ(app.run(options), 0);
        // If the query had failed, display would still be all zeros and the two checks below would
        // compare against nothing useful.
        ASSERT_GT(display.w, 0);
        EXPECT_LE(app.frameSizeAtLaunch.width, float(display.w));
        EXPECT_LE(app.frameSizeAtLaunch.height, float(display.h));
    }
    std::optional<reef::WindowPlace> kept = reef::WindowPlace::read(options.windowPlaceFile);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rect.width, 800);
    EXPECT_EQ(kept->rect.height, 600);
    // This run has no script that resizes, so a launch size of 800 x 600 can only come from the
    // file.
    RecordingApp again;
    ASSERT_EQ(again.run(options), 0);
    EXPECT_EQ(again.frameSizeAtLaunch, reef::Size(800, 600));
}

TEST(ApplicationRunTest, QuitAndDirectorEndLeaveTheLoopAsBackground) {
    // Both ways out run without a frame limit, so a loop that missed the request would hang here
    // instead of passing.
    for (bool byQuitEvent : {true, false}) {
        SCOPED_TRACE(byQuitEvent ? "quit event" : "Director::end");
        RecordingApp app;
        app.script = [byQuitEvent] {
            if (byQuitEvent) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            } else {
                reef::Director::getInstance()->end();
            }
        };
        EXPECT_EQ(app.run(windowed(-1)), 0);
        EXPECT_EQ(app.backgrounds, 1);
        // The script asks to leave in the first frame; the small limit shows that the loop soon
        // obeys, without fixing the exact frame.
        EXPECT_LE(app.frames, 3);
    }
}

// A still scene is presented once; a window uncovered over it is presented again, at once.
TEST(ApplicationRunTest, AStillWindowIsPresentedAgainWhenUncovered) {
    RecordingApp app;
    // The renderer's own count of presented frames, not the number of times the loop went round.
    auto presented = [] { return reef::Director::getInstance()->getRenderer()->getStats().frames; };
    // If the callbacks never ran, all three would stay at -1 and the first check would pass, but
    // the last would fail, since -1 is not -1 + 1.
    long settled = -1, beforeUncovering = -1, afterUncovering = -1;
    app.script = [&] {
        reef::Node* layer = reef::Director::getInstance()->getRunningScene()->getChildren().front();
        // The three looks are spaced out: at 0.1 s the scene has been drawn and is at rest, at 0.3
        // s the count must not have moved, and at 0.4 s the uncovering must have added exactly
        // one.
        layer->scheduleOnce([&](float) { settled = presented(); }, 0.1f, "settled");
        layer->scheduleOnce([&](float) {
            beforeUncovering = presented();
            pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
        }, 0.3f, "uncover");
        layer->scheduleOnce([&](float) { afterUncovering = presented(); }, 0.4f, "look");
    };
    // The run must last beyond the look at 0.4 s. At 60 frames a second, 40 frames take about 0.67
    // s.
    ASSERT_EQ(app.run(windowed(40)), 0);
    EXPECT_EQ(beforeUncovering, settled) << "nothing changed, nothing presented";
    EXPECT_EQ(afterUncovering, beforeUncovering + 1);
}

TEST(ApplicationRunTest, HeadlessRunsExactlyTheFramesAskedAtTheAskedSize) {
    RecordingApp app;
    reef::RunOptions options;
    // Width and height are taken as asked here although windowSizeGiven is left unset.
    options.headless = true;
    options.frames = 5;
    options.windowWidth = 800;
    options.windowHeight = 600;
    ASSERT_EQ(app.run(options), 0);
    EXPECT_EQ(app.frames, 5);
    EXPECT_EQ(app.frameSizeAtLaunch, reef::Size(800, 600));
    EXPECT_EQ(app.backgrounds, 1);
}

TEST(ApplicationRunTest, ScreenshotSavesTheLastFrameOrFailsWithCodeOne) {
    const std::string path = ::testing::TempDir() + "application-run-screenshot.png";
    // A picture left by an earlier run could otherwise pass for this one's.
    std::remove(path.c_str());
    // Declared outside the block so that it outlives the application, which only holds a pointer
    // to it.
    const reef::Color4B red(220, 30, 30, 255);
    reef::RunOptions options;
    // No window size is marked as given, yet the picture must have the full 1366 x 768 and not a
    // size fitted to the display.
    options.frames = 3;
    options.screenshotPath = path;
    {
        RecordingApp app;
        app.background = &red;
        ASSERT_EQ(app.run(options), 0);
    }
    reef::Image picture = reef::Image::loadFromFile(path);
    ASSERT_EQ(picture.width, 1366);
    ASSERT_EQ(picture.height, 768);
    // Four bytes to a pixel, row by row: (384 * 1366 + 683) * 4 = 2100908 is the first byte of the
    // middle pixel. Red and green are then compared with the background colour.
    const std::uint8_t* centre = &picture.rgba[(std::size_t(384) * 1366 + 683) * 4];
    EXPECT_EQ(int(centre[0]), 220);
    EXPECT_EQ(int(centre[1]), 30);

    // The folder does not exist, so the picture cannot be written. The frames run as before, and
    // only the return value tells the caller of the failure.
    options.screenshotPath = "/no/such/folder/shot.png";
    RecordingApp unlucky;
    EXPECT_EQ(unlucky.run(options), 1);
}

}  // namespace

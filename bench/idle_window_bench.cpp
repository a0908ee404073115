// What a screen costs to keep on show in a real 1920 x 1080 window, as process CPU time (user +
// system, every thread) over 30 s of the engine's own paced run loop, after 2 s to settle:
//  - the still main menu, the paused game and the open statistics box: at most 1 % of a core;
//    baseline in the same run: the same window drawing and presenting every frame;
//  - play (a game at size 4, the fish swimming, creatures coming as they do): at most 12 %.
// No sound plays (the music's decoding is the mixer's cost, not the screen's). Run it under
// Xvfb:  Xvfb :99 -screen 0 1920x1080x24 & DISPLAY=:99 build/release/bench/idle_window_bench
// Without a display it says so and measures nothing. GILLCREST_IDLE_SECONDS shortens a run;
// GILLCREST_IDLE_ONLY_PLAY=1 measures play alone (for profiling it).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchEngine.h"
#include "GameBench.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "platform/VisibleRect.h"
#include "progress/StatisticsBox.h"
#include "reef/Application.h"
#include "reef/FileUtils.h"
#include "reef/GLView.h"
#include "reef/Scheduler.h"
#include "screens/MainMenuScene.h"

namespace {

using namespace reef;

constexpr long kSettleFrames = 120;
constexpr double kStillGoalPercent = 1.0;
constexpr double kPlayGoalPercent = 12.0;

enum class Screen { Menu, PausedGame, StatisticsBox, Play };

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Shows one screen and measures the process's CPU time from the end of the settling frames
// to the last frame.
class ScreenOnShow : public Application {
public:
    Size designSize() const override { return Size(1366, 768); }
    ScreenOnShow(Screen screen, bool drawEveryFrame, long measuredFrames)
        : m_screen(screen), m_drawEveryFrame(drawEveryFrame), m_measuredFrames(measuredFrames) {}

    double cpuPercent = 0;

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setAnimationInterval(1.0 / 60.0);
        director->getOpenGLView()->setDesignResolutionSize(1366, 768, ResolutionPolicy::FIXED_HEIGHT);
        director->setDrawEveryFrame(m_drawEveryFrame);
        bench::prepareSavedGame(4);
        CloudSaveManager::getInstance()->setStringForKey("language", "en");
        const bool inGame = m_screen == Screen::PausedGame || m_screen == Screen::Play;
        director->runWithScene(inGame ? GameScene::scene() : MainMenuScene::scene());
        director->getScheduler()->scheduleUpdate(this, 100, [this](float) { onFrame(); }, false);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    void onFrame() {
        ++m_frames;
        if (m_frames == 1) startScreen();
        if (m_screen == Screen::Play) GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1e9f);
        if (m_frames == kSettleFrames) m_cpuAtStart = processCpuSeconds();
        if (m_frames == kSettleFrames + m_measuredFrames) {
            const double seconds = double(m_measuredFrames) / 60.0;
            cpuPercent = (processCpuSeconds() - m_cpuAtStart) / seconds * 100.0;
            Director::getInstance()->end();
        }
    }

    void startScreen() {
        Scene* running = Director::getInstance()->getRunningScene();
        if (m_screen == Screen::StatisticsBox) {
            static_cast<MainMenuScene*>(running->getChildByTag(MainMenuScene::kLayerTag))->openStatistics();
        } else if (GameScene* game = bench::gameScene()) {
            bench::swimForEver(game);
            if (m_screen == Screen::PausedGame) game->pausePlay();
        }
    }

    Screen m_screen;
    bool m_drawEveryFrame;
    long m_measuredFrames;
    long m_frames = 0;
    double m_cpuAtStart = 0;
};

double measure(Screen screen, bool drawEveryFrame, long measuredFrames) {
    ScreenOnShow app(screen, drawEveryFrame, measuredFrames);
    RunOptions options;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    options.windowSizeGiven = true;
    options.title = "idle_window_bench";
    if (app.run(options) != 0) return -1;
    return app.cpuPercent;
}

}  // namespace

int main() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf("idle_window_bench: no display, nothing measured (run it under Xvfb, see the top of the file)\n");
        return 0;
    }
    const char* secondsAsked = std::getenv("GILLCREST_IDLE_SECONDS");
    const long seconds = secondsAsked ? std::max(1L, std::atol(secondsAsked)) : 30;
    const long frames = seconds * 60;
    FileUtils::getInstance().setResourceRoot(GILLCREST_BENCH_RESOURCES);

    struct Still {
        Screen screen;
        const char* name;
    };
    bool failed = false;
    const bool onlyPlay = std::getenv("GILLCREST_IDLE_ONLY_PLAY") != nullptr;
    for (const Still& still : {Still{Screen::Menu, "the still main menu"}, Still{Screen::PausedGame, "the paused game"},
                               Still{Screen::StatisticsBox, "the open statistics box"}}) {
        if (onlyPlay) break;
        const double percent = measure(still.screen, false, frames);
        const double everyFrame = measure(still.screen, true, frames);
        failed = failed || percent < 0 || everyFrame < 0;
        std::printf("%s, %ld s in a 1920 x 1080 window: %.2f %% of a core (goal <= %.0f %%) -> %s;"
                    " drawn every frame (baseline): %.2f %%\n",
                    still.name, seconds, percent, kStillGoalPercent, percent <= kStillGoalPercent ? "met" : "MISSED",
                    everyFrame);
    }
    const double play = measure(Screen::Play, false, frames);
    failed = failed || play < 0;
    std::printf("play at size 4, %ld s in a 1920 x 1080 window: %.2f %% of a core (goal <= %.0f %%) -> %s\n", seconds,
                play, kPlayGoalPercent, play <= kPlayGoalPercent ? "met" : "MISSED");
    return failed ? 1 : 0;
}

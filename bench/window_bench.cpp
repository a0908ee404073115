// The game in a real window for a minute, paced by the engine's own run loop: 1920 x 1080,
// 300 creatures, SDL's software renderer when the machine has no GPU (run it under Xvfb:
//   Xvfb :99 -screen 0 1920x1080x24 & DISPLAY=:99 build/release/bench/window_bench).
// Goal: the frame interval's median at 16.7 ms (60 fps) and its 99th percentile under 20 ms.
// Without a display it says so and measures nothing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchEngine.h"
#include "GameBench.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "reef/Application.h"
#include "reef/FileUtils.h"
#include "reef/GLView.h"
#include "reef/Scheduler.h"

namespace {

using namespace reef;

constexpr int kCreatures = 300;
constexpr long kWarmUpFrames = 120;
constexpr long kMeasuredFrames = 3600;

class WindowBench : public Application {
public:
    Size designSize() const override { return Size(1366, 768); }
    std::vector<double> intervalsMs;

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setAnimationInterval(1.0 / 60.0);
        director->getOpenGLView()->setDesignResolutionSize(1366, 768, ResolutionPolicy::FIXED_HEIGHT);
        bench::prepareSavedGame(4);
        director->runWithScene(GameScene::scene());
        // The callback runs from the scheduler, so each interval spans a whole pass of the run
        // loop, including updating and drawing as well as waiting for the next frame.
        director->getScheduler()->scheduleUpdate(this, 100, [this](float) { onFrame(); }, false);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    void onFrame() {
        auto now = std::chrono::steady_clock::now();
        // The counter goes up before the test, so calls 1 to 120 record nothing and call 121
        // records the first interval, measured from the time call 120 left in m_last.
        if (++m_frames > kWarmUpFrames)
            intervalsMs.push_back(std::chrono::duration<double, std::milli>(now - m_last).count());
        // Stored before the early return below, so a frame without a game scene still counts as
        // the start of the next interval.
        m_last = now;
        GameScene* scene = bench::gameScene();
        if (!scene) return;
        if (m_frames == 1) bench::swimForEver(scene);
        // Renewed every frame, along with the zeroed XP and the topped-up creatures, so that the
        // load stays steady throughout the run.
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1e9f);
        GameWriter::forTests().setCurrentXP(0);
        bench::topUpCreatures(scene, m_placed, kCreatures);
    }

    long m_frames = 0;
    int m_placed = 0;
    std::chrono::steady_clock::time_point m_last;
};

// Takes its own copy because nth_element reorders the values. The index is rounded down: for 3600
// values, 0.5 gives 1799, the lower of the middle two, and 0.99 gives 3563. An empty list gives 0.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace

int main() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf("window_bench: no display, nothing measured (run it under Xvfb, see the top of the file)\n");
        return 0;
    }
    FileUtils::getInstance().setResourceRoot(GILLCREST_BENCH_RESOURCES);
    WindowBench app;
    RunOptions options;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    // 120 + 3600 + 1 = 3721 frames, about 62 seconds at 60 fps.
    options.frames = kWarmUpFrames + kMeasuredFrames + 1;
    options.title = "window_bench";
    if (app.run(options) != 0) return 1;
    double median = percentile(app.intervalsMs, 0.5);
    double p99 = percentile(app.intervalsMs, 0.99);
    // The median counts as met below 17.2 ms, which leaves half a millisecond over the 16.7 goal
    // for timer jitter.
    std::printf("a minute in a 1920 x 1080 window, 300 creatures: frame interval median %.2f ms (goal 16.7) -> %s,"
                " 99th percentile %.2f ms (goal < 20) -> %s\n",
                median, median < 17.2 ? "met" : "MISSED", p99, p99 < 20 ? "met" : "MISSED");
    return 0;
}

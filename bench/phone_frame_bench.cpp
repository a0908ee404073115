// The desktop's side of the browser's frame-time figure: a minute of play (3,600 frames) of
// the game at a phone's size, 844 x 390, through SDL's software renderer offscreen on one
// core, the fish following a finger that circles the sea as in tools/web/test --perf.
// Every frame (update, draw, present) is timed on its own: median and 99th percentile.
// Goal: 60 fps with the 99th percentile under 20 ms (the browser build is held to the same).
#include <benchmark/benchmark.h>
#include <sched.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchEngine.h"
#include "GameBench.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "reef/SdlRenderer.h"

namespace {

using namespace reef;

constexpr int kWidth = 844;
constexpr int kHeight = 390;
constexpr int kFrames = 3600;
constexpr double kGoalP99Millis = 20.0;

struct Figures {
    double medianMillis = 0;
    double p99Millis = 0;
};
Figures g_figures;

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * double(values.size())))];
}

// Where the finger is at frame i: a loop round the middle of the visible sea, once in 7 s.
Vec2 fingerAt(int i) {
    Size visible = Director::getInstance()->getVisibleSize();
    double angle = i * 2 * M_PI / 420;
    return Vec2(float(visible.width / 2 + std::cos(angle) * visible.width * 0.35),
                float(visible.height / 2 + std::sin(angle) * visible.height * 0.35));
}

void BM_PhoneFrame_844x390_SoftwareRenderer_goal_p99_lt_20ms(benchmark::State& state) {
    SDL_Window* window = SDL_CreateWindow("phone_frame_bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    std::unique_ptr<SdlRenderer> renderer = window ? SdlRenderer::create(window, true) : nullptr;
    if (!renderer) return state.SkipWithError("no SDL software renderer");
    bench::startEngine(*renderer, GILLCREST_BENCH_RESOURCES, Size(kWidth, kHeight));
    GameScene* scene = bench::startGame(1);
    Director* director = Director::getInstance();
    std::vector<double> millis;
    int frame = 0;
    for (auto _ : state) {
        // A minute of the same sea every run: the fish is never eaten and never grows.
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1e9f);
        GameWriter::forTests().setCurrentXP(0);
        scene->getPlayer()->setTarget(fingerAt(frame++));
        auto start = std::chrono::steady_clock::now();
        director->mainLoop(1.0f / 60);
        millis.push_back(bench::millisSince(start));
    }
    g_figures = {bench::median(millis), percentile(millis, 0.99)};
    state.counters["median_ms"] = g_figures.medianMillis;
    state.counters["p99_ms"] = g_figures.p99Millis;
    bench::stopEngine();
    renderer.reset();
    SDL_DestroyWindow(window);
}

// The goal is for one core, as a phone's browser gives the game one thread.
void pinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu(), &set);
    sched_setaffinity(0, sizeof(set), &set);
}

}  // namespace

BENCHMARK(BM_PhoneFrame_844x390_SoftwareRenderer_goal_p99_lt_20ms)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    pinToOneCore();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "phone_frame_bench: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    bool met = g_figures.p99Millis < kGoalP99Millis && g_figures.medianMillis < 1000.0 / 60;
    std::printf("\ndesktop software renderer, 844 x 390, a minute of play: median %.2f ms, p99 %.2f ms "
                "(goal 60 fps, p99 < %.0f ms) -> %s\n",
                g_figures.medianMillis, g_figures.p99Millis, kGoalP99Millis, met ? "met" : "MISSED");
    return 0;
}

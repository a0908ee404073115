// The results of a finished game, headless with the real Resources:
//  - building the results scene (title, results box with its counters, buttons, the rating
//    question) and drawing its first frame, every text rasterised: median under 10 ms;
//    baseline in the same run: building and drawing an empty scene and layer;
//  - a steady frame of the results (the rating box grown, the level button shown): no heap
//    allocation (global new/delete are counted in this program).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "reef/Audio.h"
#include "reef/Label.h"
#include "reef/Scene.h"
#include "reef/UserDefault.h"
#include "screens/EndGameRecords.h"
#include "screens/EndGameScene.h"

namespace {

using namespace reef;

constexpr double kBuildGoalMillis = 10;
constexpr int kSteadyFrames = 2000;
constexpr float kDt = 1.0f / 60;
// The fullest results: a level gained and the rating question asked.
const EndGameRecords::Outcome kOutcome{EndGameRecords::Result::Lost, true, true};

struct Figures {
    bench::Median buildMedian{0};
    bench::Median emptySceneMedian{0};
    bench::Median firstBuild{0};
    bench::Median steadyAllocationsPerFrame{-1};
    bench::Median textsPerBuild{0};
};
Figures g_figures;

// A game just lost with a bit of everything eaten, in English, a temporary data folder, no sound.
void startGame(HeadlessRenderer& renderer) {
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    char folder[] = "/tmp/gillcrest-bench-XXXXXX";
    UserDefault::getInstance().setDataFolder(mkdtemp(folder) ? folder : "/tmp");
    Audio::setBackend(std::make_unique<NullAudioBackend>());
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setStringForKey("language", "en");
    store->setFloatForKey("stats_player_in_game_current_time", 754.5f);
    store->setFloatForKey("stats_player_in_current_game_meters_swimmed", 812.25f);
    GameManager* game = GameManager::getInstance();
    game->m_currentXP = 1234;
    game->m_playerSize = 5;
    for (int meal = 0; meal < 40; ++meal) game->m_fishesEaten.emplace_back(float(meal % 5), 0.0f);
    for (int kind = 0; kind < 5; ++kind) game->openKnownEnemy(kind);
    game->setStatsPlayerInGameBonusSlowEaten(2);
    Director::getInstance()->runWithScene(Scene::create());
    Director::getInstance()->mainLoop(kDt);
}

double millisOf(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A screen change: the scene replaces the running one and its first frame is drawn.
void show(Scene* scene) {
    Director::getInstance()->replaceScene(scene);
    Director::getInstance()->mainLoop(kDt);
}

void showResults() { show(EndGameScene::scene(kOutcome)); }

void BM_BuildResultsScene_goal_median_lt_10ms(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    auto start = std::chrono::steady_clock::now();
    showResults();  // the first build also loads the pictures and the font
    g_figures.firstBuild = millisOf(start);
    const long rasterised = Label::rasterisationCount();
    g_figures.buildMedian = bench::medianBuildMillis(state, showResults);
    g_figures.textsPerBuild = double(Label::rasterisationCount() - rasterised) / double(state.iterations());
    state.counters["median_ms"] = double(g_figures.buildMedian);
    state.counters["goal_ms"] = kBuildGoalMillis;
    bench::stopEngine();
}

void BM_Baseline_EmptySceneBuild(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    g_figures.emptySceneMedian = bench::medianBuildMillis(state, [] { show(bench::buildEmptyScene()); });
    bench::stopEngine();
}

void BM_SteadyResultsFrame_goal_0_allocs_per_frame(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    showResults();
    // Past the level button's delay and every grow action: what stays on screen from then on.
    for (int frame = 0; frame < 300; ++frame) Director::getInstance()->mainLoop(kDt);
    g_figures.steadyAllocationsPerFrame = allocationsPerFrame(state, 1, [] { Director::getInstance()->mainLoop(kDt); });
    bench::stopEngine();
}

}  // namespace

BENCHMARK(BM_BuildResultsScene_goal_median_lt_10ms)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_EmptySceneBuild)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyResultsFrame_goal_0_allocs_per_frame)->Iterations(kSteadyFrames)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& f = g_figures;
    std::printf("\nbuilding the results scene (build and first frame): median %.2f ms (goal < %.0f ms) -> %s\n",
                double(f.buildMedian), kBuildGoalMillis, double(f.buildMedian) < kBuildGoalMillis ? "met" : "MISSED");
    std::printf("  first build, pictures and font loaded: %.2f ms; texts rasterised per build: %.0f\n", double(f.firstBuild),
                double(f.textsPerBuild));
    std::printf("  baseline (empty scene and layer built and drawn): median %.1f us, results / baseline = %.0fx\n",
                double(f.emptySceneMedian) * 1000, bench::ratio(double(f.buildMedian), double(f.emptySceneMedian)));
    std::printf("a steady frame of the results: %.3f heap allocations per frame (goal 0) -> %s\n",
                double(f.steadyAllocationsPerFrame), double(f.steadyAllocationsPerFrame) == 0 ? "met" : "MISSED");
    return 0;
}

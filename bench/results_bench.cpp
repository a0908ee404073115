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
#include "data/GameWriter.h"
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

bench::ScreenFigures g_figures;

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
    GameWriter state = GameWriter::forTests();
    state.setCurrentXP(1234);
    state.setPlayerSize(5);
    for (int meal = 0; meal < 40; ++meal) state.addMeal(meal % 5);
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
    g_figures.firstChange = millisOf(start);
    const long rasterised = Label::rasterisationCount();
    g_figures.changeMedian = bench::medianBuildMillis(state, showResults);
    g_figures.textsPerChange = double(Label::rasterisationCount() - rasterised) / double(state.iterations());
    state.counters["median_ms"] = double(g_figures.changeMedian);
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
    g_figures.allocationsPerFrame = steadyFrameAllocations(state, 300, kDt);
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
    bench::reportScreen("results scene", g_figures, kBuildGoalMillis);
    return 0;
}

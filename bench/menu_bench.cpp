// The main menu, headless with the real Resources:
//  - building it (the scene with every button, and its first frame drawn, every text
//    rasterised): median under 10 ms, so no change to the menu stutters; baseline in the same
//    run: building and drawing an empty scene;
//  - a steady frame of the menu: no heap allocation (global new/delete are counted here).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "reef/Label.h"
#include "reef/Scene.h"
#include "screens/MainMenuScene.h"

namespace {

using namespace reef;

constexpr double kBuildGoalMillis = 10;
constexpr int kSteadyFrames = 2000;
constexpr float kDt = 1.0f / 60;

bench::ScreenFigures g_figures;

// A player with a game to continue, in English, a temporary data folder, no sound.
void startGame(HeadlessRenderer& renderer) {
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    bench::useTemporaryDataFolderAndNoSound();
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setStringForKey("language", "en");
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", 3);
    GameWriter::forTests().loadGame();
    Director::getInstance()->runWithScene(Scene::create());
    Director::getInstance()->mainLoop(kDt);
}

void BM_BuildMainMenu_goal_median_lt_10ms(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    auto start = std::chrono::steady_clock::now();
    Director::getInstance()->replaceScene(MainMenuScene::scene());  // also loads the pictures and the font
    Director::getInstance()->mainLoop(kDt);
    g_figures.firstChange = bench::millisSince(start);
    const long rasterisedBefore = Label::rasterisationCount();
    g_figures.changeMedian = bench::medianShownMillis(state, [] { return MainMenuScene::scene(); });
    g_figures.textsPerChange = double(Label::rasterisationCount() - rasterisedBefore) / double(state.iterations());
    state.counters["median_ms"] = double(g_figures.changeMedian);
    state.counters["goal_ms"] = kBuildGoalMillis;
    bench::stopEngine();
}

void BM_Baseline_EmptySceneBuild(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    g_figures.emptySceneMedian = bench::medianShownMillis(state, [] { return bench::buildEmptyScene(); });
    bench::stopEngine();
}

void BM_SteadyMenuFrame_goal_0_allocs(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    Director::getInstance()->replaceScene(MainMenuScene::scene());
    g_figures.allocationsPerFrame = steadyFrameAllocations(state, 200, kDt);
    bench::stopEngine();
}

}  // namespace

BENCHMARK(BM_BuildMainMenu_goal_median_lt_10ms)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_EmptySceneBuild)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyMenuFrame_goal_0_allocs)->Iterations(kSteadyFrames)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::reportScreen("main menu", g_figures, kBuildGoalMillis);
    return 0;
}

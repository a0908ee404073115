// The start-up screens headless with the real Resources: changing to the language screen
// (building it, nine flags in their table rows, the check box and its text, and its first
// frame, which draws the text), goal under 10 ms, against changing to an empty scene in the
// same run; and a steady frame of it, goal no heap allocation (global new/delete are counted
// in this program).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "data/CloudSaveManager.h"
#include "reef/Label.h"
#include "reef/Scene.h"
#include "screens/TranslateScene.h"

namespace {

constexpr double kGoalMillis = 10;
constexpr int kSteadyFrames = 600;

bench::ScreenFigures g_figures;

// In English, with an empty scene running, a temporary data folder and no sound.
void prepare(reef::HeadlessRenderer& renderer) {
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    bench::useTemporaryDataFolderAndNoSound();
    CloudSaveManager::getInstance()->setStringForKey("language", "en");
    reef::Director::getInstance()->runWithScene(reef::Scene::create());
}

void BM_LanguageScreenChange_goal_lt_10ms(benchmark::State& state) {
    reef::HeadlessRenderer renderer;
    prepare(renderer);
    // The files, pictures and font are read once per process, as in the game.
    reef::Director::getInstance()->replaceScene(TranslateScene::scene());
    reef::Director::getInstance()->mainLoop(1.0f / 60);
    const long rasterisedBefore = reef::Label::rasterisationCount();
    g_figures.changeMedian = bench::medianShownMillis(state, [] { return TranslateScene::scene(); });
    g_figures.textsPerChange =
        double(reef::Label::rasterisationCount() - rasterisedBefore) / double(state.iterations());
    state.counters["median_ms"] = double(g_figures.changeMedian);
    bench::stopEngine();
}

void BM_Baseline_EmptySceneBuild(benchmark::State& state) {
    reef::HeadlessRenderer renderer;
    prepare(renderer);
    g_figures.emptySceneMedian = bench::medianShownMillis(state, [] { return bench::buildEmptyScene(); });
    state.counters["median_ms"] = double(g_figures.emptySceneMedian);
    bench::stopEngine();
}

void BM_LanguageScreenSteadyFrame_goal_0_allocations(benchmark::State& state) {
    reef::HeadlessRenderer renderer;
    prepare(renderer);
    reef::Director* director = reef::Director::getInstance();
    director->replaceScene(TranslateScene::scene());
    for (int i = 0; i < 120; ++i) director->mainLoop(1.0f / 60);  // on screen, labels drawn once
    g_figures.allocationsPerFrame = allocationsPerFrame(state, kSteadyFrames, [director] {
        for (int i = 0; i < kSteadyFrames; ++i) director->mainLoop(1.0f / 60);
    });
    state.counters["allocations_per_frame"] = double(g_figures.allocationsPerFrame);
    bench::stopEngine();
}

}  // namespace

BENCHMARK(BM_LanguageScreenChange_goal_lt_10ms)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_EmptySceneBuild)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LanguageScreenSteadyFrame_goal_0_allocations)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::reportScreen("language screen", g_figures, kGoalMillis);
    return 0;
}

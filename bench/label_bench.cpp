// Labels cost nothing while they do not change: a frame in which no label changed rasterises
// no text (goal 0 per frame), and setting a label to the text it already shows costs about as
// much as calling an empty function (the baseline, measured in the same run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchEngine.h"
#include "reef/Label.h"
#include "reef/Scene.h"

namespace {

using namespace reef;

constexpr int kLabels = 40;
const char* const kFont = "fonts/cherrybombone.ttf";

double g_rasterisationsPerFrame = -1;

// Ten labels of each kind a game screen shows: scores, titles, wrapped help text.
Scene* buildScene() {
    Scene* scene = Scene::create();
    for (int i = 0; i < kLabels; ++i) {
        Label* label = i % 4 == 3 ? Label::createWithTTF("Eat the smaller fish and keep away from the bigger ones", kFont,
                                                         24, 300, TextHAlignment::CENTER)
                                  : Label::createWithTTF("Score " + std::to_string(i * 1250), kFont, 32);
        label->setPosition(Vec2(float(100 + (i % 8) * 150), float(80 + (i / 8) * 140)));
        scene->addChild(label);
    }
    return scene;
}

void BM_FrameWithUnchangedLabels_goal_0_rasterisations(benchmark::State& state) {
    HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    Director* director = Director::getInstance();
    director->runWithScene(buildScene());
    director->mainLoop(1.0f / 60);  // the first frame rasterises every label once
    long before = Label::rasterisationCount();
    long frames = 0;
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        ++frames;
    }
    g_rasterisationsPerFrame = double(Label::rasterisationCount() - before) / double(frames);
    state.counters["rasterisations_per_frame"] = g_rasterisationsPerFrame;
    bench::stopEngine();
}

void BM_SetStringSameText(benchmark::State& state) {
    HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    Label* label = Label::createWithTTF("Score 12500", kFont, 32);
    label->retain();
    const std::string same = "Score 12500";
    for (auto _ : state) {
        label->setString(same);
        benchmark::ClobberMemory();
    }
    label->release();
    bench::stopEngine();
}

[[gnu::noinline]] void emptyFunction(const std::string& text) { benchmark::DoNotOptimize(text.data()); }

void BM_Baseline_EmptyFunction(benchmark::State& state) {
    const std::string same = "Score 12500";
    for (auto _ : state) {
        emptyFunction(same);
        benchmark::ClobberMemory();
    }
}

// For contrast: a label whose text really changes every time (layout from the font metrics).
void BM_SetStringNewText(benchmark::State& state) {
    HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    Label* label = Label::createWithTTF("Score 0", kFont, 32);
    label->retain();
    const std::string texts[2] = {"Score 12500", "Score 12750"};
    int i = 0;
    for (auto _ : state) label->setString(texts[i ^= 1]);
    label->release();
    bench::stopEngine();
}

}  // namespace

BENCHMARK(BM_FrameWithUnchangedLabels_goal_0_rasterisations)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetStringSameText);
BENCHMARK(BM_Baseline_EmptyFunction);
BENCHMARK(BM_SetStringNewText)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double same = reporter.secondsPerIteration("BM_SetStringSameText") * 1e9;
    double empty = reporter.secondsPerIteration("BM_Baseline_EmptyFunction") * 1e9;
    double changed = reporter.secondsPerIteration("BM_SetStringNewText") * 1e9;
    std::printf("\nlabels: %d on screen, unchanged for a frame: %.3f rasterisations per frame (goal 0) -> %s\n", kLabels,
                g_rasterisationsPerFrame, g_rasterisationsPerFrame == 0 ? "met" : "MISSED");
    std::printf("  setString(same text): %.1f ns, empty function baseline: %.1f ns, ratio %.1fx (goal: costs nothing)\n",
                same, empty, bench::ratio(same, empty));
    std::printf("  for contrast, setString(new text): %.0f ns\n", changed);
    return 0;
}

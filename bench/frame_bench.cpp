// Frame cost of a busy scene (1,000 sprites, 500 of them moving and turning) through the
// headless renderer: update + draw traversal. Goals: median at most 150 us, and no heap
// allocation per frame in steady state (global new/delete are counted in this program).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "reef/Actions.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"


namespace {

using namespace reef;

constexpr int kSprites = 1000;
constexpr int kMoving = 500;
// Both benchmarks run exactly this many iterations, and measureFrames reserves room for as many
// samples, so change the count here and not at the registrations.
constexpr int kFrames = 20000;
constexpr double kGoalMedianMicros = 150;

// The two benchmarks fill these and main reads them once all runs are over. Assigning to a field
// adds one repetition's figure, and reading it gives the median so far.
struct Figures {
    bench::Median engineMedian{0};
    bench::Median baselineMedian{0};
    // Starts at -1 because 0 is the goal: when a filter leaves the engine benchmark out, the
    // report must not read as met.
    bench::Median allocationsPerFrame{-1};
};
Figures g_figures;

// Scatters the sprites the same way in every run: i = 10 gives 1370 % 1366 = 4 and 710 % 768 =
// 710.
Vec2 placeOf(int i) { return Vec2(float((i * 137) % 1366), float((i * 71) % 768)); }

// Needs startEngine first, since the textures are created on the current renderer.
Scene* buildScene() {
    std::vector<Texture*> textures;
    for (const Image& picture : bench::creaturePictures()) textures.push_back(Texture::createWithImage(picture));
    Scene* scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        // Cycles through the three pictures, so neighbouring children never share a texture.
        Sprite* sprite = Sprite::createWithTexture(textures[i % 3]);
        sprite->setPosition(placeOf(i));
        scene->addChild(sprite);
        if (i < kMoving) {
            // One round lasts 2.5 s and ends where it began, turned by a further 90 degrees, so
            // movers never drift away however long the run is.
            sprite->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.0f, Vec2(40, 10)),
                                                                     RotateBy::create(0.5f, 90),
                                                                     MoveBy::create(1.0f, Vec2(-40, -10)))));
        }
    }
    return scene;
}

struct FrameFigures {
    double medianMicros = 0;
    double allocationsPerFrame = 0;
};

// Times every frame on its own (the median ignores the odd preempted one) and counts the
// allocations made inside the frames only.
template <class Frame>
FrameFigures measureFrames(benchmark::State& state, Frame frame) {
    std::vector<double> micros;
    micros.reserve(kFrames);
    long allocations = 0;
    for (auto _ : state) {
        // The counter is read outside the two clock readings, and the sample is stored after both,
        // so the measuring itself enters neither figure.
        long allocationsBefore = g_allocations.load(std::memory_order_relaxed);
        auto start = std::chrono::steady_clock::now();
        frame();
        auto end = std::chrono::steady_clock::now();
        allocations += g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return {bench::median(micros), double(allocations) / double(micros.size())};
}

void BM_Frame_1000Sprites_500Actions_goal_median_le_150us_0_allocs(benchmark::State& state) {
    HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    Director* director = Director::getInstance();
    director->runWithScene(buildScene());
    // 240 frames are 4 s, so each 2.5 s sequence has also started over once before counting
    // begins.
    for (int i = 0; i < 240; ++i) director->mainLoop(1.0f / 60);  // steady state: every action started once

    FrameFigures figures = measureFrames(state, [&] { director->mainLoop(1.0f / 60); });
    g_figures.engineMedian = figures.medianMicros;
    g_figures.allocationsPerFrame = double(figures.allocationsPerFrame);

    // With repetitions this is the median of all those run so far, not this one's alone.
    state.counters["median_us"] = double(g_figures.engineMedian);
    state.counters["goal_us"] = kGoalMedianMicros;
    state.counters["allocs_per_frame"] = double(g_figures.allocationsPerFrame);
    // Must come before the return: the director was given the address of the local renderer.
    bench::stopEngine();
}

// The least any engine must do: step 500 movers and write 4 transformed corners per sprite.
void BM_Baseline_PlainArrays_SameWork(benchmark::State& state) {
    struct Body {
        Vec2 position;
        float rotation = 0;
        float phase = 0;
    };
    std::vector<Body> bodies(kSprites);
    for (int i = 0; i < kSprites; ++i) bodies[i].position = placeOf(i);
    std::vector<Vertex> vertices(kSprites * 4);
    g_figures.baselineMedian = measureFrames(state, [&] {
        for (int i = 0; i < kMoving; ++i) {
            Body& b = bodies[i];
            // The phase replays the engine's 2.5 s sequence: out for 1 s, a turn of 3 degrees a
            // frame for 30 frames (90 in all), then back for 1 s.
            b.phase = std::fmod(b.phase + 1.0f / 60, 2.5f);
            if (b.phase < 1.0f) b.position += Vec2(40, 10) * (1.0f / 60);
            else if (b.phase < 1.5f) b.rotation += 90 * (2.0f / 60);
            else b.position -= Vec2(40, 10) * (1.0f / 60);
        }
        for (int i = 0; i < kSprites; ++i) {
            const Body& b = bodies[i];
            // Negated so that positive degrees turn clockwise with y up: at 90, the corner (-32,
            // 32) lands on (32, 32).
            float radians = -b.rotation * 3.14159265f / 180;
            float c = std::cos(radians), s = std::sin(radians);
            const Vec2 corners[4] = {{-32, 32}, {32, 32}, {32, -32}, {-32, -32}};
            for (int k = 0; k < 4; ++k) {
                Vec2 p = corners[k];
                vertices[i * 4 + k].position = Vec2(b.position.x + c * p.x - s * p.y, b.position.y + s * p.x + c * p.y);
            }
        }
        // Makes the vertices count as used; otherwise the compiler could drop the work being
        // timed.
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }).medianMicros;
}

}  // namespace

BENCHMARK(BM_Frame_1000Sprites_500Actions_goal_median_le_150us_0_allocs)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_PlainArrays_SameWork)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nframe (1,000 sprites, 500 with actions, headless): median %.1f us (goal <= %.0f us) -> %s\n",
                double(g_figures.engineMedian), kGoalMedianMicros, double(g_figures.engineMedian) <= kGoalMedianMicros ? "met" : "MISSED");
    std::printf("  baseline (plain arrays, same movement and corners): median %.1f us, engine / baseline = %.1fx\n",
                double(g_figures.baselineMedian), double(g_figures.baselineMedian) > 0 ? double(g_figures.engineMedian) / double(g_figures.baselineMedian) : 0);
    // The test is exact while the print is rounded: one allocation in 20,000 frames is 0.00005,
    // shown as 0.000 yet MISSED.
    std::printf("  heap allocations per frame in steady state: %.3f (goal 0) -> %s\n", double(g_figures.allocationsPerFrame),
                double(g_figures.allocationsPerFrame) == 0 ? "met" : "MISSED");
    return 0;
}

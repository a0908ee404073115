// The game scene with 300 creatures on the field (a fish swimming, immortal so that nothing
// ends the game, enemies spread over the water below the hook's reach), against its goals:
//  - GameScene::tick alone: median at most 60 us, and no heap allocation in a quiet frame:
//    one where nothing is spawned, eaten, caught, blown, removed or reported to the platform
//    (global new/delete are counted);
//  - a whole frame of play (timers, actions, the tick, the HUD refresh and the draw
//    traversal through the headless renderer): median under 250 us;
//  - the same whole frame at 100, 1,000 and 10,000 creatures: the cost per creature at
//    10,000 within 1.3x of that at 1,000 (the engine's bookkeeping grows with what changes,
//    not with what is alive).
// Baseline, in the same run: the least such a tick must do on plain arrays (move 300 bodies
// and test each against the fish and the hook).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "GameBench.h"
#include "data/GameWriter.h"
#include "platform/AchievementHelper.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Bridge.h"
#include "reef/Menu.h"

namespace {

long g_bridgeCalls = 0;  // analytics events and achievements: things the game reports

using namespace reef;

constexpr int kCreatures = 300;
constexpr int kFrames = 20000;
constexpr double kTickGoalMicros = 60;
constexpr double kFrameGoalMicros = 250;
constexpr float kDt = 1.0f / 60;

struct Figures {
    bench::Median tickMedian{0};
    bench::Median frameMedian{0};
    bench::Median baselineMedian{0};
    bench::Median allocationsPerTick{0};
    bench::Median allocationsPerQuietTick{0};
    long quietTicks = 0;
    long quietTicksWithAllocations = 0;
    bench::Median creaturesMean{0};
    std::map<long, bench::Median> frameMedianByCreatures;
};
Figures g_figures;

// Counts what the game reports to the platform, so that a tick that reported something is not
// taken for a quiet one.
void countReports() {
    Bridge& bridge = Bridge::getInstance();
    auto count = [](const BridgeArgs&) {
        ++g_bridgeCalls;
        return BridgeValue();
    };
    const char* analytics = AnalyticsHelper::mAnalyticsClassName;
    bridge.registerMethod(analytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", count);
    bridge.registerMethod(analytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", count);
    bridge.registerMethod(AchievementHelper::mAchievementsClassName, "openAchievement", "(Ljava/lang/String;)V", count);
}

// A saved game at size 4, its reports to the platform counted.
GameScene* startGame() {
    countReports();
    return bench::startGame(4);
}

std::size_t shownThings(GameScene* scene) { return scene->getChildrenCount() + scene->getBubbleMenu()->getChildrenCount(); }

template <class Frame>
void measure(benchmark::State& state, GameScene* scene, Frame frame, bench::Median& median, bool countAllocations,
             std::size_t count = kCreatures) {
    int placed = 0;
    std::vector<double> micros;
    micros.reserve(kFrames);
    long allocations = 0, quietAllocations = 0, quiet = 0, quietWithAllocations = 0;
    double creatures = 0;
    for (auto _ : state) {
        // Nothing may end the game or grow the fish: immortal, and its experience kept at 0.
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1e9f);
        GameWriter::forTests().setCurrentXP(0);
        bench::topUpCreatures(scene, placed, count);
        std::size_t creaturesBefore = scene->getCreatures().size();
        std::size_t shownBefore = shownThings(scene);
        long reportsBefore = g_bridgeCalls;
        long allocationsBefore = g_allocations.load(std::memory_order_relaxed);
        auto start = std::chrono::steady_clock::now();
        frame();
        auto end = std::chrono::steady_clock::now();
        long made = g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        allocations += made;
        creatures += double(creaturesBefore);
        bool quietTick = scene->getCreatures().size() == creaturesBefore && shownThings(scene) == shownBefore &&
                         g_bridgeCalls == reportsBefore;
        if (quietTick) {
            ++quiet;
            quietAllocations += made;
            if (made > 0) ++quietWithAllocations;
        }
    }
    median = bench::median(micros);
    if (!countAllocations) return;
    g_figures.allocationsPerTick = double(allocations) / double(micros.size());
    g_figures.allocationsPerQuietTick = quiet ? double(quietAllocations) / double(quiet) : 0;
    g_figures.quietTicks = quiet;
    g_figures.quietTicksWithAllocations = quietWithAllocations;
    g_figures.creaturesMean = creatures / double(micros.size());
}

void BM_GameSceneTick_300Creatures_goal_median_le_60us_0_allocs(benchmark::State& state) {
    HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    GameScene* scene = startGame();
    measure(state, scene, [&] { scene->tick(kDt); }, g_figures.tickMedian, true);
    state.counters["median_us"] = double(g_figures.tickMedian);
    state.counters["allocs_per_quiet_tick"] = double(g_figures.allocationsPerQuietTick);
    bench::stopEngine();
}

void BM_WholeFrame_300Creatures_goal_median_lt_250us(benchmark::State& state) {
    HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    GameScene* scene = startGame();
    Director* director = Director::getInstance();
    measure(state, scene, [&] { director->mainLoop(kDt); }, g_figures.frameMedian, false);
    state.counters["median_us"] = double(g_figures.frameMedian);
    bench::stopEngine();
}

void BM_WholeFrame_Scaling(benchmark::State& state) {
    HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    GameScene* scene = startGame();
    Director* director = Director::getInstance();
    std::size_t count = std::size_t(state.range(0));
    int placed = 0;
    bench::topUpCreatures(scene, placed, count);
    bench::Median& median = g_figures.frameMedianByCreatures[state.range(0)];
    measure(state, scene, [&] { director->mainLoop(kDt); }, median, false, count);
    state.counters["median_us"] = double(median);
    state.counters["us_per_creature"] = double(median) / double(count);
    bench::stopEngine();
}

// Moving 300 bodies and testing each against two circles, on plain arrays.
void BM_Baseline_PlainArrays_300Bodies(benchmark::State& state) {
    struct Body {
        Vec2 position, speed;
        float radius;
    };
    std::vector<Body> bodies(kCreatures);
    for (int i = 0; i < kCreatures; ++i) bodies[i] = {bench::placeOf(i), Vec2(0, 0.3f), 20.0f + float(i % 9) * 4};
    Vec2 fish(100, 100), hook(700, 500);
    std::vector<double> micros;
    micros.reserve(kFrames);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int touching = 0;
        for (Body& b : bodies) {
            b.position += b.speed;
            if (b.position.y > 410 || b.position.y < 250) b.speed.y = -b.speed.y;
            touching += b.position.distance(fish) < b.radius + 24 ? 1 : 0;
            touching += b.position.distance(hook) < b.radius + 20 ? 1 : 0;
        }
        benchmark::DoNotOptimize(touching);
        benchmark::ClobberMemory();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    g_figures.baselineMedian = bench::median(micros);
}

}  // namespace

BENCHMARK(BM_GameSceneTick_300Creatures_goal_median_le_60us_0_allocs)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrame_300Creatures_goal_median_lt_250us)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrame_Scaling)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_PlainArrays_300Bodies)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& f = g_figures;
    std::printf("\nGameScene::tick, %.0f creatures on average: median %.1f us (goal <= %.0f us) -> %s\n", double(f.creaturesMean),
                double(f.tickMedian), kTickGoalMicros, double(f.tickMedian) <= kTickGoalMicros ? "met" : "MISSED");
    std::printf("  baseline (plain arrays, move and two circle tests each): median %.2f us, tick / baseline = %.1fx\n",
                double(f.baselineMedian), bench::ratio(double(f.tickMedian), double(f.baselineMedian)));
    std::printf("  heap allocations: %.3f per tick; %.3f per quiet tick (%ld of %ld quiet ticks allocated; goal 0) -> %s\n",
                double(f.allocationsPerTick), double(f.allocationsPerQuietTick), f.quietTicksWithAllocations, f.quietTicks,
                f.quietTicksWithAllocations == 0 ? "met" : "MISSED");
    std::printf("whole frame of play (timers, actions, tick, HUD, draw traversal): median %.1f us (goal < %.0f us) -> %s\n",
                double(f.frameMedian), kFrameGoalMicros, double(f.frameMedian) < kFrameGoalMicros ? "met" : "MISSED");
    auto perCreature = [&](long creatures) {
        auto it = f.frameMedianByCreatures.find(creatures);
        return it == f.frameMedianByCreatures.end() ? 0.0 : double(it->second) / double(creatures);
    };
    double scaling = bench::ratio(perCreature(10000), perCreature(1000));
    std::printf("whole frame per creature: %.3f us at 100, %.3f us at 1,000, %.3f us at 10,000; "
                "10,000 / 1,000 = %.2fx (goal <= 1.3x) -> %s\n",
                perCreature(100), perCreature(1000), perCreature(10000), scaling,
                scaling == 0 ? "not run" : scaling <= 1.3 ? "met" : "MISSED");
    return 0;
}

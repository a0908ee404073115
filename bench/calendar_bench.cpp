// The calendar: building one month (42 cells, each open or future day with its quest drawn
// from the quest file, its icon and texts; finished days with their scores) headless with the
// real Resources. Goal: under 15 ms a month.
// Baseline, in the same run: building an empty scene with one empty layer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchEngine.h"
#include "game/GameCreatureArt.h"
#include "progress/CalendarScene.h"
#include "progress/DailyChallenge.h"
#include "reef/Clock.h"
#include "reef/Scene.h"

namespace {

constexpr double kGoalMillis = 15;

struct Figures {
    bench::Median monthMedian{0};
    bench::Median shownMedian{0};
    bench::Median emptyMedian{0};
};
Figures g_figures;

// A store with a finished day in every month of two years, and today in the middle of them.
void prepareCalendar() {
    bench::useTemporaryDataFolderAndNoSound();
    for (int year = 2025; year <= 2026; ++year) {
        for (int month = 1; month <= 12; ++month) {
            DailyChallenge::chooseDay({year, month, 3});
            DailyChallenge::recordCompletion({float(month * 100), 9, 75, 120});
        }
    }
    reef::Clock::getInstance().setFixedTime(1781870400);  // mid-June 2026
    CalendarScene::m_creatureArt = gameCreatureArt();     // the quests' fish, as the game draws them
}

// Pages through two years, past, current and future months alike, running the calendar's
// month build (and with drawn, the frame that first draws it, its texts rasterised).
double pageThroughMonths(benchmark::State& state, bool drawn) {
    reef::HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    prepareCalendar();
    reef::Scene* scene = CalendarScene::scene(nullptr, true);
    reef::Director* director = reef::Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    auto* calendar = dynamic_cast<CalendarScene*>(scene->getChildren().front());
    int step = 0;
    const double median = bench::medianBuildMillis(state, [&] {
        const int month = step++ % 24;
        calendar->initWithMonth(2025 + month / 12, month % 12 + 1, true);
        if (drawn) director->mainLoop(1.0f / 60);
    });
    state.counters["median_ms"] = median;
    bench::stopEngine();
    return median;
}

void BM_CalendarMonth_42Cells_goal_lt_15ms(benchmark::State& state) {
    g_figures.monthMedian = pageThroughMonths(state, false);
}

void BM_CalendarMonthAndItsFirstFrame(benchmark::State& state) {
    g_figures.shownMedian = pageThroughMonths(state, true);
}

void BM_Baseline_EmptySceneBuild(benchmark::State& state) {
    reef::HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    g_figures.emptyMedian = bench::medianBuildMillis(state, [] { benchmark::DoNotOptimize(bench::buildEmptyScene()); });
    state.counters["median_ms"] = double(g_figures.emptyMedian);
    bench::stopEngine();
}

}  // namespace

BENCHMARK(BM_CalendarMonth_42Cells_goal_lt_15ms)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarMonthAndItsFirstFrame)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_EmptySceneBuild)->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& f = g_figures;
    std::printf("\ncalendar month build (42 cells, quests, texts): median %.2f ms (goal < %.0f ms) -> %s\n",
                double(f.monthMedian), kGoalMillis, double(f.monthMedian) < kGoalMillis ? "met" : "MISSED");
    std::printf("  with the frame that first draws it (texts rasterised): median %.2f ms\n", double(f.shownMedian));
    std::printf("  baseline (empty scene and layer): median %.4f ms, month / baseline = %.0fx\n", double(f.emptyMedian),
                bench::ratio(double(f.monthMedian), double(f.emptyMedian)));
    return 0;
}

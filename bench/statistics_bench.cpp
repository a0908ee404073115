// The statistics box of the main menu, headless with the real Resources:
//  - opening it (building the box with its four tables and drawing the first frame, every
//    visible text rasterised): median under 15 ms, and the first opening of the session
//    (pictures decoded by the loading screen, as in the game, the font still cold) under
//    15 ms too; baseline in the same run: building and drawing an empty scene;
//  - scrolling its overall table and its daily-records table, by drag and by wheel, once
//    every cell exists: no heap allocation per frame (global new/delete are counted in this
//    program).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "progress/CalendarStatsTableView.h"
#include "progress/MathStatsTableView.h"
#include "progress/PopupPictures.h"
#include "progress/StatisticsBox.h"
#include "reef/EventDispatcher.h"
#include "reef/Scene.h"
#include "reef/TableView.h"

namespace {

using namespace reef;

constexpr double kOpenGoalMillis = 15;
constexpr int kScrollFrames = 2000;
constexpr float kDt = 1.0f / 60;

struct Figures {
    bench::Median openMedian{0};
    bench::Median emptySceneMedian{0};
    bench::Median firstOpen{0};
    bench::Median preload{0};
    // By tab: the overall table, the daily-records table.
    bench::Median dragAllocationsPerFrame[2]{bench::Median{-1}, bench::Median{-1}};
    bench::Median wheelAllocationsPerFrame[2]{bench::Median{-1}, bench::Median{-1}};
};
enum Tab : int { kOverall, kDailyRecords };
const char* const kTabNames[] = {"overall", "daily-records"};
Figures g_figures;

// A player with some history, in English, a temporary data folder, no sound.
void startGame(HeadlessRenderer& renderer) {
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    bench::useTemporaryDataFolderAndNoSound();
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setStringForKey("language", "en");
    store->setIntegerForKey("games_played", 42);
    store->setIntegerForKey("max_player_level", 5);
    store->setFloatForKey("stats_game_total_time", 4321.5f);
    for (int size = 1; size <= 8; ++size) GameManager::getInstance()->increaseStatsPlayerOnLevelTimes(size);
    Director::getInstance()->runWithScene(Scene::create());
    Director::getInstance()->mainLoop(kDt);
}

StatisticsBox* openBox() {
    StatisticsBox* box = StatisticsBox::create([](Ref*) {});
    box->setPosition(683, 384);
    Director::getInstance()->getRunningScene()->addChild(box);
    Director::getInstance()->mainLoop(kDt);
    return box;
}

void BM_OpenStatisticsBox_goal_median_lt_15ms(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    auto start = std::chrono::steady_clock::now();
    PopupPictures::preload();  // as the loading screen does
    g_figures.preload = bench::millisSince(start);
    start = std::chrono::steady_clock::now();
    openBox()->removeFromParent();  // the first opening also rasterises the font's glyphs
    g_figures.firstOpen = bench::millisSince(start);
    g_figures.openMedian = bench::medianMillis(state, [] { openBox()->removeFromParent(); });
    state.counters["median_ms"] = double(g_figures.openMedian);
    state.counters["goal_ms"] = kOpenGoalMillis;
    bench::stopEngine();
}

void BM_Baseline_EmptySceneBuild(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    g_figures.emptySceneMedian = bench::medianShownMillis(state, [] { return bench::buildEmptyScene(); });
    bench::stopEngine();
}

// Allocations per frame while scroll(frame) moves the table each frame.
template <class Scroll>
double allocationsPerScrollFrame(benchmark::State& state, Scroll scroll) {
    for (long frame = 0; frame < 200; ++frame) {  // the same scrolling once first: buffers grow to size
        scroll(frame);
        Director::getInstance()->mainLoop(kDt);
    }
    long frame = 0;
    return allocationsPerFrame(state, 1, [&] {
        scroll(frame++);
        Director::getInstance()->mainLoop(kDt);
    });
}

// The tab's table shown, scrolled once from the top to the bottom and back, so that every cell
// exists and is drawn.
TableView* tableWithAllCellsBuilt(StatisticsBox* box, Tab tab) {
    if (tab == kDailyRecords) box->openCalendarStatsTableView(nullptr);
    TableView* table =
        tab == kDailyRecords ? box->getCalendarTable()->getTableView() : box->getMathTable()->getTableView();
    for (float y = table->minContainerOffset().y; y <= table->maxContainerOffset().y; y += 5) {
        table->setContentOffset(Vec2(0, y));
        Director::getInstance()->mainLoop(kDt);
    }
    table->setContentOffset(table->minContainerOffset());
    Director::getInstance()->mainLoop(kDt);
    return table;
}

Vec2 viewPointOf(const Rect& box, float fractionUp) {
    return Director::getInstance()->convertToUI(Vec2(box.getMidX(), box.getMinY() + box.size.height * fractionUp));
}

void BM_ScrollByDrag_goal_0_allocs_per_frame(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    const Tab tab = Tab(state.range(0));
    TableView* table = tableWithAllCellsBuilt(openBox(), tab);
    const Rect area(table->convertToWorldSpace(Vec2()), table->getViewSize());
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(0, viewPointOf(area, 0.5f));
    // The finger goes up and down by 200 over 50 frames: the list runs past several cells.
    g_figures.dragAllocationsPerFrame[tab] = allocationsPerScrollFrame(state, [&](long frame) {
        float phase = float(frame % 100) / 50.0f;
        float up = phase < 1 ? phase : 2 - phase;
        dispatcher->dispatchTouchMoved(0, viewPointOf(area, 0.1f + 0.8f * up));
    });
    dispatcher->dispatchTouchEnded(0, viewPointOf(area, 0.5f));
    bench::stopEngine();
}

void BM_ScrollByWheel_goal_0_allocs_per_frame(benchmark::State& state) {
    HeadlessRenderer renderer;
    startGame(renderer);
    const Tab tab = Tab(state.range(0));
    TableView* table = tableWithAllCellsBuilt(openBox(), tab);
    const Rect area(table->convertToWorldSpace(Vec2()), table->getViewSize());
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Twenty notches down, twenty up: the whole list, again and again.
    g_figures.wheelAllocationsPerFrame[tab] = allocationsPerScrollFrame(state, [&](long frame) {
        dispatcher->dispatchMouseScroll(viewPointOf(area, 0.5f), frame % 40 < 20 ? -1.0f : 1.0f);
    });
    bench::stopEngine();
}

}  // namespace

BENCHMARK(BM_OpenStatisticsBox_goal_median_lt_15ms)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_EmptySceneBuild)->Iterations(200)->Unit(benchmark::kMillisecond);
// Argument: the tab (0 overall, 1 daily records).
BENCHMARK(BM_ScrollByDrag_goal_0_allocs_per_frame)->Arg(kOverall)->Arg(kDailyRecords)->Iterations(kScrollFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollByWheel_goal_0_allocs_per_frame)->Arg(kOverall)->Arg(kDailyRecords)->Iterations(kScrollFrames)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& f = g_figures;
    std::printf("\nopening the statistics box (build and first frame): median %.2f ms (goal < %.0f ms) -> %s\n",
                double(f.openMedian), kOpenGoalMillis, double(f.openMedian) < kOpenGoalMillis ? "met" : "MISSED");
    std::printf("first opening of the session: %.2f ms (goal < %.0f ms) -> %s\n", double(f.firstOpen), kOpenGoalMillis,
                double(f.firstOpen) < kOpenGoalMillis ? "met" : "MISSED");
    std::printf("  the popups' pictures decoded before it, during the loading screen: %.2f ms\n", double(f.preload));
    std::printf("  baseline (empty scene built and drawn): median %.1f us, box / baseline = %.0fx\n",
                double(f.emptySceneMedian) * 1000, bench::ratio(double(f.openMedian), double(f.emptySceneMedian)));
    for (int tab : {kOverall, kDailyRecords}) {
        for (auto [name, allocations] : {std::pair{"drag", double(f.dragAllocationsPerFrame[tab])},
                                         std::pair{"wheel", double(f.wheelAllocationsPerFrame[tab])}})
            std::printf("scrolling the %s table by %s, every cell built: %.3f heap allocations per frame (goal 0) -> %s\n",
                        kTabNames[tab], name, allocations, allocations == 0 ? "met" : "MISSED");
    }
    return 0;
}

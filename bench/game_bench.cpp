// The game's frame cost with 300 creatures on the field, headless, on the real Resources.
// Goals: GameScene::tick at most 60 us median with no heap allocation per frame in steady
// state apart from what the game makes per event; a whole frame of play (tick + HUD refresh +
// actions + draw traversal) under 250 us median. Global new/delete are counted in this
// program, and a frame with an event is told by the analytics event the game sends for each
// (spawns, bubbles, meals, catches). The fish is kept immortal and below the field, so that
// nothing ends the game and no meal breaks the steady state; creatures that leave the field
// or are caught by the rod are replaced between frames, outside the timed region.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/Enemy.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Bridge.h"
#include "reef/Director.h"
#include "reef/Scene.h"
#include "reef/UserDefault.h"

namespace {
std::atomic<long> g_allocations{0};
long g_events = 0;  // analytics events the game sent: every spawn, bubble, meal and catch sends one
}

// GCC 12 pairs the inlined malloc of the replaced operator new with free and warns about a
// mismatch that is not there: both sides of the replacement use malloc/free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace reef;

constexpr std::size_t kCreatures = 300;
constexpr int kFrames = 20000;
constexpr int kWarmUpFrames = 600;
constexpr float kDt = 1.0f / 60;
constexpr double kGoalTickMicros = 60;
constexpr double kGoalFrameMicros = 250;
constexpr int kFishSize = 4;

struct Figures {
    double tickMedian = 0;
    double quietTickAllocations = -1;  // per frame that sent no event (no spawn, bubble, meal...)
    int quietFrames = 0;
    double frameMedian = 0;
    double baselineMedian = 0;
};
Figures g_figures;

// A continued game at a middle size, with every tutorial page already seen.
GameScene* startGame() {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    GameManager* game = GameManager::getInstance();
    for (const char* page : {"move", "bonus", "fisherman"}) game->setTutorialShown(page);
    for (int size = 1; size <= 8; ++size) game->setTutorialShown("level" + std::to_string(size));
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", kFishSize);
    Scene* scene = GameScene::scene();
    Director::getInstance()->runWithScene(scene);
    for (Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<GameScene*>(child)) return layer;
    return nullptr;
}

// Between frames: the fish stays immortal, below the field and small enough not to grow,
// and the field is topped up to 300 enemy fish of every size, at random places.
void keepSteady(GameScene& scene) {
    GameManager& game = *GameManager::getInstance();
    game.m_bonusTimeImmortality = 1000.0f;
    game.m_currentXP = 0;
    Player* fish = scene.getPlayer();
    fish->setPosition(683, -2000);
    fish->setTarget(fish->getPosition());
    while (scene.getCreatures().size() < kCreatures) {
        int size = std::rand() % 9;
        Enemy* enemy = Enemy::create(NPC::ENEMY, size, static_cast<float>(size - kFishSize + 1) * 0.2f + 0.9f);
        enemy->setPosition(static_cast<float>(std::rand() % 1366), static_cast<float>(std::rand() % 768));
        scene.addCreature(enemy);
    }
}

struct Timing {
    std::vector<double> micros;
    long quietAllocations = 0;
    int quietFrames = 0;
};

// Runs frames of play; times (and counts the allocations of) what timed() does in each, while
// untimed() runs the rest of the frame.
template <class Timed, class Untimed>
Timing measure(benchmark::State& state, GameScene& scene, Timed timed, Untimed untimed) {
    Timing timing;
    timing.micros.reserve(kFrames);
    for (auto _ : state) {
        keepSteady(scene);
        long eventsBefore = g_events;
        long allocationsBefore = g_allocations.load(std::memory_order_relaxed);
        auto start = std::chrono::steady_clock::now();
        timed();
        auto end = std::chrono::steady_clock::now();
        long allocations = g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
        timing.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (g_events == eventsBefore) {
            timing.quietAllocations += allocations;
            ++timing.quietFrames;
        }
        untimed();
    }
    return timing;
}

// The platform's analytics, counting what it is told.
void countAnalyticsEvents() {
    auto count = [](const BridgeArgs&) -> BridgeValue {
        ++g_events;
        return {};
    };
    const char* analytics = AnalyticsHelper::mAnalyticsClassName;
    Bridge::getInstance().registerMethod(analytics, "logEvent",
                                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", count);
    Bridge::getInstance().registerMethod(analytics, "logEvent",
                                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", count);
}

struct Session {
    HeadlessRenderer renderer;
    std::string dataFolder;
    GameScene* scene = nullptr;

    Session() {
        char folder[] = "/tmp/gillcrest-bench-XXXXXX";
        if (mkdtemp(folder)) dataFolder = folder;
        UserDefault::getInstance().setDataFolder(dataFolder);
        bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
        CloudSaveManager::resetForTests();
        GameManager::resetForTests();
        countAnalyticsEvents();
        scene = startGame();
        Director* director = Director::getInstance();
        for (int i = 0; i < kWarmUpFrames; ++i) {
            keepSteady(*scene);
            director->mainLoop(kDt);
        }
    }
    ~Session() {
        bench::stopEngine();
        Bridge::getInstance().unregisterAll();
        CloudSaveManager::resetForTests();
        GameManager::resetForTests();
        std::string command = "rm -rf '" + dataFolder + "'";
        if (!dataFolder.empty() && std::system(command.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", dataFolder.c_str());
    }
};

void BM_GameTick_300Creatures_goal_median_le_60us_0_allocs(benchmark::State& state) {
    Session session;
    GameScene& scene = *session.scene;
    // The tick is called here, timed; the director runs everything else of each frame.
    scene.unschedule("game_tick");
    Director* director = Director::getInstance();
    Timing timing = measure(state, scene, [&] { scene.tick(kDt); }, [&] { director->mainLoop(kDt); });
    g_figures.tickMedian = bench::median(timing.micros);
    g_figures.quietFrames = timing.quietFrames;
    g_figures.quietTickAllocations = timing.quietFrames ? double(timing.quietAllocations) / timing.quietFrames : -1;
    state.counters["median_us"] = g_figures.tickMedian;
    state.counters["quiet_allocs_per_frame"] = g_figures.quietTickAllocations;
    state.counters["creatures"] = double(scene.getCreatures().size());
}

void BM_GameFrame_300Creatures_goal_median_lt_250us(benchmark::State& state) {
    Session session;
    Director* director = Director::getInstance();
    Timing timing = measure(state, *session.scene, [&] { director->mainLoop(kDt); }, [] {});
    g_figures.frameMedian = bench::median(timing.micros);
    state.counters["median_us"] = g_figures.frameMedian;
}

// The least a frame must do for 300 creatures: move each, test its circle against the fish's
// and the edges, on plain arrays.
void BM_Baseline_PlainArrays_300Creatures(benchmark::State& state) {
    struct Body {
        Vec2 position, speed;
        float radius;
    };
    std::vector<Body> bodies(kCreatures);
    for (std::size_t i = 0; i < kCreatures; ++i)
        bodies[i] = {Vec2(float(i * 137 % 1366), float(i * 71 % 768)), Vec2(float(int(i % 11) - 5), 0.5f), 20.0f};
    Vec2 fish(683, -2000);
    std::vector<double> micros;
    micros.reserve(kFrames);
    int touching = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (Body& b : bodies) {
            b.position += b.speed;
            if (b.position.y > 768 || b.position.y < 0) b.speed.y = -b.speed.y;
            if (b.position.x > 1500) b.position.x = -100;
            if (b.position.x < -100) b.position.x = 1500;
            touching += b.position.distance(fish) < b.radius + 30 ? 1 : 0;
        }
        benchmark::DoNotOptimize(touching);
        benchmark::ClobberMemory();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    g_figures.baselineMedian = bench::median(micros);
}

}  // namespace

BENCHMARK(BM_GameTick_300Creatures_goal_median_le_60us_0_allocs)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrame_300Creatures_goal_median_lt_250us)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_PlainArrays_300Creatures)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& f = g_figures;
    std::printf("\nGameScene::tick, 300 creatures: median %.1f us (goal <= %.0f us) -> %s\n", f.tickMedian,
                kGoalTickMicros, f.tickMedian <= kGoalTickMicros ? "met" : "MISSED");
    std::printf("  heap allocations per tick on frames without an event (spawn, bubble, meal: %d of %d frames): %.2f (goal 0) -> %s\n",
                f.quietFrames, kFrames, f.quietTickAllocations, f.quietTickAllocations == 0 ? "met" : "MISSED");
    std::printf("whole frame of play (tick + HUD + actions + draw), 300 creatures: median %.1f us (goal < %.0f us) -> %s\n",
                f.frameMedian, kGoalFrameMicros, f.frameMedian < kGoalFrameMicros ? "met" : "MISSED");
    std::printf("  baseline (plain arrays, move and test 300 circles): median %.2f us, tick / baseline = %.0fx\n",
                f.baselineMedian, bench::ratio(f.tickMedian, f.baselineMedian));
    return 0;
}

// Steering latency: from an input event in SDL's queue to the fish's changed heading, through
// the engine's real SDL input (the run loop's path), against the goal: at most one frame.
//  - an arrow key pressed: the fish is swimming right, Left is pushed;
//  - a controller's stick (SDL's virtual controller) tilted from right to left.
// The heading is the direction of the fish's velocity. Each figure is the number of frames run
// after the event was handled until the heading turned (0: it turned in the event itself), the
// worst over every iteration; the time to handle the event and run those frames is measured
// too, beside a plain frame of the same game in the same run (the baseline).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchEngine.h"
#include "GameBench.h"
#include "data/GameWriter.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/SdlInput.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kGoalFrames = 1;
constexpr int kGiveUpFrames = 10;

struct Figures {
    int keyFrames = -1;
    int stickFrames = -1;
    double keyMicros = 0;
    double stickMicros = 0;
    double frameMicros = 0;
};
Figures g_figures;

// A game under way in the headless engine, the fish immortal on a quiet field, and SDL's
// event queue and controllers started.
class SteeringRig {
public:
    SteeringRig() {
        SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        bench::startEngine(m_renderer, GILLCREST_BENCH_RESOURCES);
        m_scene = bench::startGame(3);
        m_scene->setRandomSpawning(false);
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1e9f);
    }
    ~SteeringRig() {
        m_input.closeControllers();
        bench::stopEngine();
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    }
    SteeringRig(const SteeringRig&) = delete;
    SteeringRig& operator=(const SteeringRig&) = delete;

    Player* fish() const { return m_scene->getPlayer(); }
    void frame() { reef::Director::getInstance()->mainLoop(kDt); }
    // Every queued SDL event through the engine's input, as the run loop hands them over.
    void pump() {
        SDL_JoystickUpdate();
        SDL_Event event;
        reef::Director* director = reef::Director::getInstance();
        while (SDL_PollEvent(&event))
            m_input.handle(event, nullptr, *director->getOpenGLView(), *director->getEventDispatcher());
    }
    // Frames run until the fish heads left (the event was just handled).
    int framesUntilHeadingLeft() {
        int frames = 0;
        while (fish()->getVelocity().x >= 0 && frames < kGiveUpFrames) {
            frame();
            ++frames;
        }
        return frames;
    }
    // The fish on the middle of the field, swimming right.
    void swimRight() {
        fish()->setPosition(683, 384);
        fish()->setTarget(reef::Vec2(683 + 100000, 384));
        frame();
    }

private:
    reef::HeadlessRenderer m_renderer;
    GameScene* m_scene = nullptr;
    reef::SdlInput m_input;
};

void pushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

double microsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void BM_SteeringLatency_ArrowKey_goal_le_1_frame(benchmark::State& state) {
    SteeringRig rig;
    int worst = 0;
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        pushKey(SDLK_LEFT, false);
        rig.pump();
        rig.swimRight();
        pushKey(SDLK_LEFT, true);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        rig.pump();
        worst = std::max(worst, rig.framesUntilHeadingLeft());
        micros.push_back(microsSince(start));
    }
    g_figures.keyFrames = worst;
    g_figures.keyMicros = bench::median(micros);
    state.counters["worst_frames"] = worst;
}

void BM_SteeringLatency_Stick_goal_le_1_frame(benchmark::State& state) {
    SteeringRig rig;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!stick) {
        state.SkipWithError("no virtual controller");
        return;
    }
    rig.pump();  // the controller is opened as it is plugged in
    int worst = 0;
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
        rig.pump();
        rig.swimRight();
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        rig.pump();
        worst = std::max(worst, rig.framesUntilHeadingLeft());
        micros.push_back(microsSince(start));
    }
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    g_figures.stickFrames = worst;
    g_figures.stickMicros = bench::median(micros);
    state.counters["worst_frames"] = worst;
}

// One frame of the same game, with nothing to handle.
void BM_Baseline_OneFrameOfPlay(benchmark::State& state) {
    SteeringRig rig;
    rig.swimRight();
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        rig.frame();
        micros.push_back(microsSince(start));
    }
    g_figures.frameMicros = bench::median(micros);
}

const char* verdict(int frames) { return frames >= 0 && frames <= kGoalFrames ? "met" : "MISSED"; }

}  // namespace

BENCHMARK(BM_SteeringLatency_ArrowKey_goal_le_1_frame)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteeringLatency_Stick_goal_le_1_frame)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_OneFrameOfPlay)->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& f = g_figures;
    std::printf("\nsteering latency, input event to the fish's new heading (goal <= %d frame):\n", kGoalFrames);
    std::printf("  arrow key: worst %d frames after the event, median %.1f us to get there -> %s\n", f.keyFrames,
                f.keyMicros, verdict(f.keyFrames));
    std::printf("  stick:     worst %d frames after the event, median %.1f us to get there -> %s\n", f.stickFrames,
                f.stickMicros, verdict(f.stickFrames));
    std::printf("  baseline: one frame of the same game, median %.1f us (stick / frame = %.2fx)\n", f.frameMicros,
                bench::ratio(f.stickMicros, f.frameMicros));
    return 0;
}

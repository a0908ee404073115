// Start-up of the showcase: from starting the process to its first presented frame (the
// process is told to stop after that frame, so the figure includes its tear-down), and the
// peak resident memory of a longer run. Baseline, measured in the same run: a bare SDL
// program that opens the same window with the same kind of renderer, presents one cleared
// frame and quits.
// Goals: start-up under 300 ms, peak resident memory under 100 MB.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "backend/SdlRunLoop.h"

extern char** environ;

namespace {

const char* const kBareFlag = "--bare-sdl-frame";
std::string g_self;

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    double peakMegabytes = 0;
};

ChildRun runChild(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ChildRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return run;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::vector<std::string> showcase(const char* frames) {
    return {GILLCREST_EXECUTABLE, "--frames", frames, "--data-dir", "/tmp/gillcrest-startup-bench"};
}

// The baseline program: the same window and one presented frame, with SDL alone.
int bareSdlFrame() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1366, 768,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Uint32 kind = reef::SdlRunLoop::chooseSoftwareRenderer() ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, kind) : nullptr;
    if (!renderer) return 1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 10, 42, 96, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

void reportAgainstBaseline(benchmark::State& state, const char* frames) {
    double showcaseSeconds = 0, bareSeconds = 0, showcasePeak = 0, barePeak = 0;
    for (auto _ : state) {
        ChildRun bare = runChild({g_self, kBareFlag});
        ChildRun game = runChild(showcase(frames));
        if (!bare.ok || !game.ok) {
            state.SkipWithError("a child process failed (is there a display, or SDL_VIDEODRIVER=offscreen?)");
            return;
        }
        state.SetIterationTime(game.seconds);
        showcaseSeconds += game.seconds;
        bareSeconds += bare.seconds;
        showcasePeak = std::max(showcasePeak, game.peakMegabytes);
        barePeak = std::max(barePeak, bare.peakMegabytes);
    }
    double n = double(state.iterations());
    state.counters["showcase_ms"] = 1000.0 * showcaseSeconds / n;
    state.counters["bare_sdl_ms"] = 1000.0 * bareSeconds / n;
    state.counters["time_ratio"] = showcaseSeconds / bareSeconds;
    state.counters["peak_MB"] = showcasePeak;
    state.counters["bare_sdl_peak_MB"] = barePeak;
    state.counters["memory_ratio"] = showcasePeak / barePeak;
}

void BM_StartupToFirstFrame_goal_under_300ms(benchmark::State& state) { reportAgainstBaseline(state, "1"); }

// Three seconds of frames: the showcase's textures, labels and table are all made by then.
void BM_PeakMemoryOver180Frames_goal_under_100MB(benchmark::State& state) {
    reportAgainstBaseline(state, "180");
}

BENCHMARK(BM_StartupToFirstFrame_goal_under_300ms)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryOver180Frames_goal_under_100MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kBareFlag) == 0) return bareSdlFrame();
    g_self = "/proc/self/exe";
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length > 0) g_self.assign(path, std::size_t(length));
    // Without a display both programs draw with SDL's offscreen driver.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

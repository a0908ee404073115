// The peak resident memory (VmHWM) of a whole session in a 1920 x 1080 window: the main menu,
// the statistics box, the calendar, a game grown from size 1 to 8 among creatures, and the
// results, each for two seconds of frames, drawn by SDL's software renderer into a window of
// SDL's offscreen driver (no display needed).
// Goals: at most 64 MB, and at most 3.5x the baseline measured in the same run: a bare SDL
// program with a 1920 x 1080 window and its software renderer, presenting cleared frames.
// Each runs in a child process (this program again), so that each peak is its own. The
// session prints what each part costs as it goes: resident memory, the pictures' sources and
// pre-scaled versions, labels' pictures among them, and the fonts open.
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "BenchEngine.h"
#include "GameBench.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "progress/CalendarScene.h"
#include "reef/FontCache.h"
#include "reef/SdlRenderer.h"
#include "screens/EndGameScene.h"
#include "screens/MainMenuScene.h"

extern char** environ;

namespace {

using namespace reef;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFramesPerPart = 120;
constexpr int kCreatures = 60;
constexpr double kGoalMegabytes = 64;
constexpr double kGoalRatio = 3.5;
const char* const kChildFlag = "--child";

// A line of /proc/self/status ("VmHWM", "VmRSS") in megabytes.
double statusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0) return std::atof(line.c_str() + prefix.size()) / 1024.0;
    return 0;
}

void writeReport(const char* path, double megabytes) { std::ofstream(path) << megabytes; }

SDL_Window* openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return nullptr;
    return SDL_CreateWindow("session", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
}

int bareWindow(const char* report) {
    // Shown as the game shows its software frames: straight from the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = openWindow();
    SDL_Renderer* renderer = window ? SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(window)) : nullptr;
    if (!renderer) return 1;
    for (int frame = 0; frame < kFramesPerPart; ++frame) {
        SDL_SetRenderDrawColor(renderer, 10, 42, 96, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_UpdateWindowSurface(window);
    }
    writeReport(report, statusMegabytes("VmHWM"));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

class Session {
public:
    explicit Session(Renderer& renderer) : m_renderer(renderer) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (GameScene* game = m_inGame ? bench::gameScene() : nullptr) {
                GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1e9f);
                bench::topUpCreatures(game, m_placed, kCreatures);
            }
            Director::getInstance()->mainLoop(1.0f / 60);
        }
    }

    void show(Scene* scene, const char* part) {
        Director::getInstance()->replaceScene(scene);
        frames(kFramesPerPart);
        report(part);
    }

    void report(const char* part) const {
        const RenderStats& stats = m_renderer.getStats();
        std::printf("  %-26s resident %5.1f MB (peak %5.1f), pictures %5.1f MB of which pre-scaled %5.1f MB,"
                    " %zu pictures cached, %zu fonts open\n",
                    part, statusMegabytes("VmRSS"), statusMegabytes("VmHWM"), double(stats.textureBytes) / 1048576.0,
                    double(stats.prescaledBytes) / 1048576.0, TextureCache::getInstance().size(),
                    FontCache::getInstance().openFonts());
        std::fflush(stdout);
    }

    void playGrowingToTheLastSize() {
        bench::prepareSavedGame(1);
        m_inGame = true;
        Director::getInstance()->replaceScene(GameScene::scene());
        frames(30);
        bench::swimForEver(bench::gameScene());
        frames(kFramesPerPart);
        report("game at size 1");
        for (int size = 2; size <= 8; ++size) {
            bench::gameScene()->upgradePlayer();
            frames(kFramesPerPart);
            report(("game at size " + std::to_string(size)).c_str());
        }
        m_inGame = false;
    }

private:
    Renderer& m_renderer;
    bool m_inGame = false;
    int m_placed = 0;
};

int wholeSession(const char* report) {
    SDL_Window* window = openWindow();
    std::unique_ptr<SdlRenderer> renderer = window ? SdlRenderer::create(window, true) : nullptr;
    if (!renderer) return 1;
    bench::startEngine(*renderer, GILLCREST_BENCH_RESOURCES, Size(kWidth, kHeight));
    Director::getInstance()->setDrawEveryFrame(false);  // as the game draws: still screens once
    bench::useTemporaryDataFolderAndNoSound();
    CloudSaveManager::getInstance()->setStringForKey("language", "en");
    std::printf("the session, part by part:\n");
    Session session(*renderer);
    session.show(MainMenuScene::scene(), "main menu");
    auto* menu = static_cast<MainMenuScene*>(
        Director::getInstance()->getRunningScene()->getChildByTag(MainMenuScene::kLayerTag));
    menu->openStatistics();
    session.frames(kFramesPerPart);
    session.report("statistics box");
    session.show(CalendarScene::scene([](Ref*) {}, true), "calendar");
    session.playGrowingToTheLastSize();
    session.show(EndGameScene::scene({EndGameRecords::Result::Won, true, true}), "results");
    writeReport(report, statusMegabytes("VmHWM"));
    bench::stopEngine();
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// The child's peak in megabytes, or 0 when it failed.
double peakOfChild(const std::string& self, const char* kind) {
    const std::string report = "/tmp/gillcrest-session-bench-" + std::to_string(getpid()) + "-" + kind;
    std::vector<std::string> arguments{self, kChildFlag, kind, report};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    double megabytes = 0;
    std::ifstream(report) >> megabytes;
    std::remove(report.c_str());
    return megabytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0)
        return std::strcmp(argv[2], "bare") == 0 ? bareWindow(argv[3]) : wholeSession(argv[3]);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string self = length > 0 ? std::string(path, std::size_t(length)) : std::string(argv[0]);
    const double bare = peakOfChild(self, "bare");
    const double session = peakOfChild(self, "session");
    if (bare <= 0 || session <= 0) {
        std::printf("session_memory_bench: a child process failed\n");
        return 1;
    }
    const double ratio = session / bare;
    std::printf("a whole session at %d x %d: peak resident %.1f MB (goal <= %.0f MB) -> %s;"
                " %.2fx a bare SDL window's %.1f MB (goal <= %.1fx) -> %s\n",
                kWidth, kHeight, session, kGoalMegabytes, session <= kGoalMegabytes ? "met" : "MISSED", ratio, bare,
                kGoalRatio, ratio <= kGoalRatio ? "met" : "MISSED");
    return 0;
}

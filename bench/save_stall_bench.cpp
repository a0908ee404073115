// Saves never stall a frame. A minute of play paced at 60 frames a second (the fish swimming
// among 100 creatures, immortal), with a growth save every 3 s of the whole store (a player's
// full statistics, about 100 KB), on a slow disk: every fsync takes 50 ms longer
// (FileUtils::setExtraSyncTime). Goal: the frame interval's 99th percentile under 20 ms with
// saves written on the save writer's thread, as the game writes them. Baseline in the same
// run: the same play without saves. For comparison, a few seconds of the same saves written
// on the main thread. The last save is then checked to be the one on disk, whole.
//   save_stall_bench [--seconds N]   (default 60 s each for the goal and its baseline)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchEngine.h"
#include "GameBench.h"
#include "data/GameWriter.h"
#include "reef/FileUtils.h"
#include "reef/Renderer.h"
#include "reef/SaveWriter.h"
#include "reef/UserDefault.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalP99Millis = 20;
constexpr auto kExtraSync = std::chrono::milliseconds(50);
constexpr int kFramesBetweenSaves = 3 * 60;
constexpr int kStatisticsEntries = 2500;

struct Figures {
    double p99 = 0;
    double longest = 0;
    long over = 0;  // intervals of 20 ms or more
    int saves = 0;
};

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// A player's store after months of play: thousands of statistics and calendar entries.
void fillStore() {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    for (int i = 0; i < kStatisticsEntries; ++i) {
        store->setFloatForKey("calendar_statistics__score2026_" + std::to_string(i % 12 + 1) + "_" + std::to_string(i),
                              float(i) * 1.25f);
        store->setIntegerForKey("stats_enemy_eaten_" + std::to_string(i), i * 3);
    }
}

// Plays for the given time at 60 frames a second; saves when asked. The interval between
// the starts of two frames is what the player sees.
Figures play(double seconds, bool save) {
    reef::HeadlessRenderer renderer;
    bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES);
    GameScene* scene = bench::startGame(4);
    fillStore();
    int placed = 0;
    reef::Director* director = reef::Director::getInstance();
    const auto step = std::chrono::microseconds(16667);
    const int frames = static_cast<int>(seconds * 60);
    std::vector<double> intervals;
    intervals.reserve(static_cast<std::size_t>(frames));
    Figures figures;
    Clock::time_point next = Clock::now();
    Clock::time_point lastStart = next;
    for (int frame = 0; frame < frames; ++frame) {
        next += step;
        // Sleeps most of the wait and spins the last millisecond, as the game's loop does.
        std::this_thread::sleep_until(next - std::chrono::milliseconds(1));
        while (Clock::now() < next) {
        }
        const Clock::time_point start = Clock::now();
        if (frame > 0) intervals.push_back(std::chrono::duration<double, std::milli>(start - lastStart).count());
        lastStart = start;
        // After a stall the pacing starts again from now, as the game's loop does.
        if (start > next + 4 * step) next = start;
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1e9f);
        bench::topUpCreatures(scene, placed, 100);
        director->mainLoop(1.0f / 60);
        if (save && frame % kFramesBetweenSaves == kFramesBetweenSaves - 1) {
            GameWriter::forTests().setCurrentXP(frame);  // what a growth changes
            GameWriter::forTests().saveGame();
            ++figures.saves;
        }
    }
    if (save) GameWriter::forTests().saveGame();  // as quitting saves
    bench::stopEngine();
    figures.p99 = percentile(intervals, 0.99);
    figures.over = std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms >= kGoalP99Millis; });
    figures.longest = intervals.empty() ? 0 : *std::max_element(intervals.begin(), intervals.end());
    return figures;
}

// Whether the preferences file holds the store as last saved.
bool lastSaveIsOnDisk() {
    reef::SaveWriter::getInstance().stop();
    const std::string expected = CloudSaveManager::getInstance()->serializeToString();
    const std::string file = reef::FileUtils::readFile(reef::UserDefault::getInstance().getFilePath());
    auto values = reef::UserDefault::parseFile(file);
    return values && values->count("data") && values->at("data") == expected;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1.0, std::atof(argv[i + 1]));
    }
    reef::FileUtils::setExtraSyncTime(kExtraSync);

    const Figures baseline = play(seconds, false);
    reef::SaveWriter::getInstance().start();
    const Figures background = play(seconds, true);
    const bool backgroundWhole = lastSaveIsOnDisk();
    const Figures mainThread = play(std::min(seconds, 10.0), true);
    const bool mainThreadWhole = lastSaveIsOnDisk();

    const bool met = background.p99 < kGoalP99Millis && backgroundWhole && mainThreadWhole;
    std::printf("save stall (every fsync +50 ms, a growth save every 3 s, %.0f s of play at 60 fps):\n", seconds);
    std::printf("  saves on the writer's thread: frame interval p99 %.1f ms, longest %.1f ms, %ld of 20 ms or more,"
                " %d saves (goal p99 < %.0f ms) -> %s\n",
                background.p99, background.longest, background.over, background.saves, kGoalP99Millis, met ? "met" : "MISSED");
    std::printf("  baseline, the same play without saves: p99 %.1f ms, longest %.1f ms, %ld of 20 ms or more\n",
                baseline.p99, baseline.longest, baseline.over);
    std::printf("  the same saves on the main thread (%.0f s): p99 %.1f ms, longest %.1f ms, %ld of 20 ms or more\n",
                std::min(seconds, 10.0), mainThread.p99, mainThread.longest, mainThread.over);
    std::printf("  the last save on disk, whole: %s\n", backgroundWhole && mainThreadWhole ? "yes" : "NO (MISSED)");
    return 0;
}

#pragma once
// What the engine benchmarks share: the engine at the design size on a given renderer, and
// generated pictures, so the figures do not depend on the game's art.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reef/Audio.h"
#include "reef/AutoreleasePool.h"
#include "reef/Director.h"
#include "reef/FileUtils.h"
#include "reef/GLView.h"
#include "reef/Layer.h"
#include "reef/Renderer.h"
#include "reef/Scene.h"
#include "reef/SdlDecoders.h"
#include "reef/Texture.h"
#include "reef/UserDefault.h"

namespace bench {

// A width x height picture whose every pixel paint(x, y, rgba) fills.
template <class Paint>
reef::Image paintedImage(int width, int height, Paint paint) {
    reef::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) paint(x, y, &image.rgba[(std::size_t(y) * width + x) * 4]);
    }
    return image;
}

// A disc with a soft edge in straight alpha, like the game's creature pictures.
inline reef::Image discImage(int width, int height, reef::Color3B color) {
    return paintedImage(width, height, [&](int x, int y, std::uint8_t* p) {
        float dx = (x + 0.5f) / width * 2 - 1;
        float dy = (y + 0.5f) / height * 2 - 1;
        float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 8.0f, 0.0f, 1.0f);
        p[0] = color.r;
        p[1] = std::uint8_t(color.g * (0.6f + 0.4f * (1 - dy) / 2));
        p[2] = color.b;
        p[3] = std::uint8_t(255 * edge);
    });
}

// The three creature pictures the sprite benchmarks cycle through.
inline std::vector<reef::Image> creaturePictures() {
    return {discImage(64, 64, reef::Color3B(250, 120, 40)), discImage(96, 48, reef::Color3B(60, 200, 90)),
            discImage(40, 40, reef::Color3B(240, 230, 60))};
}

// An opaque vertical gradient, the sea behind everything.
inline reef::Image backgroundImage(int width, int height) {
    return paintedImage(width, height, [&](int x, int y, std::uint8_t* p) {
        p[0] = std::uint8_t(20 + 30 * x / width);
        p[1] = std::uint8_t(90 + 80 * y / height);
        p[2] = std::uint8_t(140 + 100 * y / height);
        p[3] = 255;
    });
}

// The director drawing with renderer, which textures are created on, into a frame of this
// many pixels (1366 x 768 unless said) with the game's fixed design height, every frame.
inline void startEngine(reef::Renderer& renderer, const char* resources, reef::Size frame = reef::Size(1366, 768)) {
    reef::FileUtils::getInstance().setResourceRoot(resources);
    reef::installSdlDecoders();
    reef::Director* director = reef::Director::getInstance();
    reef::GLView* view = reef::GLView::create("bench", frame);
    view->setDesignResolutionSize(1366, 768, reef::ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    renderer.setView(view);
    reef::Renderer::setCurrent(&renderer);
    director->setRenderer(&renderer);
    // These benchmarks time drawing: every frame draws, as every frame of play does.
    director->setDrawEveryFrame(true);
}

inline void stopEngine() { reef::Director::getInstance()->shutDown(); }

// The preferences in a new temporary folder and sounds only recorded: a benchmark of the game
// never touches the player's files and plays nothing.
inline void useTemporaryDataFolderAndNoSound() {
    char folder[] = "/tmp/gillcrest-bench-XXXXXX";
    reef::UserDefault::getInstance().setDataFolder(mkdtemp(folder) ? folder : "/tmp");
    reef::Audio::setBackend(std::make_unique<reef::NullAudioBackend>());
}

inline double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The median wall time of step() over the benchmark's iterations, in milliseconds.
template <class Step>
double medianMillis(benchmark::State& state, Step step) {
    std::vector<double> millis;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        step();
        millis.push_back(millisSince(start));
    }
    return median(millis);
}

// Median milliseconds of build() over the benchmark's iterations, each followed by the drain of
// the autorelease pool that ends a frame, so what the build made is freed again.
template <class Build>
double medianBuildMillis(benchmark::State& state, Build build) {
    return medianMillis(state, [&build] {
        build();
        reef::AutoreleasePool::getInstance().clear();
    });
}

// The median of replacing the running scene by makeScene()'s and drawing the first frame
// (the switch, timers, the draw), in milliseconds.
template <class MakeScene>
double medianShownMillis(benchmark::State& state, MakeScene makeScene) {
    return medianMillis(state, [&makeScene] {
        reef::Director::getInstance()->replaceScene(makeScene());
        reef::Director::getInstance()->mainLoop(1.0f / 60);
    });
}

// The baseline of the screen-building goals: a scene with one empty layer.
inline reef::Scene* buildEmptyScene() {
    reef::Scene* scene = reef::Scene::create();
    scene->addChild(reef::Layer::create());
    return scene;
}

// The console report, plus each benchmark's wall time per iteration kept for the summary lines.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions, the median over them stands for the benchmark (it comes after them).
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            if (run.run_type == Run::RT_Iteration)
                m_secondsPerIteration[run.run_name.str()] = run.real_accumulated_time / double(run.iterations);
            else if (run.aggregate_name == "median")
                m_secondsPerIteration[run.run_name.str()] = run.real_accumulated_time / double(run.iterations);
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    // Of the benchmark whose name starts with prefix (its options follow the name, as in
    // "BM_X/min_time:2.000"); the median of the repetitions when there are several; 0 when it did not run.
    double secondsPerIteration(const std::string& prefix) const {
        auto found = m_secondsPerIteration.lower_bound(prefix);
        if (found == m_secondsPerIteration.end() || found->first.compare(0, prefix.size(), prefix) != 0) return 0;
        return found->second;
    }

private:
    std::map<std::string, double> m_secondsPerIteration;
};

// A figure measured once per repetition of a benchmark (--benchmark_repetitions=N runs each
// benchmark N times): assigning adds a repetition, reading gives the median of them, so a goal
// line speaks for every repetition rather than the last one. Unmeasured, it reads as given.
class Median {
public:
    explicit Median(double unmeasured = 0) : m_unmeasured(unmeasured) {}
    Median& operator=(double value) {
        m_values.push_back(value);
        return *this;
    }
    operator double() const { return m_values.empty() ? m_unmeasured : median(m_values); }

private:
    double m_unmeasured;
    std::vector<double> m_values;
};

// Runs the rest of the process on the core it started on: goals are for one core, and a
// process that migrates between busy cores measures the machine rather than the game.
inline void pinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu(), &set);
    sched_setaffinity(0, sizeof(set), &set);
}

inline double ratio(double a, double b) { return b > 0 ? a / b : 0; }

// What a screen benchmark measures: changing to the screen (its build and first frame) against
// changing to an empty scene, the texts rasterised per change, the first change of the run
// (pictures and font loaded; 0 = not measured) and a steady frame's heap allocations.
struct ScreenFigures {
    Median changeMedian{0};  // milliseconds
    Median emptySceneMedian{0};
    Median firstChange{0};
    Median textsPerChange{0};
    Median allocationsPerFrame{-1};
};

// The goal lines of a screen benchmark: the change under goalMillis, a steady frame with no
// heap allocation.
inline void reportScreen(const char* screen, const ScreenFigures& f, double goalMillis) {
    const double change = f.changeMedian;
    std::printf("\nchanging to the %s (build and first frame): median %.3f ms (goal < %.0f ms) -> %s\n", screen, change,
                goalMillis, change < goalMillis ? "met" : "MISSED");
    if (double(f.firstChange) > 0)
        std::printf("  first change, pictures and font loaded: %.2f ms\n", double(f.firstChange));
    std::printf("  texts rasterised per change: %.1f\n", double(f.textsPerChange));
    std::printf("  baseline (change to an empty scene and layer): median %.4f ms, %s / baseline = %.0fx\n",
                double(f.emptySceneMedian), screen, ratio(change, f.emptySceneMedian));
    std::printf("a steady frame of the %s: %.3f heap allocations per frame (goal 0) -> %s\n", screen,
                double(f.allocationsPerFrame), double(f.allocationsPerFrame) == 0 ? "met" : "MISSED");
}

}  // namespace bench

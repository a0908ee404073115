// Software rendering on one core (SDL offscreen driver, SDL's software renderer, 1366 x 768)
// of a full-screen background, 300 sprites and 30 rotated ones, through the engine and
// through a bare SDL loop that copies the same textures to the same places.
// Goals: at least 60 frames per second (aim 120), and within 1.3x of the bare loop.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchEngine.h"
#include "reef/Scene.h"
#include "reef/SdlRenderer.h"
#include "reef/Sprite.h"

namespace {

using namespace reef;

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr int kSprites = 300;
constexpr int kRotated = 30;

// Where sprite i goes and how it turns: the engine and the bare loop share these.
struct Placement {
    // Index 0 to 2 into the creature pictures; the engine's texture list and the bare loop's must
    // keep the same order.
    int picture;
    // Measured from the bottom left, y upwards, so the bare loop has to flip it for SDL.
    Vec2 centre;
    float rotation;
};

// Fixed arithmetic instead of random numbers gives both sides the same layout on every run. The
// remainders keep centres at least 40 from each edge: x runs from 40 to 1325, y from 40 to 727.
// Sprite 10 takes picture 1 at x = 40 + 1370 % 1286 = 124 and y = 40 + 710 % 688 = 62.
std::vector<Placement> placements() {
    std::vector<Placement> all;
    for (int i = 0; i < kSprites + kRotated; ++i) {
        // Sprite 300, the first rotated one, gets 14100 % 360 = 60 degrees. None of the last 30
        // comes out at 0, so all of them take the rotated path.
        float rotation = i < kSprites ? 0.0f : float((i * 47) % 360);
        all.push_back({i % 3, Vec2(float(40 + (i * 137) % (kWidth - 80)), float(40 + (i * 71) % (kHeight - 80))),
                       rotation});
    }
    return all;
}

// Owns the hidden window and its renderer. If either cannot be made, renderer stays null, which
// the benchmark checks before starting the engine.
struct Window {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Window() {
        window = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (window) renderer = SdlRenderer::create(window, true);
    }
    ~Window() {
        // Members are destroyed only after this body, so without the reset the renderer would
        // outlive its window.
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
};

Scene* buildScene(const std::vector<Image>& images) {
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(Texture::createWithImage(bench::backgroundImage(kWidth, kHeight)));
    background->setPosition(Vec2(kWidth / 2.0f, kHeight / 2.0f));
    // Added ahead of the sprites, matching the bare loop, which copies the background first.
    scene->addChild(background);
    Texture* textures[3];
    // The 330 sprites share three textures, as in the bare loop.
    for (int i = 0; i < 3; ++i) textures[i] = Texture::createWithImage(images[i]);
    for (const Placement& p : placements()) {
        Sprite* sprite = Sprite::createWithTexture(textures[p.picture]);
        sprite->setPosition(p.centre);
        sprite->setRotation(p.rotation);
        scene->addChild(sprite);
    }
    return scene;
}

// The caller owns the returned texture. SDL copies the pixels during the update, so the image may
// be a temporary.
SDL_Texture* upload(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // The pitch is bytes per row: four bytes for each RGBA pixel.
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The same frame written straight against SDL: one copy per sprite, rotated ones with CopyEx.
class BareSdlFrame {
public:
    BareSdlFrame(SDL_Renderer* renderer, const std::vector<Image>& images)
        : m_renderer(renderer), m_images(images), m_placements(placements()) {
        m_background = upload(renderer, bench::backgroundImage(kWidth, kHeight));
        SDL_SetTextureBlendMode(m_background, SDL_BLENDMODE_NONE);  // opaque, as the engine copies it too
        for (int i = 0; i < 3; ++i) m_textures[i] = upload(renderer, images[i]);
    }
    ~BareSdlFrame() {
        for (SDL_Texture* texture : m_textures) SDL_DestroyTexture(texture);
        SDL_DestroyTexture(m_background);
    }

    void draw() {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_background, nullptr, nullptr);
        for (const Placement& p : m_placements) {
            const Image& image = m_images[p.picture];
            // SDL wants the top left corner with y downwards. A picture 64 high centred at y = 62
            // gets its top at 768 - 62 - 32 = 674.
            SDL_FRect target{p.centre.x - image.width / 2.0f, kHeight - p.centre.y - image.height / 2.0f,
                             float(image.width), float(image.height)};
            // The exact comparison is sound because unrotated placements store a literal 0. The
            // null centre below turns the picture about the middle of its target.
            if (p.rotation == 0) SDL_RenderCopyF(m_renderer, m_textures[p.picture], nullptr, &target);
            else SDL_RenderCopyExF(m_renderer, m_textures[p.picture], nullptr, &target, p.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(m_renderer);
    }

private:
    SDL_Renderer* m_renderer;
    // Only a reference: the vector must outlive this object.
    const std::vector<Image>& m_images;
    std::vector<Placement> m_placements;
    SDL_Texture* m_background = nullptr;
    SDL_Texture* m_textures[3] = {};
};

struct Figures {
    bench::Median engineMedian{0};  // seconds per frame
    bench::Median bareMedian{0};
};
// Filled by the benchmark and read by main for the summary; stays at zero if the benchmark is
// skipped or filtered out.
Figures g_figures;

// Wall time of one call, in seconds.
template <class Frame>
double timed(Frame frame) {
    auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Engine and bare frames alternate, so a busy machine slows both alike; medians of each.
void BM_Engine_vs_BareSdl_goal_60fps_ratio_le_1_3(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the engine has stopped.
    Window w;
    if (!w.renderer) return state.SkipWithError("no SDL software renderer");
    bench::startEngine(*w.renderer, GILLCREST_BENCH_RESOURCES);
    const std::vector<Image> images = bench::creaturePictures();
    Director* director = Director::getInstance();
    director->runWithScene(buildScene(images));
    {
        // Draws through the engine's own SDL renderer. The inner block frees its textures while
        // that renderer still exists.
        BareSdlFrame bare(w.renderer->getSdlRenderer(), images);
        std::vector<double> engineTimes, bareTimes;
        for (auto _ : state) {
            engineTimes.push_back(timed([&] { director->mainLoop(1.0f / 60); }));
            bareTimes.push_back(timed([&] { bare.draw(); }));
        }
        g_figures.engineMedian = bench::median(engineTimes);
        g_figures.bareMedian = bench::median(bareTimes);
    }
    // Frames per second is the inverse of the median: 0.01 s per frame gives 100.
    state.counters["engine_fps"] = bench::ratio(1, double(g_figures.engineMedian));
    state.counters["bare_fps"] = bench::ratio(1, double(g_figures.bareMedian));
    state.counters["ratio"] = bench::ratio(double(g_figures.engineMedian), double(g_figures.bareMedian));
    bench::stopEngine();
}

}  // namespace

BENCHMARK(BM_Engine_vs_BareSdl_goal_60fps_ratio_le_1_3)->Iterations(400)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Must precede SDL_Init, which picks the video driver; the 1 overrides any value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bench::pinToOneCore();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "render_bench: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    double engineFps = bench::ratio(1, double(g_figures.engineMedian));
    double ratio = bench::ratio(double(g_figures.engineMedian), double(g_figures.bareMedian));
    std::printf("\nsoftware rendering, one core, 1366 x 768, background + 300 sprites + 30 rotated (median frames):\n");
    std::printf("  engine %.1f fps (goal >= 60, aim 120) -> %s\n", engineFps, engineFps >= 60 ? "met" : "MISSED");
    // A ratio of zero means nothing was measured, so it counts as missed.
    std::printf("  bare SDL loop %.1f fps; engine frame time / bare = %.2fx (goal <= 1.3x) -> %s\n",
                bench::ratio(1, double(g_figures.bareMedian)), ratio, ratio > 0 && ratio <= 1.3 ? "met" : "MISSED");
    // A missed goal shows only in the printed text; the exit code stays 0.
    return 0;
}

// Software rendering on one core (SDL offscreen driver, SDL's software renderer, 1366 x 768)
// of a full-screen background, 300 sprites and 30 rotated ones, through the engine and
// through a bare SDL loop that copies the same textures to the same places.
// Goals: at least 60 frames per second (aim 120), and within 1.3x of the bare loop.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchEngine.h"
#include "backend/SdlRenderer.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"

namespace {

using namespace reef;

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr int kSprites = 300;
constexpr int kRotated = 30;

// Where sprite i goes and how it turns: the engine and the bare loop share these.
struct Placement {
    int picture;
    Vec2 centre;
    float rotation;
};

std::vector<Placement> placements() {
    std::vector<Placement> all;
    for (int i = 0; i < kSprites + kRotated; ++i) {
        float rotation = i < kSprites ? 0.0f : float((i * 47) % 360);
        all.push_back({i % 3, Vec2(float(40 + (i * 137) % (kWidth - 80)), float(40 + (i * 71) % (kHeight - 80))),
                       rotation});
    }
    return all;
}

std::vector<Image> pictures() {
    return {bench::discImage(64, 64, Color3B(250, 120, 40)), bench::discImage(96, 48, Color3B(60, 200, 90)),
            bench::discImage(40, 40, Color3B(240, 230, 60))};
}

struct Window {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Window() {
        window = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (window) renderer = SdlRenderer::create(window, true);
    }
    ~Window() {
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
};

void BM_Engine_Background_300Sprites_30Rotated_goal_60fps(benchmark::State& state) {
    Window w;
    if (!w.renderer) return state.SkipWithError("no SDL software renderer");
    bench::startEngine(*w.renderer, GILLCREST_BENCH_RESOURCES);
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(Texture::createWithImage(bench::backgroundImage(kWidth, kHeight)));
    background->setPosition(Vec2(kWidth / 2.0f, kHeight / 2.0f));
    scene->addChild(background);
    Texture* textures[3];
    std::vector<Image> images = pictures();
    for (int i = 0; i < 3; ++i) textures[i] = Texture::createWithImage(images[i]);
    for (const Placement& p : placements()) {
        Sprite* sprite = Sprite::createWithTexture(textures[p.picture]);
        sprite->setPosition(p.centre);
        sprite->setRotation(p.rotation);
        scene->addChild(sprite);
    }
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    bench::stopEngine();
}

SDL_Texture* upload(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void BM_Baseline_BareSdl_SameDraws(benchmark::State& state) {
    Window w;
    if (!w.renderer) return state.SkipWithError("no SDL software renderer");
    SDL_Renderer* renderer = w.renderer->getSdlRenderer();
    std::vector<Image> images = pictures();
    SDL_Texture* background = upload(renderer, bench::backgroundImage(kWidth, kHeight));
    SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);  // opaque, as the engine copies it too
    SDL_Texture* textures[3];
    for (int i = 0; i < 3; ++i) textures[i] = upload(renderer, images[i]);
    const std::vector<Placement> all = placements();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (const Placement& p : all) {
            const Image& image = images[p.picture];
            SDL_FRect target{p.centre.x - image.width / 2.0f, kHeight - p.centre.y - image.height / 2.0f,
                             float(image.width), float(image.height)};
            if (p.rotation == 0) SDL_RenderCopyF(renderer, textures[p.picture], nullptr, &target);
            else SDL_RenderCopyExF(renderer, textures[p.picture], nullptr, &target, p.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(background);
}

// Both loops on the core this process starts on, as the goal is for one core.
void pinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu(), &set);
    sched_setaffinity(0, sizeof(set), &set);
}

}  // namespace

BENCHMARK(BM_Engine_Background_300Sprites_30Rotated_goal_60fps)->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_BareSdl_SameDraws)->MinTime(2.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    pinToOneCore();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "render_bench: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SDL_Quit();
    double engine = reporter.secondsPerIteration("BM_Engine_");
    double bare = reporter.secondsPerIteration("BM_Baseline_");
    std::printf("\nsoftware rendering, one core, 1366 x 768, background + 300 sprites + 30 rotated:\n");
    std::printf("  engine %.1f fps (goal >= 60, aim 120) -> %s\n", bench::ratio(1, engine), engine > 0 && 1 / engine >= 60 ? "met" : "MISSED");
    std::printf("  bare SDL loop %.1f fps; engine frame time / bare = %.2fx (goal <= 1.3x) -> %s\n", bench::ratio(1, bare),
                bench::ratio(engine, bare), engine > 0 && bare > 0 && engine / bare <= 1.3 ? "met" : "MISSED");
    return 0;
}

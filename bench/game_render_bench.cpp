// The game as it is drawn: the real pictures at their real scales (the field at size 1, 4 and
// 8, 300 creatures, the HUD) through SDL's software renderer offscreen on one core, at
// 1366 x 768 and 1920 x 1080, against a bare SDL loop in the same run that copies the same
// pictures, pre-scaled once to the size they are shown, to the same places, as fast as SDL
// can: upright pictures with transparency from run-length encoded surfaces, opaque ones in the
// window's format, anything else as the same triangles.
// Goals: at least 60 fps (aim 120 at 1366 x 768), at most 1.3x the bare loop's frame time, and
// texture memory under 64 MB at 1920 x 1080 with the pre-scaled versions counted.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BenchEngine.h"
#include "GameBench.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "reef/GLView.h"
#include "reef/SdlRenderer.h"

namespace {

using namespace reef;

constexpr int kCreatures = 300;
constexpr int kFrames = 240;
constexpr float kDt = 1.0f / 60;

// One draw call of a frame, in pixels, with the picture it drew.
struct RecordedDraw {
    std::uint32_t texture;
    std::vector<Vertex> vertices;  // positions in pixels
    std::vector<std::uint16_t> indices;
};

// The SDL renderer, keeping what the bare loop needs: each texture's picture and, when asked,
// the draws of one frame.
class RecordingRenderer : public Renderer {
public:
    explicit RecordingRenderer(SdlRenderer& inner) : m_inner(inner) {}
    void beginFrame(const Color4B& clearColor) override { m_inner.beginFrame(clearColor); }
    void drawTriangles(std::uint32_t texture, const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                       int indexCount) override {
        if (m_recording) {
            RecordedDraw draw{texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}};
            for (Vertex& v : draw.vertices) v.position = m_view->designToPixel(v.position);
            m_draws.push_back(std::move(draw));
        }
        m_inner.drawTriangles(texture, vertices, vertexCount, indices, indexCount);
    }
    void setClipRect(const Rect* designRect) override { m_inner.setClipRect(designRect); }
    void endFrame() override {
        m_inner.endFrame();
        m_recording = false;
    }
    bool readPixels(Image& out) override { return m_inner.readPixels(out); }
    std::uint32_t createTexture(const Image& image) override {
        std::uint32_t handle = m_inner.createTexture(image);
        m_pictures[handle] = image;
        return handle;
    }
    void destroyTexture(std::uint32_t texture) override {
        m_pictures.erase(texture);
        m_inner.destroyTexture(texture);
    }
    void recordNextFrame() {
        m_draws.clear();
        m_recording = true;
    }
    const std::vector<RecordedDraw>& draws() const { return m_draws; }
    const Image& picture(std::uint32_t texture) const { return m_pictures.at(texture); }

private:
    SdlRenderer& m_inner;
    std::map<std::uint32_t, Image> m_pictures;
    std::vector<RecordedDraw> m_draws;
    bool m_recording = false;
};

bool opaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

// The recorded frame written straight against SDL: an upright picture is one copy of a surface
// made at its shown size and way round; anything else is the same triangles.
class BareSdlFrame {
public:
    BareSdlFrame(SDL_Window* window, SDL_Renderer* renderer, const RecordingRenderer& recording)
        : m_window(window), m_renderer(renderer), m_frame(SDL_GetWindowSurface(window)) {
        for (const RecordedDraw& draw : recording.draws()) add(draw, recording);
    }
    ~BareSdlFrame() {
        for (auto& [key, surface] : m_surfaces) SDL_FreeSurface(surface);
        for (auto& [handle, texture] : m_textures) SDL_DestroyTexture(texture);
    }

    void draw() {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        for (Item& item : m_items) {
            if (item.surface) {
                SDL_RenderFlush(m_renderer);
                SDL_SetSurfaceColorMod(item.surface, item.colour.r, item.colour.g, item.colour.b);
                SDL_SetSurfaceAlphaMod(item.surface, item.colour.a);
                SDL_Rect target = item.target;
                SDL_BlitSurface(item.surface, nullptr, m_frame, &target);
            } else {
                SDL_SetTextureBlendMode(item.texture, item.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(m_renderer, item.texture, item.vertices.data(), int(item.vertices.size()),
                                   item.indices.data(), int(item.indices.size()));
            }
        }
        SDL_RenderPresent(m_renderer);
        SDL_UpdateWindowSurface(m_window);
    }

private:
    struct Item {
        SDL_Surface* surface = nullptr;  // an upright copy
        SDL_Texture* texture = nullptr;  // or triangles
        bool opaque = false;
        SDL_Rect target{};
        SDL_Color colour{};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // Where a draw lands when it is a whole picture on an upright rectangle of one colour.
    struct Copy {
        SDL_Rect target;
        bool mirrorX, mirrorY;
    };
    static bool asCopy(const RecordedDraw& draw, Copy& copy) {
        if (draw.vertices.size() != 4 || draw.indices.size() != 6) return false;
        const Vertex& a = draw.vertices[0];  // the corners run round: a and c are opposite
        const Vertex& c = draw.vertices[2];
        for (const Vertex& v : draw.vertices) {
            bool onA = std::fabs(v.position.x - a.position.x) < 1e-3f, onC = std::fabs(v.position.x - c.position.x) < 1e-3f;
            if ((!onA && !onC) || !(v.color == a.color) || (onA ? v.u != a.u : v.u != c.u)) return false;
        }
        if (std::fabs(a.position.y - draw.vertices[1].position.y) > 1e-3f || a.u == c.u || a.v == c.v) return false;
        int left = int(std::lround(std::min(a.position.x, c.position.x)));
        int top = int(std::lround(std::min(a.position.y, c.position.y)));
        copy.target = {left, top, int(std::lround(std::max(a.position.x, c.position.x))) - left,
                       int(std::lround(std::max(a.position.y, c.position.y))) - top};
        copy.mirrorX = (a.position.x < c.position.x) != (a.u < c.u);
        copy.mirrorY = (a.position.y < c.position.y) != (a.v < c.v);
        return copy.target.w > 0 && copy.target.h > 0;
    }

    void add(const RecordedDraw& draw, const RecordingRenderer& recording) {
        if (draw.texture == 0) return;  // the game draws no untextured shapes in play
        const Image& picture = recording.picture(draw.texture);
        const Color4B c = draw.vertices[0].color;
        Item item;
        item.opaque = opaque(picture) && c.a == 255;
        item.colour = {c.r, c.g, c.b, c.a};
        Copy copy{};
        if (asCopy(draw, copy)) {
            item.surface = surface(draw.texture, picture, copy, item.opaque);
            item.target = copy.target;
        } else {
            item.texture = texture(draw.texture, picture);
            for (const Vertex& v : draw.vertices)
                item.vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
            item.indices.assign(draw.indices.begin(), draw.indices.end());
        }
        m_items.push_back(std::move(item));
    }

    // The picture as copied, made once (shared by the copies of one size and way round).
    SDL_Surface* surface(std::uint32_t handle, const Image& picture, const Copy& copy, bool opaque) {
        auto key = std::make_tuple(handle, copy.target.w, copy.target.h, copy.mirrorX, copy.mirrorY, opaque);
        SDL_Surface*& made = m_surfaces[key];
        if (!made) made = scaled(picture, copy.target.w, copy.target.h, copy.mirrorX, copy.mirrorY, opaque);
        return made;
    }

    SDL_Texture* texture(std::uint32_t handle, const Image& picture) {
        SDL_Texture*& made = m_textures[handle];
        if (made) return made;
        SDL_Surface* whole = scaled(picture, picture.width, picture.height, false, false, false);
        made = SDL_CreateTextureFromSurface(m_renderer, whole);
        SDL_FreeSurface(whole);
        return made;
    }

    // The picture at width x height, turned as asked, made with SDL's own stretch: opaque in the
    // frame's format, with transparency run-length encoded.
    SDL_Surface* scaled(const Image& picture, int width, int height, bool mirrorX, bool mirrorY, bool opaque) const {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                                 picture.width, picture.height, 32, picture.width * 4,
                                                                 SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SoftStretchLinear(argb, nullptr, made, nullptr);
        auto* pixels = static_cast<std::uint32_t*>(made->pixels);
        const int stride = made->pitch / 4;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int fromX = mirrorX ? width - 1 - x : x;
                int fromY = mirrorY ? height - 1 - y : y;
                if (fromY > y || (fromY == y && fromX > x)) std::swap(pixels[y * stride + x], pixels[fromY * stride + fromX]);
            }
        SDL_FreeSurface(argb);
        SDL_FreeSurface(source);
        if (opaque) {
            SDL_Surface* converted = SDL_ConvertSurface(made, m_frame->format, 0);
            SDL_FreeSurface(made);
            SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
            return converted;
        }
        SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(made, 1);
        return made;
    }

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Surface* m_frame;
    std::vector<Item> m_items;
    std::map<std::tuple<std::uint32_t, int, int, bool, bool, bool>, SDL_Surface*> m_surfaces;
    std::map<std::uint32_t, SDL_Texture*> m_textures;
};

struct Case {
    int width;
    int height;
    int playerSize;
};
const Case kCases[] = {{1366, 768, 1}, {1366, 768, 4}, {1366, 768, 8},
                       {1920, 1080, 1}, {1920, 1080, 4}, {1920, 1080, 8}};

struct Figures {
    bench::Median engineMedian{0};  // seconds per frame
    bench::Median bareMedian{0};
    long long textureBytes = 0;
    long draws = 0;
};
std::map<int, Figures> g_figures;  // by case index

template <class Frame>
double timed(Frame frame) {
    auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void keepPlaying(GameScene* scene, int& placed) {
    // Nothing may end the game or grow the fish: immortal, and its experience kept at 0.
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1e9f);
    GameWriter::forTests().setCurrentXP(0);
    bench::topUpCreatures(scene, placed, kCreatures);
}

void BM_GameDrawn_vs_BareSdl(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    SDL_Window* window = SDL_CreateWindow("game_render_bench", 0, 0, c.width, c.height, SDL_WINDOW_HIDDEN);
    std::unique_ptr<SdlRenderer> sdl = window ? SdlRenderer::create(window, true) : nullptr;
    if (!sdl) return state.SkipWithError("no SDL software renderer");
    Figures& figures = g_figures[int(state.range(0))];
    {
        RecordingRenderer renderer(*sdl);
        bench::startEngine(renderer, GILLCREST_BENCH_RESOURCES, Size(float(c.width), float(c.height)));
        sdl->setView(renderer.getView());
        GameScene* scene = bench::startGame(c.playerSize);
        Director* director = Director::getInstance();
        int placed = 0;
        for (int i = 0; i < 60; ++i) {  // the pictures settle at their scales
            keepPlaying(scene, placed);
            director->mainLoop(kDt);
        }
        renderer.recordNextFrame();
        keepPlaying(scene, placed);
        director->mainLoop(kDt);
        BareSdlFrame bare(window, sdl->getSdlRenderer(), renderer);
        figures.draws = long(renderer.draws().size());
        std::vector<double> engineTimes, bareTimes;
        for (auto _ : state) {
            keepPlaying(scene, placed);
            engineTimes.push_back(timed([&] { director->mainLoop(kDt); }));
            bareTimes.push_back(timed([&] { bare.draw(); }));
        }
        figures.engineMedian = bench::median(engineTimes);
        figures.bareMedian = bench::median(bareTimes);
        figures.textureBytes = sdl->getStats().textureBytes;
        bench::stopEngine();
    }
    state.counters["engine_fps"] = bench::ratio(1, double(figures.engineMedian));
    state.counters["bare_fps"] = bench::ratio(1, double(figures.bareMedian));
    state.counters["ratio"] = bench::ratio(double(figures.engineMedian), double(figures.bareMedian));
    sdl.reset();
    SDL_DestroyWindow(window);
}

}  // namespace

BENCHMARK(BM_GameDrawn_vs_BareSdl)->DenseRange(0, 5)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bench::pinToOneCore();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "game_render_bench: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    std::printf("\nthe game drawn in software on one core, 300 creatures and the HUD (median frames):\n");
    for (const auto& [index, f] : g_figures) {
        const Case& c = kCases[index];
        double fps = bench::ratio(1, double(f.engineMedian));
        double goal = c.width == 1366 ? 120 : 60;
        double ratio = bench::ratio(double(f.engineMedian), double(f.bareMedian));
        std::printf("  %dx%d size %d: %.1f fps (goal >= %.0f) -> %s; bare SDL %.1f fps, ratio %.2fx (goal <= 1.3x) -> %s;"
                    " %ld draws, textures %.1f MB%s\n",
                    c.width, c.height, c.playerSize, fps, goal, fps >= goal ? "met" : "MISSED",
                    bench::ratio(1, double(f.bareMedian)), ratio, ratio > 0 && ratio <= 1.3 ? "met" : "MISSED", f.draws,
                    double(f.textureBytes) / (1024 * 1024),
                    c.width == 1920 ? (f.textureBytes < 64ll * 1024 * 1024 ? " (goal < 64 MB) -> met" : " (goal < 64 MB) -> MISSED") : "");
    }
    return 0;
}

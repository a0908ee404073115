#include "reef/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "reef/GLView.h"

namespace reef {

namespace {
bool isOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

// Without a GPU, SDL's "accelerated" renderer is Mesa's software OpenGL: about 80 MB more and
// 150 ms longer to start than SDL's own software renderer, and no faster at our 2D drawing.
bool machineHasGpu() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

// The software renderer draws into the window's surface. SDL would show that surface through
// an OpenGL texture, loading the GL stack after all; X11 and the offscreen driver can show it
// natively. (The player's SDL_FRAMEBUFFER_ACCELERATION, if set, still wins.)
void preferNativeFramebuffer() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "offscreen") == 0))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}
}  // namespace

bool SdlRenderer::chooseSoftwareRenderer() {
    // A renderer the player picked with SDL_RENDER_DRIVER is left to SDL.
    if (machineHasGpu() || SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
    return forceSoftwareRenderer();
}

bool SdlRenderer::forceSoftwareRenderer() {
    preferNativeFramebuffer();
    return true;
}

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, bool forceSoftware) {
    // Pictures are drawn scaled (window size, sprite scale): smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* renderer = nullptr;
    if (!forceSoftware) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        // Software pixels go straight to the window's own framebuffer; without this SDL may
        // route every present through a GL texture, which costs more than the drawing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        SDL_Log("reef: no SDL renderer: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, software));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool software) : m_renderer(renderer), m_software(software) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_batchVertices.reserve(4096);
    m_batchIndices.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    for (TextureSlot& slot : m_textures)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    SDL_DestroyRenderer(m_renderer);
}

void SdlRenderer::updateMapping() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    if (!m_view) {
        m_originX = 0;
        m_originY = float(height);
        m_scaleX = 1;
        m_scaleY = -1;
        return;
    }
    // designToPixel is affine: two points give its offset and scale.
    Vec2 origin = m_view->designToPixel(Vec2(0, 0));
    Vec2 unit = m_view->designToPixel(Vec2(1, 1));
    m_originX = origin.x;
    m_originY = origin.y;
    m_scaleX = unit.x - origin.x;
    m_scaleY = unit.y - origin.y;
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    updateMapping();
    m_batchTexture = 0;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::drawTriangles(std::uint32_t texture, const Vertex* vertices, int vertexCount,
                                const std::uint16_t* indices, int indexCount) {
    if (texture != m_batchTexture) {
        flush();
        m_batchTexture = texture;
    }
    if (m_software) indices = rectangleFriendlyFan(vertices, vertexCount, indices, indexCount);
    const int base = int(m_batchVertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        Vec2 pixel = toPixel(v.position);
        m_batchVertices.push_back(
            {{pixel.x, pixel.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
        m_batchOpaqueColours = m_batchOpaqueColours && v.color.a == 255;
    }
    for (int i = 0; i < indexCount; ++i) m_batchIndices.push_back(base + indices[i]);
    m_stats.triangles += indexCount / 3;
}

// SDL's software renderer copies a two-triangle fan as a rectangle (instead of rasterising two
// triangles, several times slower) only when the shared diagonal runs from top left to bottom
// right. Mirrored nodes turn it the other way: start the fan one corner later, same pixels.
const std::uint16_t* SdlRenderer::rectangleFriendlyFan(const Vertex* vertices, int vertexCount,
                                                       const std::uint16_t* indices, int indexCount) const {
    static const std::uint16_t fan[6] = {0, 1, 2, 0, 2, 3};
    static const std::uint16_t turnedFan[6] = {1, 2, 3, 1, 3, 0};
    if (vertexCount != 4 || indexCount != 6 || !std::equal(indices, indices + 6, fan)) return indices;
    Vec2 a = toPixel(vertices[0].position);
    Vec2 c = toPixel(vertices[2].position);
    return (a.x - c.x) * (a.y - c.y) < 0 ? turnedFan : indices;
}

void SdlRenderer::flush() {
    if (m_batchIndices.empty()) return;
    const TextureSlot* slot = nullptr;
    if (m_batchTexture != 0 && m_batchTexture <= m_textures.size()) slot = &m_textures[m_batchTexture - 1];
    // A handle that is gone draws nothing rather than an untextured block.
    if (m_batchTexture == 0 || (slot && slot->texture)) {
        SDL_Texture* texture = slot ? slot->texture : nullptr;
        setBlending(texture, !(m_batchOpaqueColours && (!slot || slot->opaque)));
        SDL_RenderGeometry(m_renderer, texture, m_batchVertices.data(), int(m_batchVertices.size()),
                           m_batchIndices.data(), int(m_batchIndices.size()));
        ++m_stats.drawCalls;
    }
    m_batchVertices.clear();
    m_batchIndices.clear();
    m_batchOpaqueColours = true;
}

// Opaque pictures drawn at full opacity (backgrounds) are copied without blending: the same
// pixels, several times faster in software.
void SdlRenderer::setBlending(SDL_Texture* texture, bool blend) {
    SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(m_renderer, mode);
}

void SdlRenderer::setClipRect(const Rect* designRect) {
    flush();
    if (!designRect) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    Vec2 a = toPixel(designRect->origin);
    Vec2 b = toPixel(Vec2(designRect->getMaxX(), designRect->getMaxY()));
    int left = int(std::lround(std::min(a.x, b.x)));
    int top = int(std::lround(std::min(a.y, b.y)));
    int right = int(std::lround(std::max(a.x, b.x)));
    int bottom = int(std::lround(std::max(a.y, b.y)));
    SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

void SdlRenderer::endFrame() {
    flush();
    if (m_captureNextFrame) {
        capture();
        m_captureNextFrame = false;
    }
    SDL_RenderPresent(m_renderer);
    ++m_stats.frames;
}

// Read before presenting: after a present the back buffer's content is undefined.
void SdlRenderer::capture() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    m_captured.width = width;
    m_captured.height = height;
    m_captured.rgba.resize(std::size_t(width) * height * 4);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (width <= 0 || height <= 0 ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m_captured.rgba.data(), width * 4) != 0) {
        SDL_Log("reef: cannot read the frame's pixels: %s", SDL_GetError());
        m_captured = Image();
    }
}

bool SdlRenderer::readPixels(Image& out) {
    if (m_captured.empty()) return false;
    out = m_captured;
    return true;
}

std::uint32_t SdlRenderer::createTexture(const Image& image) {
    if (image.empty()) return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        SDL_Log("reef: cannot create a %dx%d texture: %s", image.width, image.height, SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++m_stats.texturesCreated;
    TextureSlot slot{texture, isOpaque(image)};
    if (!m_freeHandles.empty()) {
        std::uint32_t handle = m_freeHandles.back();
        m_freeHandles.pop_back();
        m_textures[handle - 1] = slot;
        return handle;
    }
    m_textures.push_back(slot);
    return std::uint32_t(m_textures.size());
}

void SdlRenderer::destroyTexture(std::uint32_t texture) {
    if (texture == 0 || texture > m_textures.size() || !m_textures[texture - 1].texture) return;
    if (texture == m_batchTexture) flush();
    SDL_DestroyTexture(m_textures[texture - 1].texture);
    m_textures[texture - 1] = TextureSlot();
    m_freeHandles.push_back(texture);
}

}  // namespace reef

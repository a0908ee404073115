#include "reef/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "backend/ScaledTextureCache.h"
#include "backend/UprightQuad.h"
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool software)
    : m_renderer(renderer), m_software(software), m_prescaled(std::make_unique<ScaledTextureCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_batchVertices.reserve(4096);
    m_batchIndices.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    m_prescaled->clear();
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
        m_letterboxed = false;
        return;
    }
    // designToPixel is affine: two points give its offset and scale.
    Vec2 origin = m_view->designToPixel(Vec2(0, 0));
    Vec2 unit = m_view->designToPixel(Vec2(1, 1));
    m_originX = origin.x;
    m_originY = origin.y;
    m_scaleX = unit.x - origin.x;
    m_scaleY = unit.y - origin.y;
    const Rect viewport = m_view->getViewportInPixels();
    m_letterboxed = m_view->isLetterboxed();
    // The pixels whose middles the design space covers.
    const int left = int(std::lround(viewport.origin.x)), top = int(std::lround(viewport.origin.y));
    m_viewport = SDL_Rect{left, top, int(std::lround(viewport.origin.x + viewport.size.width)) - left,
                          int(std::lround(viewport.origin.y + viewport.size.height)) - top};
}

// A letterboxed frame draws inside its viewport only: the bands stay black.
void SdlRenderer::clipToViewport(const SDL_Rect* clip) {
    if (!m_letterboxed) {
        SDL_RenderSetClipRect(m_renderer, clip);
        return;
    }
    SDL_Rect inside = m_viewport;
    if (clip && !SDL_IntersectRect(clip, &m_viewport, &inside)) inside = SDL_Rect{m_viewport.x, m_viewport.y, 0, 0};
    SDL_RenderSetClipRect(m_renderer, &inside);
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    updateMapping();
    m_batchTexture = nullptr;
    clipToViewport(nullptr);
    SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    m_clearPending = true;
}

// The clear waits for the first batch: when that is one opaque picture over the whole frame
// (the sea behind a game), clearing would only be painted over. In software that saves a
// write of every pixel of the frame.
void SdlRenderer::clearUnlessCovered() {
    m_clearPending = false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // SDL clears the whole target, the bands of a letterboxed frame too, whatever the clip.
    if (!m_letterboxed && m_batchVertices.size() == 4 && m_batchOpaqueTexture && m_batchOpaqueColours && m_batchTexture) {
        float left = m_batchVertices[0].position.x, right = left;
        float top = m_batchVertices[0].position.y, bottom = top;
        for (const SDL_Vertex& v : m_batchVertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
            top = std::min(top, v.position.y);
            bottom = std::max(bottom, v.position.y);
        }
        if (left <= 0 && top <= 0 && right >= float(width) && bottom >= float(height)) return;
    }
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::drawTriangles(std::uint32_t texture, const Vertex* vertices, int vertexCount,
                                const std::uint16_t* indices, int indexCount) {
    const TextureSlot* slot = nullptr;
    if (texture != 0) {
        // A handle that is gone draws nothing rather than an untextured block.
        if (texture > m_textures.size() || !m_textures[texture - 1].texture) return;
        slot = &m_textures[texture - 1];
    }
    m_stats.triangles += indexCount / 3;
    if (slot && m_software && drawPrescaled(slot->texture, slot->opaque, vertices, vertexCount, indices, indexCount))
        return;
    useBatch(slot ? slot->texture : nullptr, !slot || slot->opaque);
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
}

void SdlRenderer::useBatch(SDL_Texture* texture, bool opaque) {
    if (texture == m_batchTexture) return;
    flush();
    m_batchTexture = texture;
    m_batchOpaqueTexture = opaque;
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

// A whole picture on an upright rectangle, shown at another size than its own or mirrored, is
// drawn 1:1 from a version made at that size and way round, on whole pixels. False when the
// quad is something else or the version is not there (yet): then it is drawn the usual way.
bool SdlRenderer::drawPrescaled(SDL_Texture* texture, bool opaque, const Vertex* vertices, int vertexCount,
                                const std::uint16_t* indices, int indexCount) {
    if (vertexCount != 4) return false;
    const Vec2 pixel[4] = {toPixel(vertices[0].position), toPixel(vertices[1].position),
                           toPixel(vertices[2].position), toPixel(vertices[3].position)};
    UprightQuad quad;
    if (!findUprightQuad(pixel, vertices, vertexCount, indices, indexCount, quad)) return false;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    if (quad.width == textureWidth && quad.height == textureHeight && !quad.mirrorX && !quad.mirrorY) return false;
    SDL_Texture* version = m_prescaled->find({texture, quad.width, quad.height, quad.mirrorX, quad.mirrorY});
    if (!version) return false;
    useBatch(version, opaque);
    const Color4B& c = vertices[0].color;
    const SDL_Color colour{c.r, c.g, c.b, c.a};
    const float x0 = float(quad.left), y0 = float(quad.top);
    const float x1 = float(quad.left + quad.width), y1 = float(quad.top + quad.height);
    const int base = int(m_batchVertices.size());
    m_batchVertices.push_back({{x0, y0}, colour, {0, 0}});
    m_batchVertices.push_back({{x1, y0}, colour, {1, 0}});
    m_batchVertices.push_back({{x1, y1}, colour, {1, 1}});
    m_batchVertices.push_back({{x0, y1}, colour, {0, 1}});
    for (int i : {0, 1, 2, 0, 2, 3}) m_batchIndices.push_back(base + i);
    m_batchOpaqueColours = m_batchOpaqueColours && c.a == 255;
    return true;
}

void SdlRenderer::flush() {
    if (m_clearPending) clearUnlessCovered();
    if (m_batchIndices.empty()) return;
    setBlending(m_batchTexture, !(m_batchOpaqueColours && m_batchOpaqueTexture));
    SDL_RenderGeometry(m_renderer, m_batchTexture, m_batchVertices.data(), int(m_batchVertices.size()),
                       m_batchIndices.data(), int(m_batchIndices.size()));
    ++m_stats.drawCalls;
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
        clipToViewport(nullptr);
        return;
    }
    Vec2 a = toPixel(designRect->origin);
    Vec2 b = toPixel(Vec2(designRect->getMaxX(), designRect->getMaxY()));
    int left = int(std::lround(std::min(a.x, b.x)));
    int top = int(std::lround(std::min(a.y, b.y)));
    int right = int(std::lround(std::max(a.x, b.x)));
    int bottom = int(std::lround(std::max(a.y, b.y)));
    SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    clipToViewport(&clip);
}

void SdlRenderer::endFrame() {
    flush();
    if (m_captureNextFrame) {
        capture();
        m_captureNextFrame = false;
    }
    SDL_RenderPresent(m_renderer);
    m_prescaled->endFrame();
    m_stats.textureBytes = (long long)(m_sourceBytes + m_prescaled->bytes());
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

// In software, textures are streaming (their pixels can be read back to make pre-scaled
// versions) and in the window's own channel order, which SDL copies and blends fastest.
std::uint32_t SdlRenderer::createTexture(const Image& image) {
    if (image.empty()) return 0;
    const Uint32 format = m_software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    const int access = m_software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, format, access, image.width, image.height);
    if (!texture) {
        SDL_Log("reef: cannot create a %dx%d texture: %s", image.width, image.height, SDL_GetError());
        return 0;
    }
    upload(texture, image, format);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++m_stats.texturesCreated;
    TextureSlot slot{texture, isOpaque(image), image.rgba.size()};
    m_sourceBytes += slot.bytes;
    if (!m_freeHandles.empty()) {
        std::uint32_t handle = m_freeHandles.back();
        m_freeHandles.pop_back();
        m_textures[handle - 1] = slot;
        return handle;
    }
    m_textures.push_back(slot);
    return std::uint32_t(m_textures.size());
}

void SdlRenderer::upload(SDL_Texture* texture, const Image& image, Uint32 format) {
    void* pixels = nullptr;
    int pitch = 0;
    if (format != SDL_PIXELFORMAT_RGBA32 && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4, format,
                          pixels, pitch);
        SDL_UnlockTexture(texture);
        return;
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
}

void SdlRenderer::destroyTexture(std::uint32_t texture) {
    if (texture == 0 || texture > m_textures.size() || !m_textures[texture - 1].texture) return;
    TextureSlot& slot = m_textures[texture - 1];
    flush();
    m_prescaled->forget(slot.texture);
    SDL_DestroyTexture(slot.texture);
    m_sourceBytes -= slot.bytes;
    slot = TextureSlot();
    m_freeHandles.push_back(texture);
}

}  // namespace reef

#include "reef/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "RecordedFrame.h"
#include "ScaledTextureCache.h"
#include "TurnedQuad.h"
#include "UprightQuad.h"
#include "WindowCanvas.h"
#include "reef/GLView.h"

namespace reef {

namespace {
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

template <typename T>
void appendBytes(std::string& out, const T* data, std::size_t count) {
    out.append(reinterpret_cast<const char*>(data), sizeof(T) * count);
}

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

// A software renderer draws on one surface only: when the window's surface is replaced, its
// pictures are copied to the renderer made for the new one. nullptr when there is no room.
SDL_Texture* copyTexture(SDL_Texture* texture, SDL_Renderer* to) {
    Uint32 format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, &format, &access, &width, &height);
    SDL_Texture* copy = SDL_CreateTexture(to, format, access, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_Log("reef: a %dx%d picture could not follow the window's new size: %s", width, height, SDL_GetError());
        if (copy) SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_UpdateTexture(copy, nullptr, pixels, pitch);
    SDL_UnlockTexture(texture);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(copy, blend);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    return copy;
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

namespace {
// The pre-scaled versions hold what the last half second drew and room for half a frame's
// worth more (of a 1366 x 768 window at least): a new screen's versions are made over a few
// frames without dropping what it draws, and the room does not grow with the art.
std::size_t prescaledHeadroom(int frameWidth, int frameHeight) {
    constexpr std::size_t kSmallestFrame = std::size_t(1366) * 768 * 4;
    return std::max(kSmallestFrame, std::size_t(std::max(frameWidth, 0)) * std::size_t(std::max(frameHeight, 0)) * 4) / 2;
}

// Pictures come and go in blocks of megabytes (decoded files, versions, labels). By default
// the C library raises its threshold for giving such blocks their own mapping each time one is
// freed, and later ones then come from the heap, whose freed space the process keeps: a fixed
// threshold gives every freed picture back to the system (3-4 MB off a session's peak). The
// page faults of mapping each anew, about a thousand a second of busy play, cost no frame time
// that shows.
void returnFreedPicturesToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, bool forceSoftware) {
    returnFreedPicturesToTheSystem();
    // Pictures are drawn scaled (window size, sprite scale): smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!forceSoftware) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
            return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
    }
    // Software pixels go straight to the window's own framebuffer; without this SDL may route
    // every present through a GL texture, which costs more than the drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto canvas = std::make_unique<WindowCanvas>(window);
    SDL_Surface* surface = canvas->surface();
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        SDL_Log("reef: no SDL renderer: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, std::move(canvas)));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<WindowCanvas> canvas)
    : m_renderer(renderer),
      m_canvas(std::move(canvas)),
      m_prescaled(std::make_unique<ScaledTextureCache>()) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_batchVertices.reserve(4096);
    m_batchIndices.reserve(6144);
    if (!m_canvas) return;
    m_recorded = std::make_unique<RecordedFrame>();
    m_canvasGeneration = m_canvas->generation();
    // Opaque pictures in the window's own format copy onto it row by row, without converting.
    const SDL_Surface* frame = m_canvas->surface();
    const Uint32 frameFormat = frame ? frame->format->format : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (frameFormat == SDL_PIXELFORMAT_RGB888) m_opaqueFormat = SDL_PIXELFORMAT_RGB888;
    m_turnedCopies =
        canCopyTurned(SDL_PIXELFORMAT_ARGB8888, frameFormat) && canCopyTurned(m_opaqueFormat, frameFormat);
}

SdlRenderer::~SdlRenderer() {
    m_prescaled->clear();
    for (TextureSlot& slot : m_textures)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    SDL_DestroyRenderer(m_renderer);
}

// SDL frees the window's surface when the window changes size (while events are pumped): the
// software renderer is made again for the new surface and the pictures move over to it, their
// handles unchanged. False while there is no surface to draw on.
bool SdlRenderer::followWindowSurface() {
    if (!m_canvas || m_canvas->generation() == m_canvasGeneration) return true;
    SDL_Surface* surface = m_canvas->surface();
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return false;
    m_prescaled->clear();
    m_recorded->damage.forget();
    for (TextureSlot& slot : m_textures) {
        if (!slot.texture) continue;
        SDL_Texture* copy = copyTexture(slot.texture, renderer);
        SDL_DestroyTexture(slot.texture);
        slot.texture = copy;
        if (!copy) m_sourceBytes -= slot.bytes;  // it draws nothing from now on
    }
    SDL_DestroyRenderer(m_renderer);
    m_renderer = renderer;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_canvasGeneration = m_canvas->generation();
    return true;
}

void SdlRenderer::updateMapping() {
    SDL_GetRendererOutputSize(m_renderer, &m_outputWidth, &m_outputHeight);
    m_prescaled->setHeadroom(prescaledHeadroom(m_outputWidth, m_outputHeight));
    if (!m_view) {
        m_originX = 0;
        m_originY = float(m_outputHeight);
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
// So does a part of the frame drawn again: only that part.
void SdlRenderer::clipToViewport(const SDL_Rect* clip) {
    SDL_Rect frame = m_letterboxed ? m_viewport : SDL_Rect{0, 0, m_outputWidth, m_outputHeight};
    const bool whole = redrawsWholeOutput();
    if (!whole && !SDL_IntersectRect(&frame, &m_redrawn, &frame)) frame = SDL_Rect{m_redrawn.x, m_redrawn.y, 0, 0};
    m_pixelClip = frame;
    if (clip && !SDL_IntersectRect(clip, &frame, &m_pixelClip)) m_pixelClip = SDL_Rect{frame.x, frame.y, 0, 0};
    SDL_RenderSetClipRect(m_renderer, clip || m_letterboxed || !whole ? &m_pixelClip : nullptr);
}

bool SdlRenderer::redrawsWholeOutput() const {
    return sameRect(m_redrawn, SDL_Rect{0, 0, m_outputWidth, m_outputHeight});
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    m_frameSkipped = !followWindowSurface();
    if (m_frameSkipped) return;
    updateMapping();
    m_batchTexture = nullptr;
    m_redrawn = SDL_Rect{0, 0, m_outputWidth, m_outputHeight};
    m_clipped = false;
    clipToViewport(nullptr);
    m_clearColor = clearColor;
    SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    m_clearPending = true;
    if (!m_recorded) return;
    m_recording = true;
    m_recorded->clear();
    m_recorded->damage.beginFrame();
    forgetWhatIsShown();
}

// What is on the window is known only while the design space lands on the same pixels, the
// clear colour is the same and the window kept what was drawn.
void SdlRenderer::forgetWhatIsShown() {
    const float mapping[6] = {m_originX, m_originY, m_scaleX, m_scaleY, float(m_outputWidth), float(m_outputHeight)};
    const bool sameMapping = std::equal(mapping, mapping + 6, m_shownMapping) && m_clearColor == m_shownClearColor;
    std::copy(mapping, mapping + 6, m_shownMapping);
    m_shownClearColor = m_clearColor;
    const bool uncovered = m_canvas->takeUncovered();
    if (!sameMapping || uncovered || m_letterboxed || m_redrawWholeFrames) m_recorded->damage.forget();
}

// The clear waits for the frame's first picture: when that is opaque over the whole frame (the
// sea behind a game), clearing would only be painted over. In software that saves a write of
// every pixel of the frame.
void SdlRenderer::clearUnlessCovered(const SDL_Rect& firstDrawn, bool opaque) {
    m_clearPending = false;
    SDL_Rect covered{0, 0, 0, 0};
    SDL_IntersectRect(&firstDrawn, &m_pixelClip, &covered);
    if (opaque && sameRect(covered, m_redrawn)) return;
    // SDL clears the whole target, the bands of a letterboxed frame too, whatever the clip.
    if (redrawsWholeOutput()) {
        SDL_RenderClear(m_renderer);
        return;
    }
    SDL_RenderFlush(m_renderer);
    SDL_Surface* frame = m_canvas->surface();
    SDL_SetClipRect(frame, &m_redrawn);
    SDL_FillRect(frame, &m_redrawn,
                 SDL_MapRGBA(frame->format, m_clearColor.r, m_clearColor.g, m_clearColor.b, m_clearColor.a));
}

void SdlRenderer::drawTriangles(std::uint32_t texture, const Vertex* vertices, int vertexCount,
                                const std::uint16_t* indices, int indexCount) {
    if (m_frameSkipped) return;
    const TextureSlot* slot = nullptr;
    if (texture != 0) {
        // A handle that is gone draws nothing rather than an untextured block.
        if (texture > m_textures.size() || !m_textures[texture - 1].texture) return;
        slot = &m_textures[texture - 1];
    }
    m_stats.triangles += indexCount / 3;
    if (m_recording) record(texture, vertices, vertexCount, indices, indexCount);
    else drawBatched(slot, vertices, vertexCount, indices, indexCount);
}

// Keeps the call for the frame's end, with the way it will be drawn chosen now (so the
// pre-scaled versions are asked for and age as every call is drawn, changed or not).
void SdlRenderer::record(std::uint32_t texture, const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                         int indexCount) {
    RecordedFrame& frame = *m_recorded;
    const TextureSlot* slot = texture ? &m_textures[texture - 1] : nullptr;
    RecordedCall call;
    call.texture = texture;
    call.clipped = m_clipped;
    call.clip = m_askedClip;
    if (slot && vertexCount == 4) {
        const Plan plan = planCopy(*slot, vertices, indices, indexCount, call.copy);
        if (plan == Plan::Nothing) return;
        call.copied = plan == Plan::Copy;
    }
    // The pixels whose middles the triangles can cover, and one more for the smoothing.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int i = 0; i < vertexCount; ++i) {
        const Vec2 pixel = toPixel(vertices[i].position);
        left = std::min(left, pixel.x);
        right = std::max(right, pixel.x);
        top = std::min(top, pixel.y);
        bottom = std::max(bottom, pixel.y);
    }
    const int x = int(std::floor(left)) - 1, y = int(std::floor(top)) - 1;
    const SDL_Rect reach{x, y, int(std::ceil(right)) + 1 - x, int(std::ceil(bottom)) + 1 - y};
    if (vertexCount == 0 || !SDL_IntersectRect(&reach, &m_pixelClip, &call.bounds)) return;
    call.firstVertex = int(frame.vertices.size());
    call.vertexCount = vertexCount;
    call.firstIndex = int(frame.indices.size());
    call.indexCount = indexCount;
    frame.vertices.insert(frame.vertices.end(), vertices, vertices + vertexCount);
    frame.indices.insert(frame.indices.end(), indices, indices + indexCount);
    markRecorded(call, slot);
    frame.calls.push_back(call);
}

// Everything that decides a call's pixels: what it draws from, where, clipped how.
void SdlRenderer::markRecorded(const RecordedCall& call, const TextureSlot* slot) {
    std::string& bytes = m_recorded->markBytes;
    bytes.clear();
    const std::uint64_t serial = slot ? slot->serial : 0;
    appendBytes(bytes, &serial, 1);
    appendBytes(bytes, &call.clipped, 1);
    if (call.clipped) appendBytes(bytes, &call.clip, 1);
    appendBytes(bytes, &call.copied, 1);
    if (call.copied) {
        appendBytes(bytes, &call.copy.way, 1);
        appendBytes(bytes, &call.copy.version, 1);
    }
    appendBytes(bytes, m_recorded->vertices.data() + call.firstVertex, std::size_t(call.vertexCount));
    appendBytes(bytes, m_recorded->indices.data() + call.firstIndex, std::size_t(call.indexCount));
    // Copied from an upright version onto whole pixels, or filled with a colour, a picture looks
    // the same wherever it is cut off; stretched or turned as it is drawn, it may not.
    const bool resampled = slot && !(call.copied && call.copy.way == PictureCopy::Way::Upright);
    m_recorded->damage.mark(bytes, call.bounds, resampled);
}

void SdlRenderer::drawBatched(const TextureSlot* slot, const Vertex* vertices, int vertexCount,
                              const std::uint16_t* indices, int indexCount) {
    useBatch(slot ? slot->texture : nullptr, !slot || slot->opaque);
    if (isSoftware()) indices = rectangleFriendlyFan(vertices, vertexCount, indices, indexCount);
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

// A whole picture on an upright rectangle, shown at another size than its own or mirrored, or
// with transparency, is copied onto the frame 1:1 from a version made at that size and way
// round, on whole pixels; on a turned rectangle it is copied from a version at its shown size
// (see TurnedQuad.h). Triangles when the quad is something else or the version is not there
// (yet): then it is drawn the usual way.
SdlRenderer::Plan SdlRenderer::planCopy(const TextureSlot& slot, const Vertex* vertices, const std::uint16_t* indices,
                                        int indexCount, PictureCopy& copy) {
    const Vec2 pixel[4] = {toPixel(vertices[0].position), toPixel(vertices[1].position),
                           toPixel(vertices[2].position), toPixel(vertices[3].position)};
    UprightQuad upright;
    if (findUprightQuad(pixel, vertices, 4, indices, indexCount, upright)) return planUpright(slot, upright, copy);
    TurnedQuad turned;
    if (!m_turnedCopies || !findTurnedQuad(pixel, vertices, 4, indices, indexCount, turned)) return Plan::Triangles;
    copy.version = m_prescaled->find({slot.texture, turned.width, turned.height, false, false, false});
    if (!copy.version) return Plan::Triangles;
    copy.way = PictureCopy::Way::Turned;
    copy.turned = turned;
    return Plan::Copy;
}

SdlRenderer::Plan SdlRenderer::planUpright(const TextureSlot& slot, const UprightQuad& quad, PictureCopy& copy) {
    SDL_Rect target{quad.left, quad.top, quad.width, quad.height};
    if (!SDL_HasIntersection(&target, &m_pixelClip)) return Plan::Nothing;  // none of it shows
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(slot.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const bool asItIs = quad.width == textureWidth && quad.height == textureHeight && !quad.mirrorX && !quad.mirrorY;
    if (asItIs && slot.opaque) return Plan::Triangles;  // SDL copies it row by row already
    ScaledTextureCache::Key key{slot.texture, quad.width, quad.height, quad.mirrorX, quad.mirrorY, true};
    // A picture larger than the frame (a sea behind a screen) keeps a version of what shows,
    // and is stretched only as far as it shows while its size changes.
    const bool largerThanFrame = quad.width > m_outputWidth || quad.height > m_outputHeight;
    const bool partly = largerThanFrame && !quad.mirrorX && !quad.mirrorY;
    const SDL_Rect whole = target;
    if (partly) {
        SDL_IntersectRect(&whole, &m_pixelClip, &target);
        key.part = SDL_Rect{target.x - whole.x, target.y - whole.y, target.w, target.h};
    }
    copy.version = m_prescaled->find(key);
    copy.target = target;
    copy.whole = whole;
    if (!copy.version && !partly) return Plan::Triangles;
    copy.way = copy.version ? PictureCopy::Way::Upright : PictureCopy::Way::ShownPart;
    return Plan::Copy;
}

void SdlRenderer::drawCopy(const TextureSlot& slot, const PictureCopy& copy, const Color4B& colour) {
    if (copy.way == PictureCopy::Way::ShownPart) {
        stretchShownPart(slot, copy.whole, copy.target, colour);
        return;
    }
    if (copy.way == PictureCopy::Way::Turned) {
        copyTurned(copy.version, copy.turned, frameForOwnCopy(SDL_Rect{0, 0, 0, 0}, false), m_pixelClip, colour);
        return;
    }
    const bool opaque = slot.opaque && colour.a == 255;
    SDL_Rect target = copy.target;
    SDL_Surface* frame = frameForOwnCopy(target, opaque);
    SDL_SetClipRect(frame, &m_pixelClip);
    SDL_SetSurfaceColorMod(copy.version, colour.r, colour.g, colour.b);
    SDL_SetSurfaceAlphaMod(copy.version, colour.a);
    SDL_SetSurfaceBlendMode(copy.version, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(copy.version, nullptr, frame, &target);
}

// SDL stretches a picture that reaches out of the frame through a copy of it at the size shown,
// a sea's 20 MB: the part that shows is stretched instead. The part's edges are rounded to whole
// source pixels, a stretch of a fraction of a pixel across the frame.
void SdlRenderer::stretchShownPart(const TextureSlot& slot, const SDL_Rect& whole, const SDL_Rect& shown,
                                   const Color4B& colour) {
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(slot.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const double toSourceX = double(textureWidth) / whole.w, toSourceY = double(textureHeight) / whole.h;
    const int left = int(std::lround((shown.x - whole.x) * toSourceX));
    const int top = int(std::lround((shown.y - whole.y) * toSourceY));
    const int right = int(std::lround((shown.x + shown.w - whole.x) * toSourceX));
    const int bottom = int(std::lround((shown.y + shown.h - whole.y) * toSourceY));
    const SDL_Rect source{left, top, std::max(1, right - left), std::max(1, bottom - top)};
    flush();
    if (m_clearPending) clearUnlessCovered(shown, slot.opaque && colour.a == 255);
    setBlending(slot.texture, !(slot.opaque && colour.a == 255));
    SDL_SetTextureColorMod(slot.texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(slot.texture, colour.a);
    SDL_RenderCopy(m_renderer, slot.texture, &source, &shown);
    SDL_SetTextureColorMod(slot.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(slot.texture, 255);
    ++m_stats.drawCalls;
}

// The window's surface, ready for the engine to copy a picture onto it directly: what was
// drawn before (and the clear, unless this picture covers the frame) is on it already.
SDL_Surface* SdlRenderer::frameForOwnCopy(const SDL_Rect& drawn, bool opaque) {
    flush();
    if (m_clearPending) clearUnlessCovered(drawn, opaque);
    SDL_RenderFlush(m_renderer);
    ++m_stats.drawCalls;
    return m_canvas->surface();
}

void SdlRenderer::flush() {
    if (m_batchIndices.empty()) return;
    if (m_clearPending) clearUnlessCovered(batchBounds(), m_batchVertices.size() == 4 && m_batchTexture &&
                                                             m_batchOpaqueTexture && m_batchOpaqueColours);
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
        m_clipped = false;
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
    m_clipped = true;
    m_askedClip = clip;
    clipToViewport(&clip);
}

// The pixels the batch's vertices span.
SDL_Rect SdlRenderer::batchBounds() const {
    float left = m_batchVertices[0].position.x, right = left;
    float top = m_batchVertices[0].position.y, bottom = top;
    for (const SDL_Vertex& v : m_batchVertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    const int x = int(std::lround(left)), y = int(std::lround(top));
    return SDL_Rect{x, y, int(std::lround(right)) - x, int(std::lround(bottom)) - y};
}

void SdlRenderer::endFrame() {
    if (m_frameSkipped) return;
    if (m_recording) drawRecorded();
    flush();
    if (m_clearPending) clearUnlessCovered(SDL_Rect{0, 0, 0, 0}, false);  // nothing was drawn
    if (m_captureNextFrame) {
        capture();
        m_captureNextFrame = false;
    }
    SDL_RenderPresent(m_renderer);
    if (m_canvas) {
        const std::vector<SDL_Rect>& changed = m_recorded->damage.changed();
        m_canvas->present(changed.data(), int(changed.size()));
    }
    m_prescaled->endFrame();
    if (m_recording) {
        m_recording = false;
        for (std::uint32_t texture : m_recorded->doomedTextures) destroyNow(texture);
        m_recorded->doomedTextures.clear();
    }
    countTextureBytes();
    ++m_stats.frames;
}

// Draws the rectangles that changed since the frame on the window, each call that reaches into
// one drawn again clipped to it, in the order the frame asked.
void SdlRenderer::drawRecorded() {
    const SDL_Rect output{0, 0, m_outputWidth, m_outputHeight};
    FrameDamage& damage = m_recorded->damage;
    for (const SDL_Rect& rect : damage.findChanged(output)) {
        drawRecordedIn(rect);
        m_stats.pixelsDrawn += (long long)rect.w * rect.h;
    }
    damage.frameShown();
    m_redrawn = output;
    m_clearPending = false;  // what did not change keeps its pixels
    clipToViewport(nullptr);
}

void SdlRenderer::drawRecordedIn(const SDL_Rect& rect) {
    m_redrawn = rect;
    m_clearPending = true;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    clipToViewport(nullptr);
    const RecordedFrame& frame = *m_recorded;
    for (const RecordedCall& call : frame.calls) {
        if (!SDL_HasIntersection(&call.bounds, &rect)) continue;
        if (call.clipped != clipped || (clipped && !sameRect(call.clip, clip))) {
            flush();
            clipped = call.clipped;
            clip = call.clip;
            clipToViewport(clipped ? &clip : nullptr);
        }
        const TextureSlot* slot = call.texture ? &m_textures[call.texture - 1] : nullptr;
        const Vertex* vertices = frame.vertices.data() + call.firstVertex;
        if (call.copied) drawCopy(*slot, call.copy, vertices[0].color);
        else drawBatched(slot, vertices, call.vertexCount, frame.indices.data() + call.firstIndex, call.indexCount);
    }
    flush();
    if (m_clearPending) clearUnlessCovered(SDL_Rect{0, 0, 0, 0}, false);  // nothing drawn here
}

void SdlRenderer::countTextureBytes() {
    m_stats.prescaledBytes = (long long)m_prescaled->bytes();
    m_stats.textureBytes = (long long)m_sourceBytes + m_stats.prescaledBytes;
}

void SdlRenderer::frameSkipped() {
    m_prescaled->endFrame();
    countTextureBytes();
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
// versions) and in the window's own channel order, which SDL copies and blends fastest; opaque
// ones take the window's own format when it has no alpha, so SDL copies them without
// converting. Either way the pixels are written as ARGB: an opaque picture's alpha bytes, all
// 255, fill the unused bytes of such a format.
std::uint32_t SdlRenderer::createTexture(const Image& image) {
    if (image.empty()) return 0;
    const bool opaque = isOpaque(image);
    const Uint32 pixels = isSoftware() ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    const Uint32 format = isSoftware() && opaque ? m_opaqueFormat : pixels;
    const int access = isSoftware() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, format, access, image.width, image.height);
    if (!texture) {
        SDL_Log("reef: cannot create a %dx%d texture: %s", image.width, image.height, SDL_GetError());
        return 0;
    }
    upload(texture, image, pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++m_stats.texturesCreated;
    TextureSlot slot{texture, opaque, image.rgba.size(), m_nextTextureSerial++};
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
    if (m_recording) m_recorded->doomedTextures.push_back(texture);
    else destroyNow(texture);
}

void SdlRenderer::destroyNow(std::uint32_t texture) {
    TextureSlot& slot = m_textures[texture - 1];
    flush();
    m_prescaled->forget(slot.texture);
    SDL_DestroyTexture(slot.texture);
    m_sourceBytes -= slot.bytes;
    slot = TextureSlot();
    m_freeHandles.push_back(texture);
}

}  // namespace reef

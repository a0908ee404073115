#include "ScaledTextureCache.h"

#include <algorithm>

namespace reef {

namespace {
std::size_t bytesOf(int width, int height) { return std::size_t(width) * std::size_t(height) * 4; }

// About what SDL keeps of a 32-bit surface with alpha once it is run-length encoded: per row,
// the visible pixels, a header for each run of opaque and of translucent ones, two ends.
std::size_t runLengthBytes(const SDL_Surface* surface) {
    std::size_t bytes = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* pixel = static_cast<const std::uint32_t*>(surface->pixels) + std::size_t(y) * (surface->pitch / 4);
        std::size_t runs = 2;
        int previous = 0;  // 0 transparent, 1 translucent, 2 opaque
        for (int x = 0; x < surface->w; ++x) {
            const std::uint32_t alpha = pixel[x] & surface->format->Amask;
            const int kind = alpha == 0 ? 0 : alpha == surface->format->Amask ? 2 : 1;
            if (kind != 0) bytes += 4;
            if (kind != 0 && kind != previous) ++runs;
            previous = kind;
        }
        bytes += 4 * runs;
    }
    return bytes;
}
}  // namespace

ScaledTextureCache::~ScaledTextureCache() { clear(); }

SDL_Surface* ScaledTextureCache::find(const Key& key) {
    Version& version = m_versions[key];
    const bool askedLastFrame = version.lastAsked == m_frame - 1;
    if (version.lastAsked != m_frame) version.lastAsked = m_frame;
    if (version.surface || !askedLastFrame) return version.surface;
    const long pixels = key.whole() ? long(key.width) * key.height : long(key.part.w) * key.part.h;
    if (m_pixelsMadeThisFrame > 0 && m_pixelsMadeThisFrame + pixels > kPixelsPerFrame) return nullptr;
    version.surface = make(key);
    if (!version.surface) return nullptr;
    m_pixelsMadeThisFrame += pixels;
    if (SDL_HasSurfaceRLE(version.surface)) version.encodedBytes = runLengthBytes(version.surface);
    version.countedBytes = heldBytes(version);
    m_bytes += version.countedBytes;
    return version.surface;
}

SDL_Surface* ScaledTextureCache::make(const Key& key) {
    const std::size_t bytes = key.whole() ? bytesOf(key.width, key.height) : bytesOf(key.part.w, key.part.h);
    if (!makeRoom(key, bytes)) return nullptr;
    Uint32 format = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    SDL_QueryTexture(key.source, &format, nullptr, &sourceWidth, &sourceHeight);
    const SDL_Rect part = key.whole() ? SDL_Rect{0, 0, key.width, key.height} : key.part;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, format);
    if (!surface) return nullptr;
    void* sourcePixels = nullptr;
    int sourcePitch = 0;
    if (SDL_LockTexture(key.source, nullptr, &sourcePixels, &sourcePitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    PixelView view{static_cast<const std::uint8_t*>(sourcePixels), sourceWidth, sourceHeight, sourcePitch,
                   !SDL_ISPIXELFORMAT_ALPHA(format)};
    auto* out = static_cast<std::uint8_t*>(surface->pixels);
    if (key.whole())
        m_scaler.scale(view, out, key.width, key.height, surface->pitch, key.mirrorX, key.mirrorY);
    else
        m_scaler.scalePart(view, out, surface->pitch, key.width, key.height, {part.x, part.y, part.w, part.h});
    SDL_UnlockTexture(key.source);
    // Opaque versions copy row by row already; the encoding is made at the first copy.
    if (key.encoded && SDL_ISPIXELFORMAT_ALPHA(format)) SDL_SetSurfaceRLE(surface, 1);
    return surface;
}

bool ScaledTextureCache::makeRoom(const Key& key, std::size_t bytes) {
    if (!key.whole()) dropOtherSizesOf(key.source);
    // The headroom may be smaller than one version (a sea behind the whole frame).
    const std::size_t limit = std::max(m_byteBudget, m_bytesDrawnLately + bytes);
    return dropOldestUntil(limit - bytes);
}

// A picture larger than the frame is drawn at one size at a time: a sea that changed size
// lets its earlier versions go at once, a frame's worth each.
void ScaledTextureCache::dropOtherSizesOf(SDL_Texture* source) {
    for (auto& [key, version] : m_versions)
        if (key.source == source && !key.whole() && version.lastAsked < m_frame - 1) drop(version);
}

// Frees the versions drawn longest ago (never one drawn in this frame or the last) until the
// rest hold at most bytes.
bool ScaledTextureCache::dropOldestUntil(std::size_t bytes) {
    while (m_bytes > bytes) {
        Version* oldest = nullptr;
        for (auto& [key, version] : m_versions)
            if (version.surface && version.lastAsked < m_frame - 1 && (!oldest || version.lastAsked < oldest->lastAsked))
                oldest = &version;
        if (!oldest) return false;
        drop(*oldest);
    }
    return true;
}

void ScaledTextureCache::drop(Version& version) {
    if (!version.surface) return;
    m_bytes -= version.countedBytes;
    SDL_FreeSurface(version.surface);
    version = Version{nullptr, version.lastAsked};
}

std::size_t ScaledTextureCache::heldBytes(const Version& version) {
    if (version.surface->flags & SDL_RLEACCEL) return version.encodedBytes;
    return bytesOf(version.surface->w, version.surface->h);
}

void ScaledTextureCache::endFrame() {
    ++m_frame;
    m_pixelsMadeThisFrame = 0;
    m_bytesDrawnLately = 0;
    for (auto it = m_versions.begin(); it != m_versions.end();) {
        Version& version = it->second;
        const long unused = m_frame - version.lastAsked;
        if (version.surface && unused > kFramesKept) drop(version);
        if (version.surface) {
            // The frame's copies may have encoded or decoded it.
            const std::size_t held = heldBytes(version);
            m_bytes = m_bytes - version.countedBytes + held;
            version.countedBytes = held;
            if (unused <= kFramesDrawnLately) m_bytesDrawnLately += version.countedBytes;
        }
        // A size asked for once (an animating scale) is forgotten after a frame.
        if (!version.surface && unused > 1)
            it = m_versions.erase(it);
        else
            ++it;
    }
    m_byteBudget = m_bytesDrawnLately + m_headroom;
    dropOldestUntil(m_byteBudget);
}

void ScaledTextureCache::forget(SDL_Texture* source) {
    for (auto it = m_versions.begin(); it != m_versions.end();) {
        if (it->first.source == source) {
            drop(it->second);
            it = m_versions.erase(it);
        } else {
            ++it;
        }
    }
}

void ScaledTextureCache::clear() {
    for (auto& [key, version] : m_versions) drop(version);
    m_versions.clear();
}

}  // namespace reef

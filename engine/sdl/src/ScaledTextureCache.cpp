#include "ScaledTextureCache.h"

namespace reef {

namespace {
std::size_t bytesOf(int width, int height) { return std::size_t(width) * std::size_t(height) * 4; }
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
    if (version.surface) m_pixelsMadeThisFrame += pixels;
    return version.surface;
}

SDL_Surface* ScaledTextureCache::make(const Key& key) {
    const std::size_t bytes = key.whole() ? bytesOf(key.width, key.height) : bytesOf(key.part.w, key.part.h);
    if (!makeRoom(bytes)) return nullptr;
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
    m_bytes += bytes;
    return surface;
}

// Frees the versions drawn longest ago (never one drawn this frame) until bytes fit.
bool ScaledTextureCache::makeRoom(std::size_t bytes) {
    if (bytes > m_byteBudget) return false;
    while (m_bytes + bytes > m_byteBudget) {
        Version* oldest = nullptr;
        for (auto& [key, version] : m_versions)
            if (version.surface && version.lastAsked < m_frame && (!oldest || version.lastAsked < oldest->lastAsked))
                oldest = &version;
        if (!oldest) return false;
        drop(*oldest);
    }
    return true;
}

void ScaledTextureCache::drop(Version& version) {
    if (!version.surface) return;
    m_bytes -= bytesOf(version.surface->w, version.surface->h);
    SDL_FreeSurface(version.surface);
    version.surface = nullptr;
}

void ScaledTextureCache::endFrame() {
    ++m_frame;
    m_pixelsMadeThisFrame = 0;
    for (auto it = m_versions.begin(); it != m_versions.end();) {
        Version& version = it->second;
        const long unused = m_frame - version.lastAsked;
        if (version.surface && unused > kFramesKept) drop(version);
        // A size asked for once (an animating scale) is forgotten after a frame.
        if (!version.surface && unused > 1)
            it = m_versions.erase(it);
        else
            ++it;
    }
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

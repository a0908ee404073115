/*
 * Keeps copies of source textures scaled and mirrored to the exact size they are drawn at, so the
 * software renderer can copy them 1:1. A lookup returns a ready copy, or makes one once the same
 * key has been asked for in two frames running; until then it returns null and the caller draws
 * the usual way. Ending the frame advances the counter that this rule, the eviction order and the
 * clean-up all compare against.
 */
#include "backend/ScaledTextureCache.h"

namespace reef {

namespace {
// Four bytes per pixel, so 200 x 100 counts as 80,000. make adds this figure and drop subtracts
// it, so both must use the same formula.
std::size_t bytesOf(int width, int height) { return std::size_t(width) * std::size_t(height) * 4; }
}  // namespace

ScaledTextureCache::~ScaledTextureCache() { clear(); }

SDL_Texture* ScaledTextureCache::find(const Key& key) {
    Version& version = m_versions[key];
    // Read before lastAsked is overwritten below. A key first asked for in frame 7 gets null and
    // is made in frame 8 if asked again, so a size that changes every frame costs no scaling.
    const bool askedLastFrame = version.lastAsked == m_frame - 1;
    if (version.lastAsked != m_frame) version.lastAsked = m_frame;
    if (version.texture || !askedLastFrame) return version.texture;
    const long pixels = long(key.width) * key.height;
    // The first copy of a frame is exempt, or a picture larger than kPixelsPerFrame would never be
    // made.
    if (m_pixelsMadeThisFrame > 0 && m_pixelsMadeThisFrame + pixels > kPixelsPerFrame) return nullptr;
    version.texture = make(key);
    if (version.texture) m_pixelsMadeThisFrame += pixels;
    return version.texture;
}

SDL_Texture* ScaledTextureCache::make(const Key& key) {
    const std::size_t bytes = bytesOf(key.width, key.height);
    if (!makeRoom(bytes)) return nullptr;
    Uint32 format = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    SDL_QueryTexture(key.source, &format, nullptr, &sourceWidth, &sourceHeight);
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    if (!texture) return nullptr;
    void* sourcePixels = nullptr;
    void* pixels = nullptr;
    int sourcePitch = 0;
    int pitch = 0;
    if (SDL_LockTexture(key.source, nullptr, &sourcePixels, &sourcePitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        PixelView view{static_cast<const std::uint8_t*>(sourcePixels), sourceWidth, sourceHeight, sourcePitch};
        m_scaler.scale(view, static_cast<std::uint8_t*>(pixels), key.width, key.height, pitch, key.mirrorX, key.mirrorY);
        SDL_UnlockTexture(texture);
    }
    SDL_UnlockTexture(key.source);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(key.source, &blend);
    SDL_SetTextureBlendMode(texture, blend);
    m_bytes += bytes;
    return texture;
}

// Frees the versions drawn longest ago (never one drawn this frame) until bytes fit.
bool ScaledTextureCache::makeRoom(std::size_t bytes) {
    if (bytes > kByteBudget) return false;
    while (m_bytes + bytes > kByteBudget) {
        Version* oldest = nullptr;
        for (auto& [key, version] : m_versions)
            if (version.texture && version.lastAsked < m_frame && (!oldest || version.lastAsked < oldest->lastAsked))
                oldest = &version;
        // Everything left was asked for this frame and may sit in a batch not drawn yet, so the
        // new copy is refused.
        if (!oldest) return false;
        drop(*oldest);
    }
    return true;
}

// Frees the texture but leaves the map entry, which keeps the reference that find holds across
// make and makeRoom valid.
void ScaledTextureCache::drop(Version& version) {
    if (!version.texture) return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(version.texture, nullptr, nullptr, &width, &height);
    SDL_DestroyTexture(version.texture);
    version.texture = nullptr;
    m_bytes -= bytesOf(width, height);
}

void ScaledTextureCache::endFrame() {
    ++m_frame;
    m_pixelsMadeThisFrame = 0;
    for (auto it = m_versions.begin(); it != m_versions.end();) {
        Version& version = it->second;
        const long unused = m_frame - version.lastAsked;
        // Dropping comes first so that the test below sees the null texture and can erase the
        // entry in the same pass.
        if (version.texture && unused > kFramesKept) drop(version);
        // A size asked for once (an animating scale) is forgotten after a frame.
        if (!version.texture && unused > 1)
            it = m_versions.erase(it);
        else
            ++it;
    }
}

// Must run before the source is destroyed: keys hold its bare pointer, which a later texture could
// reuse and then match stale copies.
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

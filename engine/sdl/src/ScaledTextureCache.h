#pragma once
// Pictures kept at the size and way round they are shown, as surfaces the software renderer
// copies onto the frame 1:1. SDL copies a picture 1:1 many times faster than it stretches one,
// and mirrors a picture only through a slow rotation path: a version that is already the right
// size and way round turns both into plain copies. Versions with transparency can be run-length
// encoded, so copying one skips its transparent pixels and moves its opaque runs whole (a
// picture shown at its own size gets such a version too). A size is made once it was asked for
// in two frames running (a picture whose scale animates keeps the stretched path), and a
// version goes when it has not been drawn for a while or when versions outgrow their budget,
// which follows what the last half second's frames drew.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include <SDL.h>

#include "PictureScaler.h"

namespace reef {

class ScaledTextureCache {
public:
    struct Key {
        SDL_Texture* source;
        int width;
        int height;
        bool mirrorX;
        bool mirrorY;
        // Run-length encoded (if it has transparency), for SDL's copies: its pixels cannot be
        // read then. The engine's own turned copies read them.
        bool encoded;
        // The part of the width x height picture kept, for one larger than the frame (a sea
        // behind a screen): width 0 = all of it.
        SDL_Rect part{0, 0, 0, 0};
        bool whole() const { return part.w == 0; }
        bool operator==(const Key& other) const {
            return source == other.source && width == other.width && height == other.height &&
                   mirrorX == other.mirrorX && mirrorY == other.mirrorY && encoded == other.encoded &&
                   part.x == other.part.x && part.y == other.part.y && part.w == other.part.w &&
                   part.h == other.part.h;
        }
    };

    ScaledTextureCache() = default;
    ~ScaledTextureCache();
    ScaledTextureCache(const ScaledTextureCache&) = delete;
    ScaledTextureCache& operator=(const ScaledTextureCache&) = delete;

    // The version for key when there is one (or when it can be made now); nullptr otherwise.
    // The source must be a streaming texture of the software renderer, so its pixels can be
    // read; the version has the source's pixel format.
    SDL_Surface* find(const Key& key);
    // Once a frame: ages the versions and drops the ones unused for a while.
    void endFrame();
    // Drops every version of a texture that is about to be destroyed.
    void forget(SDL_Texture* source);
    void clear();
    // What the versions hold, as SDL keeps them: run-length encoded ones by their runs.
    std::size_t bytes() const { return m_bytes; }

    // The versions together stay within a budget that follows what the frames draw: what the
    // versions drawn in the last half second hold, and room for this many bytes more (new
    // versions, and older ones that may be drawn again). The renderer sets it after the size of
    // its frame. A version drawn in the last frame is never dropped to make room.
    void setHeadroom(std::size_t bytes) { m_headroom = bytes; }

    static constexpr long kFramesKept = 120;                           // two seconds unused
    // Longer than a swimming creature's cycle of pictures (two, 0.15 s each).
    static constexpr long kFramesDrawnLately = 30;
    static constexpr std::size_t kDefaultHeadroom = 4u * 1024 * 1024;  // half a 1920 x 1080 frame
    static constexpr long kPixelsPerFrame = 4'000'000;                 // made in one frame, past the first

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::size_t h = std::hash<const void*>()(key.source);
            h ^= std::size_t(key.width) * 0x9e3779b1u + (h << 6) + (h >> 2);
            h ^= std::size_t(key.height) * 0x85ebca6bu + (h << 6) + (h >> 2);
            h ^= std::size_t(key.part.x) * 0xc2b2ae35u + std::size_t(key.part.y) * 0x27d4eb2fu + (h << 6) + (h >> 2);
            return h ^ (std::size_t(key.encoded) << 2) ^ (std::size_t(key.mirrorX) << 1) ^ std::size_t(key.mirrorY);
        }
    };
    struct Version {
        SDL_Surface* surface = nullptr;  // nullptr while only asked for
        long lastAsked = -2;
        // SDL frees a run-length encoded surface's pixels and keeps the runs (from its first
        // copy on, until a colour or alpha of its copy makes SDL decode it again).
        std::size_t encodedBytes = 0;
        std::size_t countedBytes = 0;  // its share of m_bytes
    };
    SDL_Surface* make(const Key& key);
    bool makeRoom(const Key& key, std::size_t bytes);
    void dropOtherSizesOf(SDL_Texture* source);
    bool dropOldestUntil(std::size_t bytes);
    void drop(Version& version);
    // What SDL holds for the version now.
    static std::size_t heldBytes(const Version& version);

    std::unordered_map<Key, Version, KeyHash> m_versions;
    PictureScaler m_scaler;
    std::size_t m_bytes = 0;
    std::size_t m_headroom = kDefaultHeadroom;
    std::size_t m_byteBudget = kDefaultHeadroom;
    std::size_t m_bytesDrawnLately = 0;  // by the versions drawn in the last kFramesDrawnLately frames
    long m_frame = 0;
    long m_pixelsMadeThisFrame = 0;
};

}  // namespace reef

#pragma once
// What changed on the frame since the last one drawn. Each frame's drawing calls are marked, in
// drawing order, by what they draw (their bytes) and the pixels they can touch. A pixel that
// only calls drawn the same, in the same order, touched last frame shows what it showed: only
// the rectangles around the calls that came, went or changed are drawn again. Most of a frame
// of play (the sea, the boat, the HUD) is the same as the last.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <SDL.h>

namespace reef {

class FrameDamage {
public:
    // Starts marking a frame.
    void beginFrame();
    // what: everything that decides the call's pixels; bounds: the pixels it can touch.
    // resampled: its pixels depend on where it is cut off (a picture stretched or turned as it
    // is drawn): it is drawn again whole or not at all, so it never shows a seam.
    void mark(std::string_view what, const SDL_Rect& bounds, bool resampled);
    // The rectangles to draw again, none overlapping another, against the last frame put on
    // screen; the whole frame when that is unknown or most of it changed.
    const std::vector<SDL_Rect>& findChanged(const SDL_Rect& frame);
    // What the last findChanged found.
    const std::vector<SDL_Rect>& changed() const { return m_changed; }
    // The frame marked is now on screen: the next one is compared with it.
    void frameShown();
    // What is on screen is unknown (a new surface, another mapping): draw the next one whole.
    void forget() { m_previousKnown = false; }

private:
    struct Mark {
        std::uint64_t hash;
        std::size_t offset;  // of its bytes in its frame's store
        std::size_t size;
        SDL_Rect bounds;
        bool resampled;
        bool matched;
    };
    struct Frame {
        std::vector<Mark> marks;
        std::vector<char> bytes;
        std::vector<std::pair<std::uint64_t, std::size_t>> byHash;  // (hash, mark index), sorted
        std::string_view bytesOf(const Mark& mark) const { return {bytes.data() + mark.offset, mark.size}; }
    };
    void matchInOrder();
    void addChanged(const SDL_Rect& bounds);
    bool cutsResampledCall();

    Frame m_previous;
    Frame m_current;
    bool m_previousKnown = false;
    std::vector<SDL_Rect> m_changed;
};

}  // namespace reef

#pragma once
// A software frame's drawing calls, kept until the frame ends: then only the rectangles of the
// frame that changed since the last one are drawn (see FrameDamage), each call that reaches
// into one drawn again there, clipped to it.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "FrameDamage.h"
#include "TurnedQuad.h"
#include "reef/Renderer.h"

namespace reef {

// A whole picture that the engine copies onto the frame itself, and from what.
struct PictureCopy {
    enum class Way { Upright, Turned, ShownPart };
    Way way = Way::Upright;
    SDL_Surface* version = nullptr;  // Upright, Turned: the pre-scaled version
    SDL_Rect target{0, 0, 0, 0};     // Upright: where the version goes; ShownPart: what shows
    SDL_Rect whole{0, 0, 0, 0};      // ShownPart: where the whole picture would be
    TurnedQuad turned;               // Turned
};

struct RecordedCall {
    std::uint32_t texture = 0;  // handle; 0 = untextured
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};  // in pixels, as asked (the viewport is applied when drawn)
    bool copied = false;        // drawn as copy, not as triangles
    PictureCopy copy;
    SDL_Rect bounds{0, 0, 0, 0};  // the pixels it can touch
};

struct RecordedFrame {
    std::vector<RecordedCall> calls;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // Destroyed once the frame is drawn: a call of this frame may still draw them.
    std::vector<std::uint32_t> doomedTextures;
    FrameDamage damage;
    std::string markBytes;  // reused for each call's mark

    void clear() {
        calls.clear();
        vertices.clear();
        indices.clear();
    }
};

}  // namespace reef

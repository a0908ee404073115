#pragma once
// A whole picture on a turned rectangle (a spinning fish, a tilted harpoon), copied onto a
// 32-bit frame from a version already at the size it is shown. SDL's software renderer
// fills such a quad as two generic triangles, about 13 ns a pixel; this steps through the
// picture along each row of the frame instead, taking the nearest pixel as SDL does.
#include <cstdint>

#include <SDL.h>

#include "reef/Renderer.h"

namespace reef {

struct TurnedQuad {
    Vec2 origin;  // where the picture's top left corner lands, in pixels (y down)
    Vec2 across;  // from there to its top right corner
    Vec2 down;    // from there to its bottom left corner
    int width = 0;   // the picture's shown size, whole pixels: the version to copy from
    int height = 0;
};

// pixel holds the four vertices' positions in pixels (y down). False for anything else than a
// whole picture on a parallelogram drawn as two triangles (0 1 2, 0 2 3) of one colour.
bool findTurnedQuad(const Vec2 (&pixel)[4], const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                    int indexCount, TurnedQuad& quad);

// Whether copyTurned can copy between these formats: 32-bit pixels with red, green and blue
// in the same bytes, the picture's alpha (if any) in the fourth.
bool canCopyTurned(Uint32 pictureFormat, Uint32 targetFormat);

// Blends picture (quad.width x quad.height) onto target inside clip, each pixel times colour.
void copyTurned(const SDL_Surface* picture, const TurnedQuad& quad, SDL_Surface* target, const SDL_Rect& clip,
                const Color4B& colour);

}  // namespace reef

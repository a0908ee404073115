#pragma once
// Recognises what sprites and labels draw: a whole picture on an upright rectangle of one
// colour, as two triangles of four corners (0 1 2, 0 2 3). SDL's software renderer copies such
// a quad as a rectangle; the pre-scaled pictures are made for them.
#include <cstdint>

#include "reef/Renderer.h"

namespace reef {

struct UprightQuad {
    int left = 0;  // on whole pixels
    int top = 0;
    int width = 0;
    int height = 0;
    bool mirrorX = false;  // the picture's left edge is on the right
    bool mirrorY = false;
};

// pixel holds the four vertices' positions in pixels (y down). False for anything else: other
// triangles, a part of a picture, a turned rectangle, corners of different colours.
bool findUprightQuad(const Vec2 (&pixel)[4], const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                     int indexCount, UprightQuad& quad);

}  // namespace reef

#include "UprightQuad.h"

#include <algorithm>
#include <cmath>

namespace reef {

namespace {
bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
}  // namespace

bool findUprightQuad(const Vec2 (&pixel)[4], const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                     int indexCount, UprightQuad& quad) {
    static const std::uint16_t fan[6] = {0, 1, 2, 0, 2, 3};
    if (vertexCount != 4 || indexCount != 6 || !std::equal(indices, indices + 6, fan)) return false;
    const float left = std::min({pixel[0].x, pixel[1].x, pixel[2].x, pixel[3].x});
    const float right = std::max({pixel[0].x, pixel[1].x, pixel[2].x, pixel[3].x});
    const float top = std::min({pixel[0].y, pixel[1].y, pixel[2].y, pixel[3].y});
    const float bottom = std::max({pixel[0].y, pixel[1].y, pixel[2].y, pixel[3].y});
    // The first corner tells which way the picture runs; every corner must then carry the
    // texture corner that belongs there.
    quad.mirrorX = near(pixel[0].x, left) == (vertices[0].u == 1);
    quad.mirrorY = near(pixel[0].y, top) == (vertices[0].v == 1);
    int leftCorners = 0;
    int topCorners = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = vertices[i];
        const bool onLeft = near(pixel[i].x, left);
        const bool onTop = near(pixel[i].y, top);
        if (!onLeft && !near(pixel[i].x, right)) return false;
        if (!onTop && !near(pixel[i].y, bottom)) return false;
        if (v.u != float(onLeft == quad.mirrorX) || v.v != float(onTop == quad.mirrorY)) return false;
        if (!(v.color == vertices[0].color)) return false;
        leftCorners += onLeft;
        topCorners += onTop;
    }
    if (leftCorners != 2 || topCorners != 2) return false;
    // The size is rounded on its own, not as the difference of rounded edges: a picture that
    // moves keeps one size (and one pre-scaled version), not four by a pixel more or less.
    quad.left = int(std::lround(left));
    quad.top = int(std::lround(top));
    quad.width = int(std::lround(right - left));
    quad.height = int(std::lround(bottom - top));
    return quad.width > 0 && quad.height > 0;
}

}  // namespace reef

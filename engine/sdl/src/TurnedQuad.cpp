/*
 * Draws a whole picture, turned, mirrored or skewed, straight into the pixels of an SDL surface.
 * findTurnedQuad recognises two triangles that form such a parallelogram and reduces them to an
 * origin and two edge vectors, and canCopyTurned tells whether both pixel layouts suit. copyTurned
 * repeats neither test, so both must have passed first. It inverts the edge vectors to map frame
 * positions back to picture pixels, narrows each row to the columns the picture covers, and blends
 * the nearest picture pixel into each of them.
 */
#include "TurnedQuad.h"

#include <algorithm>
#include <cmath>

namespace reef {

namespace {

constexpr std::uint32_t kAlpha = 0xff000000u;

// x * y / 255, rounded, for bytes.
inline std::uint32_t scaleByte(std::uint32_t x, std::uint32_t y) {
    // Adding the product's own high byte stands in for the division by 255: 255 * 255 gives 65153,
    // then 65407 >> 8 is 255, so full times full stays full.
    const std::uint32_t product = x * y + 128;
    return (product + (product >> 8)) >> 8;
}

inline std::uint32_t modulate(std::uint32_t pixel, const Color4B& colour) {
    return scaleByte(pixel >> 24, colour.a) << 24 | scaleByte((pixel >> 16) & 0xff, colour.r) << 16 |
           scaleByte((pixel >> 8) & 0xff, colour.g) << 8 | scaleByte(pixel & 0xff, colour.b);
}

// Straight-alpha source over an opaque frame pixel, two channels at a time.
inline std::uint32_t blend(std::uint32_t source, std::uint32_t frame) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0) return frame;
    if (alpha == 255) return source | kAlpha;
    const std::uint32_t rest = 255 - alpha;
    // Red and blue lie 16 bits apart, so one multiplication serves both. alpha and rest add up to
    // 255, so a channel peaks at 255 * 255 + 128 = 65153 and cannot carry into its neighbour.
    std::uint32_t redBlue = (source & 0xff00ff) * alpha + (frame & 0xff00ff) * rest + 0x800080;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    std::uint32_t green = (source & 0xff00) * alpha + (frame & 0xff00) * rest + 0x8000;
    green = ((green + ((green >> 8) & 0xff00)) >> 8) & 0xff00;
    return kAlpha | redBlue | green;
}

// Narrows the columns [first, last] to those where 0 <= start + step * x < limit.
void narrow(float start, float step, float limit, int& first, int& last) {
    if (step == 0) {
        // u or v is constant along the row, so the row is wholly in or wholly out; last below
        // first means empty.
        if (start < 0 || start >= limit) last = first - 1;
        return;
    }
    float from = -start / step;
    float to = (limit - start) / step;
    if (step < 0) std::swap(from, to);
    // With start -1.5, step 0.5 and limit 4, from is 3 and to is 11: columns 3 to 10 stay, reading
    // 0 to 3.5.
    first = std::max(first, int(std::ceil(from)));
    last = std::min(last, int(std::ceil(to)) - 1);
}

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

struct Picture {
    const std::uint8_t* pixels;
    int pitch;
    int width;
    int height;
    std::uint32_t opaqueBits;  // alpha for a picture without an alpha channel
    std::uint32_t at(float u, float v) const {
        // Rounding can put a sample just outside the picture at the end of a span; the clamp keeps
        // the read inside its pixels.
        const int x = std::min(std::max(int(u), 0), width - 1);
        const int y = std::min(std::max(int(v), 0), height - 1);
        return reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(y) * std::size_t(pitch))[x] | opaqueBits;
    }
};

template <bool Modulated>
void copyRow(const Picture& picture, float u, float v, float uStep, float vStep, std::uint32_t* out, int count,
             const Color4B& colour) {
    for (int i = 0; i < count; ++i) {
        // Multiplied out from the start of the span, not summed, so that rounding errors do not
        // pile up along a wide row.
        std::uint32_t pixel = picture.at(u + uStep * float(i), v + vStep * float(i));
        if (Modulated) pixel = modulate(pixel, colour);
        out[i] = blend(pixel, out[i]);
    }
}

}  // namespace

bool findTurnedQuad(const Vec2 (&pixel)[4], const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                    int indexCount, TurnedQuad& quad) {
    static const std::uint16_t fan[6] = {0, 1, 2, 0, 2, 3};
    if (vertexCount != 4 || indexCount != 6 || !std::equal(indices, indices + 6, fan)) return false;
    // Vertices going round the edge, (0,0), (1,0), (1,1), (0,1), fill this as {0, 1, 3, 2} and
    // pass the diagonal test below; going row by row they give {0, 1, 2, 3} and fail it.
    int corner[4] = {-1, -1, -1, -1};  // the vertex at texture corner (0,0), (1,0), (0,1), (1,1)
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = vertices[i];
        if ((v.u != 0 && v.u != 1) || (v.v != 0 && v.v != 1) || !(v.color == vertices[0].color)) return false;
        int& which = corner[int(v.u) + 2 * int(v.v)];
        if (which >= 0) return false;
        which = i;
    }
    // The two triangles share the diagonal 0-2: it must join opposite corners of the picture.
    if (std::abs(corner[0] - corner[3]) != 2) return false;
    quad.origin = pixel[corner[0]];
    quad.across = pixel[corner[1]] - quad.origin;
    quad.down = pixel[corner[2]] - quad.origin;
    // Two edge vectors can only describe a parallelogram, so the fourth corner must complete one.
    // quad is already written here: its contents count only when the result is true.
    if (!near(pixel[corner[3]], quad.origin + quad.across + quad.down)) return false;
    quad.width = int(std::lround(quad.across.length()));
    quad.height = int(std::lround(quad.down.length()));
    return quad.width > 0 && quad.height > 0;
}

bool canCopyTurned(Uint32 pictureFormat, Uint32 targetFormat) {
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel; only the meaning
    // of the top byte differs.
    auto sameBytes = [](Uint32 format) {
        return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    };
    return sameBytes(pictureFormat) && sameBytes(targetFormat);
}

void copyTurned(const SDL_Surface* picture, const TurnedQuad& quad, SDL_Surface* target, const SDL_Rect& clip,
                const Color4B& colour) {
    // Negative for a mirrored quad, which the divisions below carry through.
    const float det = quad.across.x * quad.down.y - quad.across.y * quad.down.x;
    if (std::fabs(det) < 1e-3f) return;  // edge on: nothing shows
    // The picture pixel (u, v) under a frame position: u, v change by these a frame pixel.
    const float w = float(picture->w), h = float(picture->h);
    // A 40 by 20 picture with across (0, 20) and down (-10, 0) has det 200, uPerY 2 and vPerX -2:
    // a quarter turn at half size.
    const float uPerX = quad.down.y / det * w, uPerY = -quad.down.x / det * w;
    const float vPerX = -quad.across.y / det * h, vPerY = quad.across.x / det * h;
    const Vec2 corners[4] = {quad.origin, quad.origin + quad.across, quad.origin + quad.down,
                             quad.origin + quad.across + quad.down};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    SDL_Rect frame{0, 0, target->w, target->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&frame, &clip, &area)) return;
    // floor and ceil may take in a row too many; narrow leaves such a row empty.
    const int firstRow = std::max(area.y, int(std::floor(top)));
    const int lastRow = std::min(area.y + area.h - 1, int(std::ceil(bottom)));
    const Picture source{static_cast<const std::uint8_t*>(picture->pixels), picture->pitch, picture->w, picture->h,
                         SDL_ISPIXELFORMAT_ALPHA(picture->format->format) ? 0u : kAlpha};
    const bool modulated = !(colour == Color4B(255, 255, 255, 255));
    for (int y = firstRow; y <= lastRow; ++y) {
        // u and v at the middle of column 0 of this row.
        const float dy = float(y) + 0.5f - quad.origin.y;
        const float u0 = (0.5f - quad.origin.x) * uPerX + dy * uPerY;
        const float v0 = (0.5f - quad.origin.x) * vPerX + dy * vPerY;
        // Set afresh for each row, because narrow only shrinks the span it is given.
        int first = std::max(area.x, int(std::floor(left)));
        int last = std::min(area.x + area.w - 1, int(std::ceil(right)));
        narrow(u0, uPerX, w, first, last);
        narrow(v0, vPerX, h, first, last);
        if (last < first) continue;
        // pitch counts bytes, so the row is found on a byte pointer before the cast to pixels.
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     std::size_t(y) * std::size_t(target->pitch)) + first;
        const float u = u0 + uPerX * float(first), v = v0 + vPerX * float(first);
        if (modulated)
            copyRow<true>(source, u, v, uPerX, vPerX, out, last - first + 1, colour);
        else
            copyRow<false>(source, u, v, uPerX, vPerX, out, last - first + 1, colour);
    }
}

}  // namespace reef

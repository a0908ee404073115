/*
 * Turns a content box into four coloured vertices and two triangles for the renderer, with the
 * node's transform already applied to the corners.
 */
#include "TexturedQuad.h"

#include "reef/Node.h"
#include "reef/Renderer.h"

namespace reef {

namespace {
// Scales as if 255 were 1, rounding to nearest: 255 and 128 give 32767 / 255, so 128 again.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return std::uint8_t((unsigned(a) * b + 127) / 255); }
}  // namespace

Color4B TexturedQuad::displayedColor(const DrawContext& context, Color4B tint) {
    return {multiply(context.color.r, tint.r), multiply(context.color.g, tint.g), multiply(context.color.b, tint.b),
            multiply(context.opacity, tint.a)};
}

void TexturedQuad::draw(Renderer& renderer, const DrawContext& context, std::uint32_t texture, Size size,
                        Color4B color, bool flippedX, bool flippedY) {
    // Flipping swaps texture coordinates only; the corners stay where they are.
    const float left = flippedX ? 1.0f : 0.0f;
    const float right = 1.0f - left;
    const float top = flippedY ? 1.0f : 0.0f;
    const float bottom = 1.0f - top;
    const AffineTransform& t = context.transform;
    const Vertex vertices[4] = {
        {t.apply({0, size.height}), left, top, color},
        {t.apply({size.width, size.height}), right, top, color},
        {t.apply({size.width, 0}), right, bottom, color},
        {t.apply({0, 0}), left, bottom, color},
    };
    // Both triangles share the diagonal from the top left to the bottom right corner.
    static const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(texture, vertices, 4, indices, 6);
}

}  // namespace reef

#pragma once
// The one quad that sprites and labels draw: a texture stretched over a node's content box.
#include <cstdint>

#include "reef/Types.h"

namespace reef {

class Renderer;
struct DrawContext;

class TexturedQuad {
public:
    // The colour a node's vertices get: its displayed colour and opacity (the context already
    // holds its own multiplied with what cascaded into it), times tint (a label's glyph colour).
    static Color4B displayedColor(const DrawContext& context, Color4B tint = Color4B());

    // Emits 4 vertices / 6 indices covering (0, 0)-(size) in node space. v = 0 is the picture's top row.
    static void draw(Renderer& renderer, const DrawContext& context, std::uint32_t texture, Size size,
                     Color4B color, bool flippedX = false, bool flippedY = false);
};

}  // namespace reef

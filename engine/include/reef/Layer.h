#pragma once
#include "reef/Node.h"

namespace reef {

// A full-screen container (content size = visible size, position = bottom-left corner).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour; its opacity comes from the colour's alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const DrawContext& context) override;
};

}  // namespace reef

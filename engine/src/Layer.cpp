/*
 * Provides a node that covers the visible area and a variant that fills its rectangle with one
 * colour. LayerColor keeps its colour and opacity in the node's own properties, and draw takes the
 * values to show from the DrawContext. Without an explicit size, it uses the Director's visible
 * size at the time of the call.
 */
#include "reef/Layer.h"

#include "reef/Director.h"
#include "reef/Renderer.h"

namespace reef {

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    fillVisibleArea();
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return create(color, visible.width, visible.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    Size visible = Director::getInstance()->getVisibleSize();
    return initWithColor(Color4B(0, 0, 0, 0), visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Names Layer::init explicitly: a plain init() would reach LayerColor::init, which calls back
    // into this method without end.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Comes after Layer::init, whose fillVisibleArea would otherwise replace the requested size.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const DrawContext& context) {
    static const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    const Size& size = getContentSize();
    const Color4B color(context.color, context.opacity);
    Vertex vertices[4];
    // Corners run round the rectangle from the origin, so the two index triples share the diagonal
    // from corner 0 to corner 2.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = context.transform.apply(corners[i]);
        vertices[i].color = color;
    }
    renderer.drawTriangles(0, vertices, 4, indices, 6);
}

}  // namespace reef

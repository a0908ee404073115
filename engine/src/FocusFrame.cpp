#include "reef/FocusFrame.h"

#include "reef/Layer.h"

namespace reef {

namespace {

constexpr float kGap = 1.0f;      // between the item's picture and the band
constexpr float kBand = 4.0f;     // the bright band
constexpr float kEdge = 2.0f;     // the dark edge on each side of the band
const Color4B kBandColor(255, 214, 10, 255);
const Color4B kEdgeColor(11, 37, 69, 255);

// Four bars drawing the outline of the box, the given thickness inwards from its edge.
void addOutline(Node* frame, const Rect& box, float thickness, const Color4B& color) {
    const float left = box.getMinX(), bottom = box.getMinY(), width = box.size.width, height = box.size.height;
    const Rect bars[] = {
        Rect(left, bottom, width, thickness),
        Rect(left, bottom + height - thickness, width, thickness),
        Rect(left, bottom + thickness, thickness, height - 2 * thickness),
        Rect(left + width - thickness, bottom + thickness, thickness, height - 2 * thickness),
    };
    for (const Rect& bar : bars) {
        LayerColor* piece = LayerColor::create(color, bar.size.width, bar.size.height);
        piece->setPosition(bar.origin);
        frame->addChild(piece);
    }
}

Rect grown(const Size& framed, float by) { return Rect(-by, -by, framed.width + 2 * by, framed.height + 2 * by); }

}  // namespace

FocusFrame* FocusFrame::create(const Size& framed) {
    auto* frame = new FocusFrame();
    if (!frame->init(framed)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool FocusFrame::init(const Size& framed) {
    if (!Node::init()) return false;
    const float outer = kGap + 2 * kEdge + kBand;
    addOutline(this, grown(framed, outer), outer - kGap, kEdgeColor);
    addOutline(this, grown(framed, kGap + kEdge + kBand), kBand, kBandColor);
    return true;
}

}  // namespace reef

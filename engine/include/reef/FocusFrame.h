#pragma once
// The frame a menu draws around the item the keys would press: a bright band with a dark edge
// just outside the item's picture, so the focus reads clearly on light and dark buttons alike
// and never looks like a disabled (paler) button. Added to the item, it follows its place and
// scale.
#include "reef/Node.h"

namespace reef {

class FocusFrame : public Node {
public:
    static constexpr int TAG = 0x7f0c05;  // under the item it frames

    // A frame around a box of that size (the item's content size), from its lower-left corner.
    static FocusFrame* create(const Size& framed);
    bool init(const Size& framed);
};

}  // namespace reef

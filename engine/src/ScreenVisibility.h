#pragma once
#include "reef/Node.h"

namespace reef {

// True when the node and every ancestor are visible: what a player can see, they can press.
inline bool isShownOnScreen(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

}  // namespace reef

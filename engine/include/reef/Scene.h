#pragma once
#include "reef/Node.h"

namespace reef {

// The root of what the director shows. Its content size is the visible size; its position
// names its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace reef

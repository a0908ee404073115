#pragma once
#include "reef/Node.h"

namespace reef {

// The root of what the director shows. Its content size is the visible size; its position
// names its bottom-left corner. It remembers the visible rect it was laid out for, so that
// the director can lay it out again when the window changes.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    // Lays the scene out again when the visible rect is no longer the one it was laid out for.
    void followVisibleRect(const Rect& visible);

private:
    Rect m_laidOutFor;
};

}  // namespace reef

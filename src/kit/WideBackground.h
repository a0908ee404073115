#pragma once
// A screen's full-height picture (the sea behind the menu, the won screen) reaching both sides
// of any window: a window wider than the picture shows mirror images of it on either side,
// meeting it edge to edge, so its top and bottom (the surface, the sand) stay whole.
#include <string>

#include "reef/Node.h"

class WideBackground : public reef::Node {
public:
    // Laid out for a window width wide.
    static WideBackground* create(const std::string& picture, float width);
    bool init(const std::string& picture, float width);
    // The picture and as many mirror images as width needs, centred on the node.
    void coverWidth(float width);

private:
    std::string m_picture;
};

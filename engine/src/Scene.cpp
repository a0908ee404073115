#include "reef/Scene.h"

namespace reef {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    fillVisibleArea();
    return true;
}

}  // namespace reef

#include "reef/Scene.h"

#include "reef/Director.h"

namespace reef {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace reef

/*
 * A root node that fills the visible area and remembers which rectangle it was laid out for,
 * passing real changes down the tree.
 */
#include "reef/Scene.h"

#include "reef/Director.h"

namespace reef {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    fillVisibleArea();
    m_laidOutFor = Director::getInstance()->getVisibleRect();
    return true;
}

void Scene::followVisibleRect(const Rect& visible) {
    if (visible.origin == m_laidOutFor.origin && visible.size == m_laidOutFor.size) return;
    const Rect before = m_laidOutFor;
    // Stored first, so a nested call with the same rectangle returns at once.
    m_laidOutFor = visible;
    onVisibleRectChanged(before, visible);
}

}  // namespace reef

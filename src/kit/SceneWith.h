#pragma once
// The scene() of every screen: a new scene holding the screen's layer. A layer that failed to
// build (nullptr) leaves the scene empty rather than breaking the flow.
#include "reef/Node.h"

namespace reef {
class Scene;
}  // namespace reef

// tag: the layer's tag in its scene, for screens that others find by it.
reef::Scene* sceneWith(reef::Node* layer, int tag = reef::Node::INVALID_TAG);

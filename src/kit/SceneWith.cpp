/*
 * Wraps a layer in a new scene, tagging it first when asked.
 */
#include "kit/SceneWith.h"

#include "reef/Scene.h"

reef::Scene* sceneWith(reef::Node* layer, int tag) {
    reef::Scene* scene = reef::Scene::create();
    if (layer && tag != reef::Node::INVALID_TAG) layer->setTag(tag);
    scene->addChild(layer);
    return scene;
}

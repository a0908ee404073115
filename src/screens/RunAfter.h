#pragma once
// Runs step once, delay seconds from now on the node's clock (only while it is on the running
// scene). The start-up screens poll the platform this way: a step may ask for itself again.
#include <functional>

#include "reef/Actions.h"
#include "reef/Node.h"

inline void runAfter(reef::Node* node, float delay, const std::function<void()>& step) {
    node->runAction(reef::Sequence::create(reef::DelayTime::create(delay), reef::CallFunc::create(step)));
}

/*
 * Puts a plain node on a running scene before each test.
 */
#include "support/RunningNodeFixture.h"

void RunningNodeFixture::SetUp() {
    EngineFixture::SetUp();
    scene = runScene();
    node = reef::Node::create();
    scene->addChild(node);
}

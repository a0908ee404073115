/*
 * Checks the scene tree through what it draws and through its transforms, life cycle and reference
 * counts. The drawing tests build a small tree under the running scene, step one frame and read
 * the draw calls the recorder kept, where each node made one call. The order of those calls is the
 * drawing order, and the colour of a call's first vertex tells which node made it or how it was
 * tinted. The life-cycle tests count live objects instead, and step a frame before removing a node
 * so that the references left from creation are gone by then.
 */
#include <vector>

#include "reef/Director.h"
#include "reef/Layer.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"
#include "RecordingRenderer.h"
#include "support/EngineFixture.h"

using namespace reef;

namespace {

class NodeTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up runs first; the recorder then takes the place of the renderer it
        // installed.
        EngineFixture::SetUp();
        scene = runScene();
        Director::getInstance()->setRenderer(&recorder);
    }
    void TearDown() override {
        // The recorder is a member and dies with the fixture, so the director gets the fixture's
        // own renderer back first, and the base tear-down runs with that one.
        Director::getInstance()->setRenderer(&renderer());
        EngineFixture::TearDown();
    }
    // A small square whose red channel names it in the recording.
    static LayerColor* marked(std::uint8_t id) { return LayerColor::create(Color4B(id, 0, 0, 255), 10, 10); }
    // The ids of the squares drawn last frame, in order.
    std::vector<int> drawnIds() const {
        std::vector<int> ids;
        // Reads one vertex per call, which is enough because a square has the same colour at its
        // four corners.
        for (const auto& call : recorder.draws) ids.push_back(call.vertices[0].color.r);
        return ids;
    }

    RecordingRenderer recorder;
    Scene* scene = nullptr;
};

TEST_F(NodeTest, DrawsNegativeZBeforeParentThenTheRestByZAndArrival) {
    LayerColor* parent = marked(50);
    scene->addChild(parent);
    // The squares are numbered in the order they should appear, not the order they are added. Of
    // the two at z -1, 2 arrives before 3, and of the two at z 0, 4 arrives before 5.
    parent->addChild(marked(4), 0);
    parent->addChild(marked(2), -1);
    parent->addChild(marked(6), 3);
    parent->addChild(marked(1), -5);
    parent->addChild(marked(5), 0);
    parent->addChild(marked(3), -1);
    stepFrames(1);
    EXPECT_EQ(drawnIds(), (std::vector<int>{1, 2, 3, 50, 4, 5, 6}));

    // A z change re-sorts; equal z still keeps the order of arrival.
    parent->getChildren()[0]->setLocalZOrder(10);  // the square 1
    stepFrames(1);
    EXPECT_EQ(drawnIds(), (std::vector<int>{2, 3, 50, 4, 5, 6, 1}));
}

TEST_F(NodeTest, InvisibleNodeHidesItsWholeSubtree) {
    LayerColor* parent = marked(1);
    parent->addChild(marked(2));
    scene->addChild(parent);
    scene->addChild(marked(3));
    parent->setVisible(false);
    stepFrames(1);
    EXPECT_EQ(drawnIds(), (std::vector<int>{3}));
}

// Each node's own colour counts once, whether it draws a plain colour or a picture.
TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenAsked) {
    LayerColor* parent = LayerColor::create(Color4B(255, 128, 255, 128), 10, 10);
    LayerColor* child = LayerColor::create(Color4B(128, 128, 255, 255), 10, 10);
    Image white;
    white.width = white.height = 2;
    white.rgba.assign(16, 255);
    Sprite* picture = Sprite::createWithTexture(Texture::createWithImage(white));
    picture->setColor(Color3B(128, 128, 255));
    parent->addChild(child);
    parent->addChild(picture);
    scene->addChild(parent);
    // Cascading has not been switched on yet, so the parent's green of 128 and opacity of 128 must
    // leave both children alone.
    stepFrames(1);
    ASSERT_EQ(recorder.draws.size(), 3u);
    EXPECT_EQ(recorder.draws[1].vertices[0].color, Color4B(128, 128, 255, 255));
    EXPECT_EQ(recorder.draws[2].vertices[0].color, Color4B(128, 128, 255, 255));

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    stepFrames(1);
    EXPECT_EQ(recorder.draws[0].vertices[0].color, Color4B(255, 128, 255, 128));
    // Each channel is child times parent over 255: green 128 * 128 / 255 gives 64, opacity 255 *
    // 128 / 255 gives 128. Red and blue stay, as the parent has 255 there. The picture is white,
    // so its tint gives the same numbers.
    EXPECT_EQ(recorder.draws[1].vertices[0].color, Color4B(128, 64, 255, 128));
    EXPECT_EQ(recorder.draws[2].vertices[0].color, Color4B(128, 64, 255, 128));
}

TEST_F(NodeTest, LayerColorDrawsTwoUntexturedTrianglesOverItsRectangle) {
    LayerColor* layer = LayerColor::create(Color4B(9, 8, 7, 200), 100, 50);
    layer->setPosition(20, 30);
    scene->addChild(layer);
    stepFrames(1);
    ASSERT_EQ(recorder.draws.size(), 1u);
    const auto& call = recorder.draws[0];
    EXPECT_EQ(call.texture, 0u);
    EXPECT_EQ(call.indices.size(), 6u);
    ASSERT_EQ(call.vertices.size(), 4u);
    EXPECT_EQ(call.vertices[0].position, Vec2(20, 30));
    // The corner opposite vertex 0: 20 + 100 and 30 + 50.
    EXPECT_EQ(call.vertices[2].position, Vec2(120, 80));
    EXPECT_EQ(call.vertices[0].color, Color4B(9, 8, 7, 200));
}

TEST_F(NodeTest, TransformsPlaceTheAnchorOnThePositionAndTurnClockwise) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    parent->addChild(child);
    scene->addChild(parent);

    EXPECT_EQ(child->convertToWorldSpace({20, 10}), Vec2(120, 100));  // the anchor: parent + 2 * (10, 0)
    Rect box = child->getBoundingBox();
    // The box is in the parent's space, so the parent's scale of 2 does not show: the position
    // (10, 0) less half the size (20, 10) gives (-10, -10).
    EXPECT_EQ(box.origin, Vec2(-10, -10));
    EXPECT_EQ(box.size, Size(40, 20));

    child->setRotation(90.0f);  // clockwise: the right-hand edge points down
    Vec2 rightMiddle = child->convertToWorldSpace({40, 10});
    EXPECT_NEAR(rightMiddle.x, 120.0f, 1e-3f);
    // The right-hand middle lies 20 units from the anchor, 40 after the parent's scale. Turned
    // clockwise it points down from (120, 100), which gives y 60.
    EXPECT_NEAR(rightMiddle.y, 60.0f, 1e-3f);
    Vec2 back = child->convertToNodeSpace(rightMiddle);
    EXPECT_NEAR(back.x, 40.0f, 1e-3f);
    EXPECT_NEAR(back.y, 10.0f, 1e-3f);

    // Layers name their bottom-left corner with the position, whatever the anchor.
    LayerColor* layer = marked(1);
    layer->setPosition(5, 6);
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(5, 6));
}

TEST_F(NodeTest, ChildrenEnterAndLeaveWithTheirParentAndAreReleased) {
    expectNoLeaks();
    // Static because a local class cannot use the function's ordinary local variables. They are
    // reset by hand, since statics keep their values when the test is repeated in one process.
    static int enters, exits;
    enters = exits = 0;
    struct Probe : Node {
        void onEnter() override { Node::onEnter(); ++enters; }
        void onExit() override { Node::onExit(); ++exits; }
    };
    // Taken before branch, leaf and other exist, so the count must come back to this number once
    // all three are gone.
    long before = Ref::liveCount();
    Node* branch = Node::create();
    auto* leaf = makeAutoreleased<Probe>();
    branch->addChild(leaf, 0, 42);
    // The branch is not in the running scene yet, so its child must not run either; adding the
    // branch then enters the whole subtree.
    EXPECT_FALSE(leaf->isRunning());
    scene->addChild(branch);
    EXPECT_TRUE(leaf->isRunning());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(findByTag<Probe>(42), leaf);
    EXPECT_EQ(leaf->getScene(), scene);

    Node* other = Node::create();
    other->addChild(leaf);  // a node has one parent at a time: refused
    EXPECT_EQ(leaf->getParent(), branch);

    // Lets go of the references from creation. Nothing holds other, so it goes here; the branch is
    // now held by the scene and the leaf by the branch.
    stepFrames(1);
    scene->removeChild(branch);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Ref::liveCount(), before) << "a removed subtree stayed alive";
}

// Game code in onExit may take the node away itself; the removal that called it must not
// touch the node after that.
TEST_F(NodeTest, ANodeMayLeaveItsParentFromItsOwnOnExit) {
    expectNoLeaks();
    struct LeavesOnExit : Node {
        void onExit() override {
            Node::onExit();
            // The node is already being removed when this runs, so the removal is entered a second
            // time from within itself.
            removeFromParent();
        }
    };
    scene->addChild(makeAutoreleased<LeavesOnExit>(), 0, 7);
    stepFrames(1);  // the scene holds the last reference
    scene->removeChildByTag(7);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RemoveAllChildrenAndByTag) {
    Node* parent = Node::create();
    scene->addChild(parent);
    for (int tag = 1; tag <= 3; ++tag) parent->addChild(Node::create(), 0, tag);
    parent->removeChildByTag(2);
    EXPECT_EQ(parent->getChildByTag(2), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace

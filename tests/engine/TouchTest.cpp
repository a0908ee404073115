// Touch and key dispatch: who hears a touch, in which order, and that callbacks may tear
// down the very nodes they belong to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Node.h"
#include "reef/Scene.h"
#include "support/EngineFixture.h"

using namespace reef;

namespace {

// Drives the event dispatcher with simulated touches and directly dispatched keys, and judges it
// by strings that the callbacks append. The touch tests hang nodes on the scene started in SetUp,
// tie listeners to them and send down, move and up in that order, so that one comparison of the
// log shows both who was called and in which order. The teardown suite adds a parameter to the
// same fixture and counts calls instead. The callbacks capture the fixture or a test's locals, so
// no touch or key may reach them once those are gone.
class TouchTest : public EngineFixture {
protected:
    void SetUp() override {
        scene = runScene();
    }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    // A node on the scene whose touch listener logs "<name>:began/moved/ended" and claims
    // every touch.
    Node* addLoggingNode(Node* parent, const std::string& name, int z, bool swallow) {
        Node* node = Node::create();
        parent->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name is captured by value, because the parameter is only a reference and the
        // listener outlives this call. Returning true is what entitles the listener to the moved
        // and ended calls that follow.
        listener->onTouchBegan = [this, name](Touch*, Event*) { log.push_back(name + ":began"); return true; };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TouchTest, FrontListenerHearsFirstAndSwallowingHidesTheTouchFromThoseBehind) {
    Node* back = addLoggingNode(scene, "back", 0, false);
    // A negative z puts a child behind its own parent, so here the parent has to hear first.
    addLoggingNode(back, "child-behind-parent", -1, false);
    addLoggingNode(scene, "front", 1, true);

    touchDown(100, 100);
    touchMove(120, 100);
    touchUp(120, 100);
    EXPECT_EQ(log, (Log{"front:began", "front:moved", "front:ended"}));

    log.clear();
    // "front" was added last and has the highest z, so it is the last child by either order.
    scene->getChildren().back()->removeFromParent();  // without the swallower all hear, front to back
    touchDown(100, 100);
    touchUp(100, 100);
    EXPECT_EQ(log, (Log{"back:began", "child-behind-parent:began", "back:ended", "child-behind-parent:ended"}));
}

TEST_F(TouchTest, OnlyEnabledListenersOfRunningNodesHearAndOnlyClaimersGetTheRest) {
    Node* offScene = Node::create();
    // The parent is never added to the scene, so this node does not run, and its callbacks would
    // show up in the log if they were called.
    addLoggingNode(offScene, "off-scene", 0, false);
    addLoggingNode(scene, "claimer", 0, false);
    auto* shy = EventListenerTouchOneByOne::create();
    // Declining with false still logs the began, but the "shy:ended" below must then never appear.
    shy->onTouchBegan = [this](Touch*, Event*) { log.push_back("shy:began"); return false; };
    shy->onTouchEnded = [this](Touch*, Event*) { log.push_back("shy:ended"); };
    dispatcher().addEventListenerWithSceneGraphPriority(shy, scene);

    auto* disabledListener = EventListenerTouchOneByOne::create();
    disabledListener->setEnabled(false);
    disabledListener->onTouchBegan = [this](Touch*, Event*) { log.push_back("disabled-listener"); return true; };
    dispatcher().addEventListenerWithSceneGraphPriority(disabledListener, scene);

    touchDown(10, 10);
    touchUp(10, 10);
    // "claimer" is a child of the scene, to which "shy" is tied, so it is in front and hears
    // first. It does not swallow, so "shy" gets its began as well.
    EXPECT_EQ(log, (Log{"claimer:began", "shy:began", "claimer:ended"}));
}

TEST_F(TouchTest, TouchLocationsAreInDesignCoordinates) {
    Node* node = Node::create();
    scene->addChild(node);
    Vec2 began, moved, start;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) { began = touch->getLocation(); return true; };
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        moved = touch->getDelta();
        start = touch->getStartLocation();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);

    touchDown(200, 100);
    touchMove(230, 90);
    EXPECT_EQ(began, Vec2(200, 100));
    // The delta is the step from the last position: 230 - 200 = 30 and 90 - 100 = -10. The start
    // location stays where the touch went down.
    EXPECT_EQ(moved, Vec2(30, -10));
    EXPECT_EQ(start, Vec2(200, 100));
    // Ends the claimed touch while the locals that the callbacks write to still exist.
    touchUp(230, 90);
}

// Each callback tears something down in the middle of a dispatch; the ASan build checks
// that nothing is used after it is freed.
enum class Teardown { OwnNode, Parent, Scene, AllListeners };

// The pair holds what to tear down and when: true for in onTouchBegan, false for in onTouchEnded.
class TouchTeardownTest : public TouchTest, public ::testing::WithParamInterface<std::pair<Teardown, bool>> {};

TEST_P(TouchTeardownTest, CallbackMayDestroyWhatItBelongsTo) {
    auto [teardown, duringBegan] = GetParam();
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* node = Node::create();
    parent->addChild(node);
    // A second listener further back, so that the dispatch still has somewhere to go after the
    // teardown.
    addLoggingNode(scene, "behind", -1, false);

    int tearDowns = 0;
    // Both callbacks hold a copy of this lambda, so the count is captured by reference to be
    // shared. The node pointers are good for one run only, as the first may free them. The
    // init-capture of teardown is needed because C++17 does not let a lambda capture a structured
    // binding by name.
    auto tearDown = [this, teardown = teardown, node, parent, &tearDowns]() {
        ++tearDowns;
        switch (teardown) {
            case Teardown::OwnNode: node->removeFromParent(); break;
            case Teardown::Parent: parent->removeFromParent(); break;
            case Teardown::Scene: Director::getInstance()->replaceScene(Scene::create()); break;
            case Teardown::AllListeners: dispatcher().removeAllEventListeners(); break;
        }
    };
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [tearDown, duringBegan = duringBegan](Touch*, Event*) {
        // The touch is claimed even when the node has just been removed, so the move and up that
        // follow meet a claim whose owner may be gone.
        if (duringBegan) tearDown();
        return true;
    };
    listener->onTouchEnded = [tearDown, duringBegan = duringBegan](Touch*, Event*) {
        if (!duringBegan) tearDown();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);

    touchDown(50, 50);
    touchMove(60, 50);
    touchUp(60, 50);
    stepFrames(2);  // the pool drains and a replaced scene goes away
    // Exactly one: zero would mean that the chosen callback was never reached.
    EXPECT_EQ(tearDowns, 1);
    // What was torn down hears no more touches (nor is the memory it was in read).
    touchDown(50, 50);
    touchUp(50, 50);
    EXPECT_EQ(tearDowns, 1);
}

// Four targets, each in both callbacks, make eight cases.
INSTANTIATE_TEST_SUITE_P(All, TouchTeardownTest,
                         ::testing::Values(std::pair{Teardown::OwnNode, true}, std::pair{Teardown::OwnNode, false},
                                           std::pair{Teardown::Parent, true}, std::pair{Teardown::Parent, false},
                                           std::pair{Teardown::Scene, true}, std::pair{Teardown::Scene, false},
                                           std::pair{Teardown::AllListeners, true},
                                           std::pair{Teardown::AllListeners, false}));

TEST_F(TouchTest, DestroyedNodeTakesItsListenersAlong) {
    // Counted before the node and its listener exist, so an equal count later means that neither
    // is still held anywhere.
    long before = Ref::liveCount();
    Node* node = addLoggingNode(scene, "gone", 0, false);
    node->removeFromParent();
    // Removal only drops the parent's hold; the frame lets the autorelease pool drop its own.
    stepFrames(1);
    EXPECT_EQ(Ref::liveCount(), before);  // node and listener both freed
    touchDown(5, 5);
    touchUp(5, 5);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, KeysReachEveryEnabledKeyboardListenerOfRunningNodes) {
    std::vector<std::string> heard;
    auto addKeyListener = [&](Node* node, const std::string& name, bool enabled) {
        auto* listener = EventListenerKeyboard::create();
        listener->setEnabled(enabled);
        // Key callbacks return nothing, so a listener cannot claim a key and keep it from those
        // behind.
        listener->onKeyPressed = [&heard, name](KeyCode key, Event*) {
            heard.push_back(name + ":" + std::to_string(static_cast<int>(key)));
        };
        listener->onKeyReleased = [&heard, name](KeyCode, Event*) { heard.push_back(name + ":up"); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    };
    Node* behind = Node::create();
    scene->addChild(behind, 0);
    Node* front = Node::create();
    scene->addChild(front, 5);
    addKeyListener(behind, "behind", true);
    addKeyListener(front, "front", true);
    addKeyListener(scene, "disabled", false);
    // This node has no parent, so it never runs and its listener must stay silent.
    addKeyListener(Node::create(), "off-scene", true);

    dispatcher().dispatchKeyPressed(KeyCode::KEY_BACK);
    dispatcher().dispatchKeyReleased(KeyCode::KEY_BACK);
    // The z of 5 puts "front" ahead of "behind" for both events, and 6 is the numeric value of
    // KEY_BACK.
    EXPECT_EQ(heard, (Log{"front:6", "behind:6", "front:up", "behind:up"}));
}

}  // namespace

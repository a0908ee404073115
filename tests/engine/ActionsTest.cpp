/*
 * Runs actions on a node in a live scene and checks the frame on which they end, the state they
 * leave and what happens when they are stopped or lose their node. Time is counted in frames of a
 * sixtieth of a second, advanced through stepFrames, so durations turn into exact frame counts.
 * The first test works through a table of action kinds; the others each take one behaviour, such
 * as callbacks, repetition, tags, pausing and removal. The node and scene come from the fixture.
 */
#include <functional>
#include <string>

#include "reef/Actions.h"
#include "reef/Director.h"
#include "reef/Layer.h"
#include "support/RunningNodeFixture.h"

using namespace reef;

namespace {

class ActionsTest : public RunningNodeFixture {};

struct TimedCase {
    std::string name;
    // A factory rather than an action, so that each one is created only when its case is about to
    // run.
    std::function<Action*()> make;
    int frames;  // at 60 frames per second
    std::function<bool(const Node*)> atEnd;
};

// Every kind ends on the frame its duration is reached, with the exact end value, and not
// a frame earlier.
TEST_F(ActionsTest, EachActionReachesItsEndValueExactlyAtItsDuration) {
    // Relative actions start from the state set in the loop below: MoveBy goes from (10, 20) by
    // (30, 40) to (40, 60), and Repeat adds 1 five times to x = 10. Floats are compared with ==,
    // so the last step has to land on the exact end value.
    const TimedCase cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.2f, {123.4f, -56.7f}); }, 12,
         [](const Node* n) { return n->getPosition() == Vec2(123.4f, -56.7f); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, {30, 40}); }, 30,
         [](const Node* n) { return n->getPosition() == Vec2(40, 60); }},
        {"ScaleTo", [] { return ScaleTo::create(0.25f, 1.7f); }, 15,
         [](const Node* n) { return n->getScaleX() == 1.7f && n->getScaleY() == 1.7f; }},
        {"RotateTo", [] { return RotateTo::create(1.0f, 270.0f); }, 60,
         [](const Node* n) { return n->getRotation() == 270.0f; }},
        {"RotateBy", [] { return RotateBy::create(0.1f, -45.0f); }, 6,
         [](const Node* n) { return n->getRotation() == -45.0f; }},
        {"FadeOut", [] { return FadeOut::create(0.3f); }, 18, [](const Node* n) { return n->getOpacity() == 0; }},
        {"TintTo", [] { return TintTo::create(0.2f, Color3B(10, 20, 30)); }, 12,
         [](const Node* n) { return n->getColor() == Color3B(10, 20, 30); }},
        {"Sequence of moves",
         [] { return Sequence::create(MoveTo::create(0.1f, {100, 0}), MoveBy::create(0.1f, {0, 50})); }, 12,
         [](const Node* n) { return n->getPosition() == Vec2(100, 50); }},
        {"Spawn ends with its longest part",
         [] { return Spawn::create(MoveTo::create(0.5f, {0, 0}), ScaleTo::create(1.0f, 2.0f)); }, 60,
         [](const Node* n) { return n->getScale() == 2.0f && n->getPosition() == Vec2(0, 0); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, {1, 0}), 5); }, 30,
         [](const Node* n) { return n->getPositionX() == 15.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one node, so whatever the previous one changed is put back first.
        node->stopAllActions();
        node->setPosition(10, 20);
        node->setScale(1.0f);
        node->setRotation(0);
        node->setOpacity(255);
        node->setColor(Color3B::WHITE);
        node->runAction(c.make());
        // Stops one frame short, where the action must still be running and its end state not yet
        // reached; the single step after it must bring both.
        stepFrames(c.frames - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "finished a frame early";
        EXPECT_FALSE(c.atEnd(node));
        stepFrames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(c.atEnd(node));
    }
}

TEST_F(ActionsTest, SequenceCallsItsFunctionOnceAfterTheMove) {
    int calls = 0;
    Vec2 seenAt;
    node->runAction(Sequence::create(MoveTo::create(0.2f, {50, 50}), CallFunc::create([&] {
                                         ++calls;
                                         seenAt = node->getPosition();
                                     })));
    // The move takes 12 frames, so after 11 the function must not have been called.
    stepFrames(11);
    EXPECT_EQ(calls, 0);
    // Far more frames than needed, so that a second call would show up.
    stepFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenAt, Vec2(50, 50));
}

TEST_F(ActionsTest, RepeatForeverNeverEndsAndKeepsItsRhythm) {
    int ticks = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++ticks; }))));
    stepFrames(600);  // 10 s
    // Twenty delays of 30 frames fill the 600 exactly. A single extra frame in each round would
    // leave only 19.
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, TaggedActionStopsByTagAndLeavesTheOthers) {
    Action* spin = RepeatForever::create(RotateBy::create(1.0f, 360.0f));
    spin->setTag(7);
    node->runAction(spin);
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    stepFrames(30);
    EXPECT_EQ(node->getActionByTag(7), spin);

    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    float rotation = node->getRotation();
    stepFrames(30);
    // The rotation stays where the stop left it, while the untagged move completes its 60 frames.
    EXPECT_EQ(node->getRotation(), rotation);
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(ActionsTest, BlinkRestoresVisibilityWhenDoneOrStopped) {
    node->runAction(Blink::create(1.0f, 4));
    // Four blinks in a second take 15 frames each; five frames into the first, the node is hidden.
    stepFrames(5);
    EXPECT_FALSE(node->isVisible());
    // Frame 55 falls ten frames into the fourth blink, where the node is shown again.
    stepFrames(50);
    EXPECT_TRUE(node->isVisible());

    node->runAction(Blink::create(1.0f, 4));
    stepFrames(10);
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, ActionsPauseOffTheSceneAndStopOnCleanup) {
    // Keeps the node alive while it has no parent; the release at the end gives this reference
    // back.
    node->retain();
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    stepFrames(30);
    // Without cleanup the action stays attached but paused, so only 30 of the 60 frames stepped
    // count and x stops at half of 60.
    node->removeFromParentAndCleanup(false);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f) << "moved while off the scene";

    // Back in the scene, the same action resumes from the middle and needs just its remaining 30
    // frames.
    scene->addChild(node);
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), 60.0f);  // the end value is exact

    node->runAction(MoveBy::create(1.0f, {60, 0}));
    // This form of removal cleans up, so the action is dropped instead of paused.
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST_F(ActionsTest, FunctionMayRemoveItsOwnNodeOrItsParent) {
    expectNoLeaks();
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* child = LayerColor::create(Color4B(1, 2, 3, 255), 10, 10);
    parent->addChild(child);

    int after = 0;
    // The function takes away the node whose sequence is running it. The sequence has to survive
    // that call, yet must not go on to the second function.
    child->runAction(Sequence::create(CallFunc::create([child] { child->removeFromParent(); }),
                                      CallFunc::create([&after] { ++after; })));
    // Removal comes after 6 frames, within the 10 stepped, and the move behind it has no node left
    // to act on.
    parent->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), MoveBy::create(1, {1, 1})));
    stepFrames(10);
    EXPECT_EQ(after, 0) << "the sequence went on after its node was taken away";
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // node from SetUp
}

}  // namespace

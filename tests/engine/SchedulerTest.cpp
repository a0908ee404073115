/*
 * Steps the engine by hand and counts which timers and updates have run, so time here is frame
 * time and not the clock. Callbacks go in through a node or straight to the scheduler, and they
 * run when stepFrames advances the frames. They write to the test's local variables, so they must
 * not outlive them.
 */
#include <string>
#include <vector>

#include "reef/Director.h"
#include "reef/Scheduler.h"
#include "support/RunningNodeFixture.h"

using namespace reef;

namespace {

class SchedulerTest : public RunningNodeFixture {};

struct IntervalCase {
    float dt;
    int frames;
    int expectedCalls;
};

// Calls follow the frame time added up, whatever the frame rate; a frame that spans
// several periods catches up.
TEST_F(SchedulerTest, OneSecondTimerFiresOncePerSecondOfFrameTime) {
    // The pair of 59 and 60 frames pins the edge of the first second. Three frames of 0.7 add up
    // to 2.1 and give 2 calls; one frame of 3.0 gives all 3 at once.
    const IntervalCase cases[] = {
        {1.0f / 60, 59, 0}, {1.0f / 60, 60, 1}, {1.0f / 60, 600, 10}, {1.0f / 30, 90, 3},
        {0.25f, 7, 1},      {0.25f, 8, 2},      {0.7f, 3, 2},         {3.0f, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " x " << c.frames);
        int calls = 0;
        node->schedule([&](float) { ++calls; }, 1.0f, "tick");
        stepFrames(c.frames, c.dt);
        EXPECT_EQ(calls, c.expectedCalls);
        // The next case uses the same key, and this callback refers to a counter that ends with
        // the pass.
        node->unschedule("tick");
    }
}

TEST_F(SchedulerTest, DelayedCallbackFiresOnceAfterItsDelay) {
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, 0.5f, "later");
    // A default step is a sixtieth of a second, so 29 frames stay just under 0.5 and the 30th
    // reaches it.
    stepFrames(29);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(node->isScheduled("later"));
    stepFrames(1);
    EXPECT_EQ(calls, 1);
    stepFrames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isScheduled("later"));
}

TEST_F(SchedulerTest, RunsUpdatesByPriorityThenTimersInRegistrationOrder) {
    std::vector<std::string> order;
    Scheduler& scheduler = *Director::getInstance()->getScheduler();
    int a = 0, b = 0, c = 0;
    // Registered first yet expected after the updates: a timer waits for all priorities. The two
    // updates at 5 keep their order of registration.
    scheduler.schedule([&](float) { order.push_back("timer a"); }, &a, 0.0f, false, "t");
    scheduler.scheduleUpdate(&a, 5, [&](float) { order.push_back("update 5"); }, false);
    scheduler.scheduleUpdate(&b, -1, [&](float) { order.push_back("update -1"); }, false);
    scheduler.scheduleUpdate(&c, 5, [&](float) { order.push_back("update 5 later"); }, false);
    scheduler.schedule([&](float) { order.push_back("timer b"); }, &b, 0.0f, false, "t");
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"update -1", "update 5", "update 5 later", "timer a", "timer b"}));
    // The targets and the list are locals, so nothing may stay registered once the test returns.
    scheduler.unscheduleAll();
}

TEST_F(SchedulerTest, CallbacksMayScheduleAndUnscheduleDuringAPass) {
    int first = 0, second = 0, added = 0;
    node->schedule([&](float) {
        ++first;
        node->unschedule("second");
        // The second frame runs this again under the same key, and "added" must still fire only
        // once in it.
        node->schedule([&](float) { ++added; }, 0.0f, "added");
    }, 0.0f, "first");
    node->schedule([&](float) { ++second; }, 0.0f, "second");
    stepFrames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "an unscheduled timer fired in the same pass";
    EXPECT_EQ(added, 0) << "a timer added during a pass starts with the next frame";
    stepFrames(1);
    EXPECT_EQ(added, 1);
}

TEST_F(SchedulerTest, TimersWaitOffTheSceneAndNeverFireOnADestroyedNode) {
    int calls = 0;
    RefPtr<Node> loose = Node::create();
    loose->schedule([&](float) { ++calls; }, 0.0f, "tick");
    stepFrames(3);
    EXPECT_EQ(calls, 0) << "a node that never joined the scene ran its timer";
    scene->addChild(loose.get());
    stepFrames(3);
    EXPECT_EQ(calls, 3);

    Node* raw = loose.get();
    loose.reset();  // the scene holds the last reference
    // No cleanup is asked for, so the timer has to go with the node itself. Afterwards raw serves
    // only as a key to look up.
    raw->removeFromParentAndCleanup(false);
    stepFrames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("tick", raw));
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameWhileRunningWithScaledTime) {
    struct Counter : Node {
        float total = 0;
        void update(float dt) override { total += dt; }
    };
    auto* counter = makeAutoreleased<Counter>();
    scene->addChild(counter);
    counter->scheduleUpdate();
    Director::getInstance()->getScheduler()->setTimeScale(0.5f);
    stepFrames(60);
    // 60 frames of 1/60 at half speed add up to 0.5.
    EXPECT_NEAR(counter->total, 0.5f, 1e-4f);
    counter->unscheduleUpdate();
    stepFrames(60);
    EXPECT_NEAR(counter->total, 0.5f, 1e-4f);
}

}  // namespace

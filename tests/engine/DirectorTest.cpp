/*
 * Runs scenes through the Director frame by frame and checks what is drawn, how the window maps to
 * design units, and that replaced scenes and removed nodes are freed. Two helper types keep counts
 * in globals, next to the engine's own Ref::liveCount(). The live-count checks on scenes note the
 * count, run the scenes, reset the director, step one more frame so that the autorelease pool
 * drains, then compare. Frames are a sixtieth of a second, so a one-second fade is half done at
 * frame 30.
 */
#include <functional>
#include <string>

#include "reef/Actions.h"
#include "reef/Director.h"
#include "reef/GLView.h"
#include "reef/Layer.h"
#include "reef/TransitionFade.h"
#include "RecordingRenderer.h"
#include "support/EngineFixture.h"

using namespace reef;

namespace {

class DirectorTest : public EngineFixture {};

// The tests that read g_enters or g_destroyed set them to 0 first. g_busyNodes is never set:
// constructor and destructor keep it level, so a node leaked by one test also upsets the counts in
// a later one.
int g_enters = 0;
int g_destroyed = 0;
int g_busyNodes = 0;

// A red square that counts how many of its kind are alive.
class BusyNode : public LayerColor {
public:
    BusyNode() { ++g_busyNodes; }
    ~BusyNode() override { --g_busyNodes; }
    // The fade test reads this red of 200 back to tell the new scene from the old one, whose
    // square has red 10.
    bool init() override { return initWithColor(Color4B(200, 0, 0, 255), 10, 10); }
};

// A scene that keeps the engine busy: nodes with endless actions and timers, and a count
// of its entries and its destruction.
class BusyScene : public Scene {
public:
    bool init() override {
        if (!Scene::init()) return false;
        for (int i = 0; i < 5; ++i) {
            Node* node = makeAutoreleased<BusyNode>();
            // The action and the timer start before the scene is entered, so a scene dropped
            // without being shown still has both to let go of. Neither ends by itself.
            node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
            node->schedule([](float) {}, 0.5f, "tick");
            addChild(node);
        }
        return true;
    }
    void onEnter() override {
        Scene::onEnter();
        ++g_enters;
    }
    ~BusyScene() override { ++g_destroyed; }
};

TEST_F(DirectorTest, FixedHeightKeepsTheDesignHeightAndFollowsTheWindowWidth) {
    struct ViewCase {
        Size window;
        float minWidth, maxWidth;
    };
    // The expected width is 768 * width / height: 2560 x 1080 gives about 1820, 1024 x 768 gives
    // 1024, and 1920 x 1080 gives 1365.33.
    const ViewCase cases[] = {
        {{2560, 1080}, 1366.5f, 2560.0f},
        {{1024, 768}, 0.0f, 1365.5f},
        {{1366, 768}, 1366.0f, 1366.0f},
        {{1920, 1080}, 1365.0f, 1366.0f},  // the same 16:9 shape
    };
    Director* director = Director::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        setFrameSize(c.window);
        Size visible = director->getVisibleSize();
        EXPECT_EQ(visible.height, 768.0f);
        EXPECT_GE(visible.width, c.minWidth);
        EXPECT_LE(visible.width, c.maxWidth);
        EXPECT_EQ(director->getVisibleOrigin(), Vec2(0, 0));
        // The tolerance is tight enough to refuse a width rounded to whole units: for 1920 x 1080,
        // 1366 / 768 is 1.7786 against 1.7778.
        EXPECT_NEAR(visible.width / visible.height, c.window.width / c.window.height, 1e-4f);
        // The top-left pixel is the top-left of the design space.
        EXPECT_EQ(director->getOpenGLView()->designToPixel({0, 768}), Vec2(0, 0));
    }
    // The window is still 1920 x 1080 from the last case. Both directions flip y within the
    // visible height of 768 and keep x at 100, so UI coordinates are design units counted from the
    // top, not pixels.
    EXPECT_EQ(director->convertToGL({100, 0}), Vec2(100, 768));
    EXPECT_EQ(director->convertToUI({100, 768}), Vec2(100, 0));
    // A scene made after the resize covers the new visible area.
    EXPECT_EQ(Scene::create()->getContentSize(), director->getVisibleSize());
}

TEST_F(DirectorTest, ReplacingASceneReleasesTheOldOneWithOrWithoutAFade) {
    for (bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "with a fade" : "at once");
        long start = Ref::liveCount();
        g_destroyed = 0;
        Director* director = Director::getInstance();
        director->runWithScene(makeAutoreleased<BusyScene>());
        stepFrames(10);

        Scene* next = makeAutoreleased<BusyScene>();
        director->replaceScene(fade ? TransitionFade::create(0.5f, next) : next);
        // The half-second fade takes 30 frames, so 40 leaves some to spare for the hand-over.
        stepFrames(fade ? 40 : 2);
        EXPECT_EQ(director->getRunningScene(), next);
        EXPECT_EQ(g_destroyed, 1) << "the old scene outlived its replacement";
        EXPECT_EQ(g_busyNodes, 5) << "nodes of the old scene outlived it";

        // The reset lets go of the second scene, which brings the destroyed count to 2. next may
        // dangle from here on and is not read again.
        director->reset();
        stepFrames(1);
        EXPECT_EQ(g_destroyed, 2);
        EXPECT_EQ(Ref::liveCount(), start);
    }
}

TEST_F(DirectorTest, FadeCoversTheOldSceneThenUncoversTheNewOne) {
    RecordingRenderer recorder;
    Director* director = Director::getInstance();
    director->setRenderer(&recorder);
    runScene()->addChild(LayerColor::create(Color4B(10, 0, 0, 255), 10, 10));
    g_enters = 0;
    Scene* next = makeAutoreleased<BusyScene>();  // five squares of red 200
    director->replaceScene(TransitionFade::create(1.0f, next, Color3B(0, 0, 255)));

    // The first draw is the rearmost square of whichever scene is showing; the last is the
    // curtain, which has to lie over everything else.
    auto shown = [&] { return int(recorder.draws.front().vertices[0].color.r); };
    auto curtain = [&] { return int(recorder.draws.back().vertices[0].color.a); };
    stepFrames(15);  // a quarter
    EXPECT_EQ(shown(), 10);
    // Covering takes the first 30 frames, so frame 15 is half covered: 255 * 0.5 is about 128.
    // Frame 45 is half way through uncovering and gives the same alpha.
    EXPECT_NEAR(curtain(), 128, 2);
    EXPECT_EQ(g_enters, 0) << "the new scene started before it showed";
    stepFrames(30);  // three quarters
    EXPECT_EQ(shown(), 200);
    EXPECT_NEAR(curtain(), 128, 2);
    EXPECT_EQ(g_enters, 1);
    stepFrames(20);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_EQ(g_enters, 1) << "the hand-over entered the new scene twice";
    // These are the new scene's five squares; a sixth draw would be the curtain.
    EXPECT_EQ(recorder.draws.size(), 5u) << "the curtain stayed after the fade";
    // The recorder is a local, so the director must get the fixture's renderer back before the
    // recorder goes out of scope.
    director->setRenderer(&renderer());
}

TEST_F(DirectorTest, FadeCutShortByAnotherReplacementLeavesNothingBehind) {
    runScene(makeAutoreleased<BusyScene>());
    g_destroyed = 0;
    Director* director = Director::getInstance();
    int expectedDestroyed = 1;  // the first scene, gone by the half-way point at the latest
    for (int framesIntoTheFade : {10, 40}) {  // before and after the new scene started
        SCOPED_TRACE(framesIntoTheFade);
        director->replaceScene(TransitionFade::create(1.0f, makeAutoreleased<BusyScene>()));
        stepFrames(framesIntoTheFade);
        Scene* last = Scene::create();
        director->replaceScene(last);
        stepFrames(2);
        EXPECT_EQ(director->getRunningScene(), last);
        // In the first round the opening scene and the one fading in are gone, which makes 2. In
        // the second the outgoing scene is a plain, uncounted one, so only the one fading in is
        // added, which makes 3.
        EXPECT_EQ(g_destroyed, ++expectedDestroyed);
        EXPECT_EQ(g_busyNodes, 0) << "nodes of the scene the fade was bringing in stayed alive";
    }
}

TEST_F(DirectorTest, SecondReplacementInAFrameWinsAndTheFirstIsReleased) {
    runScene();
    g_destroyed = 0;
    Director* director = Director::getInstance();
    director->replaceScene(makeAutoreleased<BusyScene>());  // its nodes run paused actions
    Scene* second = Scene::create();
    // No frame runs between the two calls. The count of 1 below is the first replacement alone, as
    // the scenes before and after it are plain ones.
    director->replaceScene(second);
    stepFrames(2);
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(g_busyNodes, 0);
}

// A callback may take away its own node or its parent, or replace the scene it runs in: the
// frame ends safely (the sanitizer run checks the memory) and nothing is left behind.
TEST_F(DirectorTest, CallbacksMayRemoveTheirNodeTheirParentOrTheScene) {
    enum class Deed { REMOVE_SELF, REMOVE_PARENT, REPLACE_SCENE };
    struct CallbackCase {
        std::string name;
        bool fromTimer;
        Deed deed;
    };
    const CallbackCase cases[] = {
        {"action removes its node", false, Deed::REMOVE_SELF},
        {"action removes the parent", false, Deed::REMOVE_PARENT},
        {"action replaces the scene", false, Deed::REPLACE_SCENE},
        {"timer removes its node", true, Deed::REMOVE_SELF},
        {"timer removes the parent", true, Deed::REMOVE_PARENT},
        {"timer replaces the scene", true, Deed::REPLACE_SCENE},
    };
    Director* director = Director::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        long start = Ref::liveCount();
        Scene* scene = runScene();
        Node* parent = Node::create();
        scene->addChild(parent);
        Node* node = LayerColor::create(Color4B(1, 1, 1, 255), 5, 5);
        parent->addChild(node);
        node->runAction(RepeatForever::create(MoveBy::create(0.1f, {1, 0})));
        Scene* replacement = Scene::create();
        // The pointers are not retained, and the deed may free the node that owns the running
        // callback. Each branch therefore makes its one call last and touches nothing captured
        // after it.
        std::function<void()> deed = [&c, node, parent, replacement] {
            switch (c.deed) {
                case Deed::REMOVE_SELF: node->removeFromParent(); break;
                case Deed::REMOVE_PARENT: parent->removeFromParent(); break;
                case Deed::REPLACE_SCENE: Director::getInstance()->replaceScene(replacement); break;
            }
        };
        int afterwards = 0;
        if (c.fromTimer) {
            node->scheduleOnce([deed](float) { deed(); }, 0.05f, "deed");
            node->schedule([&afterwards](float) { ++afterwards; }, 0.0f, "later");  // after it in the same pass
        } else {
            node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create(deed),
                                             CallFunc::create([&afterwards] { ++afterwards; })));
        }
        replacement->retain();  // kept for the check below
        stepFrames(3);
        // The count may already be above 0, since the "later" timer can fire in the frames before
        // the deed. Only growth after this point means that a removed node is still being served.
        int before = afterwards;
        stepFrames(10);
        if (c.deed == Deed::REPLACE_SCENE) {
            EXPECT_EQ(director->getRunningScene(), replacement);
        } else {
            // The scene's only direct child is parent, which stays when just the node was removed.
            EXPECT_EQ(scene->getChildrenCount(), c.deed == Deed::REMOVE_PARENT ? 0u : 1u);
            EXPECT_EQ(afterwards, before) << "something fired on a node taken away";
        }
        replacement->release();
        director->reset();
        stepFrames(1);
        EXPECT_EQ(Ref::liveCount(), start);
    }
}

TEST_F(DirectorTest, FrameDrainsTheAutoreleasePool) {
    long start = Ref::liveCount();
    // Nobody retains the node, so it lives only until the pool drains at the end of the frame.
    Node::create();
    EXPECT_EQ(Ref::liveCount(), start + 1);
    stepFrames(1);
    EXPECT_EQ(Ref::liveCount(), start);
}

}  // namespace

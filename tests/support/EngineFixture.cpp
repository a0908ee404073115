/*
 * Puts the engine's singletons into a known state for each test, then drives frames and input by
 * hand. The constructor resets the director, takes the baseline of live objects and installs a
 * temporary data folder, silent audio and a headless 1366 x 768 view; TearDown shuts this down and
 * compares the object count with the baseline. Touch, wheel and key helpers go straight to the
 * event dispatcher without running a frame, so whatever needs time to pass also needs stepFrames.
 */
#include "support/EngineFixture.h"

#include <memory>

#include "kit/GameFont.h"

#include "reef/AutoreleasePool.h"
#include "reef/Bridge.h"
#include "reef/Clock.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/FileUtils.h"
#include "reef/FontCache.h"
#include "reef/GLView.h"
#include "reef/Notices.h"
#include "reef/SdlDecoders.h"
#include "reef/UserDefault.h"

using namespace reef;

namespace {

EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

// Tests give points in design coordinates, with y upwards, while the dispatcher is fed view
// coordinates.
Vec2 toView(float x, float y) { return Director::getInstance()->convertToUI({x, y}); }

}  // namespace

EngineFixture::EngineFixture() {
    Director* director = Director::getInstance();
    // The reset and the emptied pool come before the count, so leftovers of an earlier test do not
    // raise the baseline.
    director->reset();
    AutoreleasePool::getInstance().clear();
    m_liveAtStart = Ref::liveCount();

    FileUtils::getInstance().setResourceRoot(GILLCREST_TEST_RESOURCES);
    installSdlDecoders();
    FontCache::getInstance().setFallbackFont(kFallbackFont);  // as the game gives it
    UserDefault::getInstance().clearForTests();
    UserDefault::getInstance().setDataFolder(m_dataDir.path());
    reef::Notices::getInstance().resetForTests();
    Bridge::getInstance().unregisterAll();
    Clock::getInstance().useSystemTime();
    Audio::setBackend(std::make_unique<NullAudioBackend>());

    GLView* view = GLView::create("Gillcrest (headless)", Size(1366, 768));
    view->setDesignResolutionSize(1366, 768, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    Renderer::setCurrent(&m_renderer);
    director->setRenderer(&m_renderer);
    AutoreleasePool::getInstance().clear();
}

// A subclass whose TearDown skips this one still leaves the engine clean.
EngineFixture::~EngineFixture() {
    // Names the class because a destructor no longer reaches a subclass's override; the flag
    // prevents a second teardown.
    if (!m_tornDown) EngineFixture::TearDown();
}

void EngineFixture::TearDown() {
    m_tornDown = true;
    // Textures live on this test's renderer, which goes with the fixture.
    Director::getInstance()->shutDown();
    UserDefault::getInstance().clearForTests();
    UserDefault::getInstance().setDataFolder("");
    Bridge::getInstance().unregisterAll();
    if (m_checkLeaks) {
        EXPECT_EQ(liveObjectsSinceStart(), 0) << "Ref objects outlived the test";
    }
}

Scene* EngineFixture::runScene(Scene* scene) {
    // A null scene stands for an empty one, for tests that only need something running.
    if (!scene) scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

Scene* EngineFixture::runningScene() const { return Director::getInstance()->getRunningScene(); }

void EngineFixture::stepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        Director::getInstance()->mainLoop(dt);
        // The hook runs after every single frame, not once per call.
        afterFrame();
    }
}

void EngineFixture::setFrameSize(Size pixels) { Director::getInstance()->getOpenGLView()->setFrameSize(pixels); }

// Searches depth first, the root included, and returns the first match, so a repeated tag hides
// the later nodes.
Node* EngineFixture::findByTag(Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (Node* child : root->getChildren())
        if (Node* found = findByTag(child, tag)) return found;
    return nullptr;
}

void EngineFixture::touchDown(float x, float y, int id) { dispatcher().dispatchTouchBegan(id, toView(x, y)); }
void EngineFixture::touchMove(float x, float y, int id) { dispatcher().dispatchTouchMoved(id, toView(x, y)); }
void EngineFixture::touchUp(float x, float y, int id) { dispatcher().dispatchTouchEnded(id, toView(x, y)); }
void EngineFixture::scrollWheel(float x, float y, float notches) {
    dispatcher().dispatchMouseScroll(toView(x, y), notches);
}

void EngineFixture::tap(float x, float y, int id) {
    touchDown(x, y, id);
    touchUp(x, y, id);
}

void EngineFixture::holdKey(KeyCode key) { dispatcher().dispatchKeyPressed(key); }

void EngineFixture::letGoKey(KeyCode key) { dispatcher().dispatchKeyReleased(key); }

void EngineFixture::pressKey(KeyCode key) {
    dispatcher().dispatchKeyPressed(key);
    dispatcher().dispatchKeyReleased(key);
}

// The cast holds only while the backend installed by the constructor is in place.
NullAudioBackend& EngineFixture::audio() { return *static_cast<NullAudioBackend*>(Audio::getBackend()); }

long EngineFixture::liveObjectsSinceStart() const { return Ref::liveCount() - m_liveAtStart; }

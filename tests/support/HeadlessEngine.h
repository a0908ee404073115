#pragma once
// The real engine with nothing on screen, for tests and benchmarks: a 1366 x 768 view with
// the fixed-height design resolution, a headless renderer that counts what is drawn, and
// frames stepped by hand. One at a time per process (the engine's singletons are shared).
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/Node.h"
#include "reef/Renderer.h"
#include "reef/Scene.h"
#include "reef/Types.h"

namespace test {

class HeadlessEngine {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit HeadlessEngine(reef::Size frameSize = reef::Size(1366, 768));
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    // Drops scenes, timers, actions and the view, and drains the autorelease pool. The
    // destructor calls it; calling it twice is harmless.
    void shutdown();

    // Resizes the window in pixels (the design height stays 768).
    void setFrameSize(reef::Size pixels);

    // Runs scene (a new empty one when nullptr) at once and hands it back.
    reef::Scene* runScene(reef::Scene* scene = nullptr);
    reef::Scene* runningScene() const { return reef::Director::getInstance()->getRunningScene(); }
    // n frames of dt seconds each (timers, actions, drawing, autorelease drain).
    void stepFrames(int n, float dt = FRAME);

    // The first node with the tag under root (itself included), depth first in child order.
    static reef::Node* findByTag(reef::Node* root, int tag);
    // The same on the running scene, cast to T (nullptr when absent or of another type).
    template <class T = reef::Node>
    T* findByTag(int tag) const {
        return dynamic_cast<T*>(findByTag(runningScene(), tag));
    }

    // One finger at a design point (origin bottom left), sent as the platform would.
    void touchDown(float x, float y, int id = 0) { dispatcher().dispatchTouchBegan(id, toView(x, y)); }
    void touchMove(float x, float y, int id = 0) { dispatcher().dispatchTouchMoved(id, toView(x, y)); }
    void touchUp(float x, float y, int id = 0) { dispatcher().dispatchTouchEnded(id, toView(x, y)); }
    // Down and up at the same point.
    void tap(float x, float y, int id = 0) {
        touchDown(x, y, id);
        touchUp(x, y, id);
    }
    void pressKey(reef::KeyCode key) {
        dispatcher().dispatchKeyPressed(key);
        dispatcher().dispatchKeyReleased(key);
    }

    reef::HeadlessRenderer& renderer() { return m_renderer; }
    // Ref objects alive now that were not alive when the engine started.
    long liveObjectsSinceStart() const;

private:
    static reef::EventDispatcher& dispatcher() { return *reef::Director::getInstance()->getEventDispatcher(); }
    static reef::Vec2 toView(float x, float y) { return reef::Director::getInstance()->convertToUI({x, y}); }

    reef::HeadlessRenderer m_renderer;
    long m_liveAtStart = 0;
    bool m_running = false;
};

}  // namespace test

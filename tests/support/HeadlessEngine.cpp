/*
 * Builds the shared Director up with a view and a counting renderer and takes both down again. The
 * Director only points at m_renderer, which is a member, so shutdown detaches it before the object
 * goes. Nothing advances by itself: a scene moves on when stepFrames calls mainLoop.
 */
#include "support/HeadlessEngine.h"

#include "reef/AutoreleasePool.h"
#include "reef/GLView.h"

namespace test {

using namespace reef;

HeadlessEngine::HeadlessEngine(Size frameSize) {
    Director* director = Director::getInstance();
    director->reset();
    // Draining the pool before the count is taken keeps leftovers of earlier work out of the
    // baseline.
    AutoreleasePool::getInstance().clear();
    m_liveAtStart = Ref::liveCount();

    GLView* view = GLView::create("Gillcrest (headless)", frameSize);
    view->setDesignResolutionSize(1366, 768, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    Renderer::setCurrent(&m_renderer);
    director->setRenderer(&m_renderer);
    AutoreleasePool::getInstance().clear();
    m_running = true;
}

HeadlessEngine::~HeadlessEngine() { shutdown(); }

void HeadlessEngine::shutdown() {
    if (!m_running) return;
    // Cleared first, so the destructor after an explicit shutdown returns at once.
    m_running = false;
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(nullptr);
    director->setOpenGLView(nullptr);
    // A test may have made another renderer current; that one stays.
    if (Renderer::current() == &m_renderer) Renderer::setCurrent(nullptr);
    AutoreleasePool::getInstance().clear();
}

void HeadlessEngine::setFrameSize(Size pixels) { Director::getInstance()->getOpenGLView()->setFrameSize(pixels); }

Scene* HeadlessEngine::runScene(Scene* scene) {
    if (!scene) scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

void HeadlessEngine::stepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(dt);
}

Node* HeadlessEngine::findByTag(Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (Node* child : root->getChildren())
        if (Node* found = findByTag(child, tag)) return found;
    return nullptr;
}

long HeadlessEngine::liveObjectsSinceStart() const { return Ref::liveCount() - m_liveAtStart; }

}  // namespace test

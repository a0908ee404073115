/*
 * Runs the game one frame at a time: fit the scenes to the visible rectangle, swap in a waiting
 * scene, advance the scheduler, draw if needed, then drain the autorelease pool. Once a scene
 * runs, replaceScene only records the next one, and mainLoop swaps it in before the next update,
 * so a callback can ask for a change without losing its own scene midway. Actions advance through
 * a single scheduler entry, which has to be put back whenever the scheduler is emptied. View and
 * renderer come from outside, and the frame logic copes without either.
 */
#include "reef/Director.h"

#include <climits>

#include "reef/ActionManager.h"
#include "reef/AutoreleasePool.h"
#include "reef/EventDispatcher.h"
#include "reef/FontCache.h"
#include "reef/GLView.h"
#include "reef/Renderer.h"
#include "reef/Scene.h"
#include "reef/Scheduler.h"
#include "reef/Texture.h"

namespace reef {

namespace {
const Color4B CLEAR_COLOR(0, 0, 0, 255);
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released at process exit still find their scheduler.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_eventDispatcher(std::make_unique<EventDispatcher>()) {
    scheduleActionManager();
}

void Director::scheduleActionManager() {
    ActionManager* actions = m_actionManager.get();
    // INT_MIN is the smallest priority an int can hold, so no other update can ask for a lower
    // one. The lambda keeps a plain pointer, which works because m_actionManager is created once
    // and only emptied later, not replaced.
    m_scheduler->scheduleUpdate(actions, INT_MIN, [actions](float dt) { actions->update(dt); }, false);
}

void Director::setOpenGLView(GLView* view) {
    m_view = view;
    invalidateFrame();
    if (m_renderer) m_renderer->setView(view);
}

void Director::setRenderer(Renderer* renderer) {
    m_renderer = renderer;
    if (m_renderer) m_renderer->setView(m_view.get());
}

Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2(); }

Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : Size(); }

Size Director::getWinSize() const { return getVisibleSize(); }

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    Vec2 origin = getVisibleOrigin();
    // The view counts y downwards from the top. With a visible height of 320 and origin (0, 20),
    // the view point (10, 30) becomes (10, 320 - 30 + 20) = (10, 310); convertToUI turns that back
    // into (10, 30).
    return Vec2(viewPoint.x + origin.x, getVisibleSize().height - viewPoint.y + origin.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const {
    Vec2 origin = getVisibleOrigin();
    return Vec2(glPoint.x - origin.x, getVisibleSize().height - (glPoint.y - origin.y));
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    m_runningScene = scene;
    scene->onEnter();
    invalidateFrame();
}

void Director::replaceScene(Scene* scene) {
    // Asking again for the scene already waiting must do nothing, or the cleanup below would hit
    // the very scene about to be shown.
    if (!scene || scene == m_nextScene.get()) return;
    // A scene that was waiting and never shown may hold paused actions on its nodes.
    if (m_nextScene && m_nextScene != m_runningScene.get()) m_nextScene->cleanup();
    m_nextScene = scene;
}

// Needs a waiting scene: m_nextScene is dereferenced after the move without a check, so mainLoop
// tests it first.
void Director::setNextScene() {
    RefPtr<Scene> old = std::move(m_runningScene);  // alive until the new scene has entered
    m_runningScene = std::move(m_nextScene);
    // When the running scene was queued to replace itself, it is neither exited nor cleaned up.
    if (old && old != m_runningScene.get()) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    // A transition hands over a scene that is already running.
    if (!m_runningScene->isRunning()) m_runningScene->onEnter();
    invalidateFrame();
}

void Director::followVisibleRect() {
    const Rect visible = getVisibleRect();
    // Local references keep both scenes alive even if following the rectangle makes one of them
    // change the scene.
    RefPtr<Scene> running = m_runningScene;
    RefPtr<Scene> next = m_nextScene;
    if (running) running->followVisibleRect(visible);
    if (next) next->followVisibleRect(visible);
}

void Director::mainLoop(float dt) {
    followVisibleRect();
    // Remembered now because setNextScene empties the waiting slot, while the caches are trimmed
    // only after the pool has drained.
    const bool sceneChanged = m_nextScene != nullptr;
    if (sceneChanged) setNextScene();
    m_scheduler->update(dt);
    if (m_renderer && (m_frameStale || m_drawEveryFrame || m_renderer->isCaptureRequested())) drawScene();
    else if (m_renderer) m_renderer->frameSkipped();
    AutoreleasePool::getInstance().clear();
    // Once the old scene is gone for good (after the drain): its pictures and fonts go with it.
    if (sceneChanged) {
        TextureCache::getInstance().removeUnusedTextures();
        FontCache::getInstance().closeFonts();
    }
    ++m_totalFrames;
}

void Director::drawScene() {
    if (!m_renderer) return;
    followVisibleRect();  // a paused game repainting a resized window
    m_renderer->setRedrawWholeFrames(m_drawEveryFrame);
    m_renderer->beginFrame(CLEAR_COLOR);
    if (m_runningScene) m_runningScene->visit(*m_renderer, DrawContext());
    m_renderer->endFrame();
    // What drawing itself touched (a label rasterised, a curtain's opacity) is on this picture.
    m_frameStale = false;
}

void Director::reset() {
    RefPtr<Scene> running = std::move(m_runningScene);
    RefPtr<Scene> next = std::move(m_nextScene);
    if (running) {
        if (running->isRunning()) running->onExit();
        running->cleanup();
    }
    if (next) next->cleanup();
    // The scenes go before the managers are emptied, so whatever their teardown leaves there is
    // cleared as well.
    running.reset();
    next.reset();
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_eventDispatcher->removeAllEventListeners();
    m_eventDispatcher->getKeyboardMap().clear();
    m_scheduler->setTimeScale(1.0f);
    // unscheduleAll also dropped the action manager's entry; without this no action would advance
    // after a reset.
    scheduleActionManager();
    m_animating = true;
    m_ending = false;
    m_frameStale = true;
    m_drawEveryFrame = false;
    m_totalFrames = 0;
}

void Director::shutDown() {
    reset();
    AutoreleasePool::getInstance().clear();
    TextureCache::getInstance().removeAllTextures();
    // Must come before setRenderer(nullptr), which clears the pointer compared here.
    if (Renderer::current() == m_renderer) Renderer::setCurrent(nullptr);
    setRenderer(nullptr);
    setOpenGLView(nullptr);
    AutoreleasePool::getInstance().clear();
}

}  // namespace reef

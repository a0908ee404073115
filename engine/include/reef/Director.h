#pragma once
// One running scene, the frame loop's steps, the design resolution, and the engine's
// services (scheduler, action manager, event dispatcher). Scene replacement is deferred to
// the start of the next frame, so a callback may replace the scene it runs in.
#include <memory>

#include "reef/Ref.h"
#include "reef/Types.h"

namespace reef {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view.get(); }
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return m_renderer; }

    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }

    // Visible part of the design space; (0, 0) and no size before a view is set.
    Vec2 getVisibleOrigin() const;
    Size getVisibleSize() const;
    Size getWinSize() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    // View coordinates (design units, origin top left) <-> design coordinates (origin bottom left).
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    void runWithScene(Scene* scene);
    // Replaces the running scene at the start of the next frame; the old one is released.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene.get(); }

    // The frame loop: stopAnimation pauses frames (the application went to the background).
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Asks the application to quit after this frame.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    // One frame: lay the scenes out again if the visible rect changed, switch to a pending
    // scene, run timers and actions, draw when the picture is stale, drain the autorelease
    // pool. dt in seconds.
    void mainLoop(float dt);
    // Draws and presents the running scene now, stale or not.
    void drawScene();
    // The picture on screen no longer shows the scene: the next frame draws and presents it.
    // Nodes on the running scene say so when their looks change, and so do a new scene, a
    // resized or uncovered window; a frame in which nothing did presents nothing, and the
    // window keeps showing the last picture.
    void invalidateFrame() { m_frameStale = true; }
    bool isFrameStale() const { return m_frameStale; }
    // Draws every frame whether or not the picture is stale, and each whole: what a frame would
    // cost without either check (a benchmark's baseline).
    void setDrawEveryFrame(bool every) { m_drawEveryFrame = every; }
    unsigned long getTotalFrames() const { return m_totalFrames; }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }

    // Drops the scenes, timers, actions and listeners (tests, and the end of the process).
    void reset();
    // reset(), then the textures, the renderer and the view, in the order that keeps every
    // texture's renderer alive until it is gone: the end of a run, a test or a benchmark.
    void shutDown();

private:
    Director();
    void setNextScene();
    // Lets the scenes follow a change of the visible rect (a resized window).
    void followVisibleRect();
    void scheduleActionManager();

    RefPtr<GLView> m_view;
    Renderer* m_renderer = nullptr;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    double m_animationInterval = 1.0 / 60.0;
    bool m_displayStats = false;
    bool m_animating = true;
    bool m_ending = false;
    bool m_frameStale = true;
    bool m_drawEveryFrame = false;
    unsigned long m_totalFrames = 0;
};

}  // namespace reef

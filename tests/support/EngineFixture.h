#pragma once
// The real engine with nothing on screen, fresh for every test: a 1366 x 768 view with the
// fixed-height design resolution, a headless renderer that counts what is drawn, a recorder
// for sounds, the real Resources, preferences in a temporary folder and an empty bridge.
// Frames are stepped by hand; touches are given in design coordinates. The engine is set up
// when the fixture is made (so a subclass's SetUp may use it at once); TearDown resets the
// director and drains the autorelease pool.
#include <gtest/gtest.h>

#include "reef/Audio.h"
#include "reef/Event.h"
#include "reef/Node.h"
#include "reef/Renderer.h"
#include "reef/Scene.h"
#include "reef/Types.h"
#include "support/TempDir.h"

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    EngineFixture();
    ~EngineFixture() override;
    void TearDown() override;

    // Runs scene (a new empty one when nullptr) at once and hands it back.
    reef::Scene* runScene(reef::Scene* scene = nullptr);
    reef::Scene* runningScene() const;
    // n frames of dt seconds each: timers, actions, drawing, autorelease drain; after each,
    // afterFrame().
    void stepFrames(int n, float dt = FRAME);
    // What a fixture checks after every frame it steps.
    virtual void afterFrame() {}
    // Resizes the window in pixels; the design height stays 768.
    void setFrameSize(reef::Size pixels);

    // The first node with the tag under root (root included), depth first in child order.
    static reef::Node* findByTag(reef::Node* root, int tag);
    // The same on the running scene, cast to T; nullptr when absent or of another type.
    template <class T = reef::Node>
    T* findByTag(int tag) const {
        return dynamic_cast<T*>(findByTag(runningScene(), tag));
    }

    // One finger at a design point (origin bottom left), delivered as the platform does.
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void tap(float x, float y, int id = 0);
    // The mouse wheel turned by notches (positive away from the player) over a design point.
    void scrollWheel(float x, float y, float notches);
    // Press and release.
    void pressKey(reef::KeyCode key);
    // A key held down until it is let go.
    void holdKey(reef::KeyCode key);
    void letGoKey(reef::KeyCode key);

    reef::HeadlessRenderer& renderer() { return m_renderer; }
    // What the game asked the audio to do.
    reef::NullAudioBackend& audio();
    const TempDir& dataDir() const { return m_dataDir; }

    // Asks TearDown to check that every Ref object made during the test is gone again.
    void expectNoLeaks() { m_checkLeaks = true; }
    // Ref objects alive now that were not when the test started.
    long liveObjectsSinceStart() const;

private:
    reef::HeadlessRenderer m_renderer;
    TempDir m_dataDir;
    long m_liveAtStart = 0;
    bool m_checkLeaks = false;
    bool m_tornDown = false;
};

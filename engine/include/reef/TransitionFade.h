#pragma once
#include "reef/Layer.h"
#include "reef/Ref.h"
#include "reef/Scene.h"

namespace reef {

// A scene that fades the outgoing scene to a colour over the first half of the duration and
// the incoming one from it over the second half, then hands over to the incoming scene.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const DrawContext& parent) override;
    // The two scenes are not children: each follows the window on its own.
    void onVisibleRectChanged(const Rect& before, const Rect& after) override;
    Scene* getInScene() const { return m_inScene.get(); }

    void update(float dt) override;

private:
    void finish();

    RefPtr<Scene> m_inScene;
    RefPtr<Scene> m_outScene;
    RefPtr<LayerColor> m_curtain;  // the colour laid over whichever scene shows
    float m_duration = 0.5f;
    float m_elapsed = 0.0f;
    Color3B m_color;
    bool m_finished = false;
};

}  // namespace reef

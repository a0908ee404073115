#include "reef/TransitionFade.h"

#include <algorithm>

#include "FrameTime.h"
#include "reef/Director.h"

namespace reef {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade();
    if (!transition->initWithDuration(duration, scene, color)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!scene || !Scene::init()) return false;
    m_inScene = scene;
    m_outScene = Director::getInstance()->getRunningScene();
    m_duration = std::max(duration, 0.0f);
    m_color = color;
    m_curtain = LayerColor::create(Color4B(color, 0));
    return true;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
}

// The outgoing scene shows frozen (the director stopped it when this one came in); the
// incoming one starts running at the half-way point, when it first shows.
void TransitionFade::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    looksChanged();
    float half = m_duration / 2.0f;
    if (m_elapsed >= half - FRAME_TIME_EPSILON && m_outScene) m_outScene.reset();
    if (m_elapsed >= half - FRAME_TIME_EPSILON && !m_inScene->isRunning()) m_inScene->onEnter();
    if (m_elapsed >= m_duration - FRAME_TIME_EPSILON) finish();
}

void TransitionFade::finish() {
    m_finished = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(m_inScene.get());
}

void TransitionFade::onExit() {
    // Left before the end (another scene replaced this one): the incoming scene goes too.
    if (!m_finished) {
        if (m_inScene->isRunning()) m_inScene->onExit();
        m_inScene->cleanup();
    }
    m_outScene.reset();
    Scene::onExit();
}

void TransitionFade::onVisibleRectChanged(const Rect& before, const Rect& after) {
    Scene::onVisibleRectChanged(before, after);
    if (m_outScene) m_outScene->followVisibleRect(after);
    if (m_inScene) m_inScene->followVisibleRect(after);
}

void TransitionFade::visit(Renderer& renderer, const DrawContext& parent) {
    float half = m_duration / 2.0f;
    float coverage = 1.0f;  // how much of the colour covers the scene shown, 0 to 1
    if (m_outScene) {
        m_outScene->visit(renderer, parent);
        coverage = half > 0.0f ? m_elapsed / half : 1.0f;
    } else if (m_elapsed >= half - FRAME_TIME_EPSILON) {
        m_inScene->visit(renderer, parent);
        coverage = half > 0.0f ? 1.0f - (m_elapsed - half) / half : 0.0f;
    }
    coverage = std::min(std::max(coverage, 0.0f), 1.0f);
    m_curtain->setOpacity(static_cast<std::uint8_t>(coverage * 255.0f + 0.5f));
    m_curtain->visit(renderer, parent);
}

}  // namespace reef

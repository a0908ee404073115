#include "reef/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "reef/Renderer.h"
#include "reef/Sprite.h"

namespace reef {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Clockwise angle from 12 o'clock of the direction from centre to point, in [0, 2 pi).
float clockAngle(Vec2 centre, Vec2 point) {
    float angle = std::atan2(point.x - centre.x, point.y - centre.y);
    return angle < 0 ? angle + kTwoPi : angle;
}

// Where the ray from centre at the given clock angle leaves the box [0, w] x [0, h].
Vec2 boxExit(Vec2 centre, float angle, Size box) {
    Vec2 direction(std::sin(angle), std::cos(angle));
    float reach = box.width + box.height;
    if (direction.x > 1e-6f) reach = std::min(reach, (box.width - centre.x) / direction.x);
    if (direction.x < -1e-6f) reach = std::min(reach, -centre.x / direction.x);
    if (direction.y > 1e-6f) reach = std::min(reach, (box.height - centre.y) / direction.y);
    if (direction.y < -1e-6f) reach = std::min(reach, -centre.y / direction.y);
    return centre + direction * std::max(reach, 0.0f);
}

std::uint32_t textureHandleOf(const Sprite& sprite) {
    return sprite.getTexture() ? sprite.getTexture()->getHandle() : 0;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    m_sprite = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite ? sprite->getContentSize() : Size());
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    const float clamped = std::clamp(percentage, 0.0f, 100.0f);
    if (clamped == m_percentage) return;
    m_percentage = clamped;
    looksChanged();
}

void ProgressTimer::draw(Renderer& renderer, const DrawContext& context) {
    if (!m_sprite || m_percentage <= 0.0f) return;
    Size size = m_sprite->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    if (m_type == Type::BAR) drawBar(renderer, context);
    else drawRadial(renderer, context);
}

Vertex ProgressTimer::vertexAt(const Vec2& fraction, const DrawContext& context) const {
    Size size = m_sprite->getContentSize();
    Vertex vertex;
    vertex.position = context.transform.apply(Vec2(fraction.x * size.width, fraction.y * size.height));
    vertex.u = m_sprite->isFlippedX() ? 1.0f - fraction.x : fraction.x;
    vertex.v = m_sprite->isFlippedY() ? fraction.y : 1.0f - fraction.y;  // texture rows run from the top
    vertex.color = Color4B(context.color, context.opacity);  // the context holds the displayed values
    return vertex;
}

// The visible part shrinks towards the midpoint along each axis by the change rate, so
// (1, 0) with midpoint (0, y) is a bar filling from the left.
void ProgressTimer::drawBar(Renderer& renderer, const DrawContext& context) const {
    float missing = 1.0f - m_percentage / 100.0f;
    Vec2 shown(1.0f - clamp01(m_barChangeRate.x) * missing, 1.0f - clamp01(m_barChangeRate.y) * missing);
    Vec2 low(clamp01(m_midpoint.x) * (1.0f - shown.x), clamp01(m_midpoint.y) * (1.0f - shown.y));
    Vec2 high = low + shown;
    Vertex vertices[4] = {vertexAt(low, context), vertexAt(Vec2(high.x, low.y), context),
                          vertexAt(Vec2(low.x, high.y), context), vertexAt(high, context)};
    static const std::uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(textureHandleOf(*m_sprite), vertices, 4, indices, 6);
}

// A fan around the midpoint: from 12 o'clock along the picture's edge, clockwise (counter-
// clockwise when reversed), through the corners passed, to where the sweep ends.
void ProgressTimer::drawRadial(Renderer& renderer, const DrawContext& context) const {
    Size size = m_sprite->getContentSize();
    Vec2 centre(clamp01(m_midpoint.x) * size.width, clamp01(m_midpoint.y) * size.height);
    if (m_reverse) centre.x = size.width - centre.x;  // sweep a mirrored picture, mirror back below
    float sweep = m_percentage / 100.0f * kTwoPi;

    Vec2 outline[7];
    int count = 0;
    outline[count++] = centre;
    outline[count++] = Vec2(centre.x, size.height);
    const Vec2 corners[4] = {Vec2(size.width, size.height), Vec2(size.width, 0), Vec2(0, 0), Vec2(0, size.height)};
    for (const Vec2& corner : corners) {
        if (clockAngle(centre, corner) < sweep) outline[count++] = corner;
    }
    outline[count++] = boxExit(centre, sweep, size);

    Vertex vertices[7];
    for (int i = 0; i < count; ++i) {
        Vec2 point = outline[i];
        if (m_reverse) point.x = size.width - point.x;
        vertices[i] = vertexAt(Vec2(point.x / size.width, point.y / size.height), context);
    }
    std::uint16_t indices[15];
    int indexCount = 0;
    for (int i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = static_cast<std::uint16_t>(i);
        indices[indexCount++] = static_cast<std::uint16_t>(i + 1);
    }
    renderer.drawTriangles(textureHandleOf(*m_sprite), vertices, count, indices, indexCount);
}

}  // namespace reef

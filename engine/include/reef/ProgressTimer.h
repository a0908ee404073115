#pragma once
#include "reef/Node.h"
#include "reef/Ref.h"

namespace reef {

class Sprite;
struct Vertex;

// Shows part of a picture: a bar growing from a midpoint in the directions of the change
// rate (bar type) or a clock-wise sweep (radial type), by percentage 0-100.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) {
        m_type = type;
        looksChanged();
    }
    Type getType() const { return m_type; }
    // Bar type: where the bar starts, in fractions of the picture ((0, 0.5) = from the left).
    void setMidpoint(const Vec2& midpoint) {
        m_midpoint = midpoint;
        looksChanged();
    }
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Bar type: (1, 0) grows in x only, (0, 1) in y only.
    void setBarChangeRate(const Vec2& rate) {
        m_barChangeRate = rate;
        looksChanged();
    }
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    // Clamped to 0-100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setReverseDirection(bool reverse) {
        m_reverse = reverse;
        looksChanged();
    }
    Sprite* getSprite() const { return m_sprite.get(); }

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    void drawBar(Renderer& renderer, const DrawContext& context) const;
    void drawRadial(Renderer& renderer, const DrawContext& context) const;
    // A vertex at a point of the picture given in fractions of its size (0-1, y up).
    Vertex vertexAt(const Vec2& fraction, const DrawContext& context) const;

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::RADIAL;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.0f, 1.0f};
    float m_percentage = 0.0f;
    bool m_reverse = false;
};

}  // namespace reef

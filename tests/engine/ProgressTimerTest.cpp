// Progress timers: the part of the picture a bar or a clock sweep shows, with matching UVs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "reef/Director.h"
#include "reef/ProgressTimer.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "support/EngineFixture.h"
#include "RecordingRenderer.h"

using namespace reef;

namespace {

// Timers are drawn through the recorder and checked by their vertices. addTimer() keeps the sprite
// it made, because the expected texture and UVs are taken from it; a test must call it before
// expectUvsMatchPositions().
class ProgressTimerTest : public EngineFixture {
protected:
    void SetUp() override {
        Director::getInstance()->setRenderer(&recorder);
        scene = runScene();
    }

    // A timer over a width x height picture whose bottom-left corner is at (200, 250).
    ProgressTimer* addTimer(int width, int height) {
        sprite = solidSprite(width, height);
        ProgressTimer* timer = ProgressTimer::create(sprite);
        // The timer is placed by its centre: a 200 x 100 picture goes to (300, 300), which puts
        // its corner at (200, 250).
        timer->setPosition(200 + width / 2.0f, 250 + height / 2.0f);
        scene->addChild(timer);
        return timer;
    }

    // Every vertex must show the texel under it: u, v follow the position on the picture.
    void expectUvsMatchPositions(const RecordedDraw& draw) {
        Size size = sprite->getContentSize();
        for (const Vertex& vertex : draw.vertices) {
            EXPECT_NEAR(vertex.u, (vertex.position.x - 200) / size.width, 1e-4);
            // v runs down the picture while y runs up, hence the 1 minus: for a height of 100, the
            // bottom edge at y 250 has v 1 and the top edge at y 350 has v 0.
            EXPECT_NEAR(vertex.v, 1 - (vertex.position.y - 250) / size.height, 1e-4);
        }
    }

    RecordingRenderer recorder;
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
};

// Adds up half the cross product of two edges for each triangle. The absolute value is taken per
// triangle, so opposite windings cannot cancel out, and overlapping triangles count twice and make
// the total too large.
float trianglesArea(const RecordedDraw& draw) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
        Vec2 a = draw.vertices[draw.indices[i]].position;
        Vec2 b = draw.vertices[draw.indices[i + 1]].position;
        Vec2 c = draw.vertices[draw.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// The midpoint is the place the bar grows from, as a fraction of the picture. A rate of 1 lets the
// percentage crop that axis; a rate of 0 leaves the axis at full length.
struct BarCase {
    std::string name;
    Vec2 midpoint;
    Vec2 rate;
    float percentage;
    Rect shown;  // in fractions of the picture
};

TEST_F(ProgressTimerTest, BarShowsTheCroppedPartOfThePicture) {
    const std::vector<BarCase> cases = {
        {"from the left", {0, 0.5f}, {1, 0}, 25, {0, 0, 0.25f, 1}},
        {"from the right", {1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
        {"from the bottom", {0.5f, 0}, {0, 1}, 50, {0, 0, 1, 0.5f}},
        {"from the centre both ways", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {"over 100 is full", {0, 0.5f}, {1, 0}, 150, {0, 0, 1, 1}},
    };
    // One timer serves all cases, so each case sets midpoint, rate and percentage anew and nothing
    // carries over from the one before.
    ProgressTimer* timer = addTimer(200, 100);
    timer->setType(ProgressTimer::Type::BAR);
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        stepFrames(1);
        ASSERT_EQ(recorder.draws.size(), 1u);
        const RecordedDraw& draw = recorder.draws[0];
        EXPECT_EQ(draw.texture, sprite->getTexture()->getHandle());
        ASSERT_EQ(draw.vertices.size(), 4u);
        EXPECT_EQ(draw.indices.size(), 6u);
        // Start inside out, so the first vertex replaces all four bounds.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Vertex& vertex : draw.vertices) {
            minX = std::min(minX, vertex.position.x);
            maxX = std::max(maxX, vertex.position.x);
            minY = std::min(minY, vertex.position.y);
            maxY = std::max(maxY, vertex.position.y);
        }
        // For "from the right" at 25 percent the part starts at 0.75 and ends at 1, so x runs from
        // 350 to 400.
        EXPECT_FLOAT_EQ(minX, 200 + c.shown.getMinX() * 200);
        EXPECT_FLOAT_EQ(maxX, 200 + c.shown.getMaxX() * 200);
        EXPECT_FLOAT_EQ(minY, 250 + c.shown.getMinY() * 100);
        EXPECT_FLOAT_EQ(maxY, 250 + c.shown.getMaxY() * 100);
        // The bounds alone would pass with a hole or an overlap between the two triangles; the
        // area would not.
        EXPECT_FLOAT_EQ(trianglesArea(draw), c.shown.size.width * 200 * c.shown.size.height * 100);
        expectUvsMatchPositions(draw);
    }
    // An empty bar makes no draw call at all, not one with flat triangles.
    timer->setPercentage(0);
    stepFrames(1);
    EXPECT_TRUE(recorder.draws.empty());
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOClock) {
    // No type is set here, so the test also relies on a new timer being radial.
    ProgressTimer* timer = addTimer(100, 100);
    // Multiples of an eighth turn, where the swept share of a square equals the percentage: 12.5
    // percent reaches from the top middle to the corner, a triangle of 50 * 50 / 2 = 1250 out of
    // 10000. Between those angles the edge of the square makes the two differ.
    for (float percentage : {12.5f, 25.0f, 50.0f, 75.0f, 100.0f}) {
        SCOPED_TRACE(percentage);
        timer->setPercentage(percentage);
        stepFrames(1);
        ASSERT_EQ(recorder.draws.size(), 1u);
        EXPECT_NEAR(trianglesArea(recorder.draws[0]), percentage / 100 * 100 * 100, 0.5);
        expectUvsMatchPositions(recorder.draws[0]);
    }

    // True if some vertex of the last frame lies at the point. The small distance allows for
    // rounding in the computed sweep.
    auto shows = [this](Vec2 point) {
        const auto& vertices = recorder.draws.at(0).vertices;
        return std::any_of(vertices.begin(), vertices.end(),
                           [point](const Vertex& v) { return v.position.distance(point) < 1e-3f; });
    };
    timer->setPercentage(25);
    stepFrames(1);
    EXPECT_TRUE(shows({250, 350}));  // 12 o'clock
    EXPECT_TRUE(shows({300, 350}));  // top-right corner
    EXPECT_TRUE(shows({300, 300}));  // 3 o'clock
    EXPECT_FALSE(shows({200, 350}));

    // The same 25 percent now covers the quarter left of twelve o'clock, so the corner that was
    // missing appears and the other one goes.
    timer->setReverseDirection(true);
    stepFrames(1);
    EXPECT_TRUE(shows({200, 350}));  // top-left corner
    EXPECT_TRUE(shows({200, 300}));  // 9 o'clock
    EXPECT_FALSE(shows({300, 350}));
}

TEST_F(ProgressTimerTest, TakesItsColourAndOpacity) {
    ProgressTimer* timer = addTimer(100, 100);
    timer->setType(ProgressTimer::Type::BAR);
    timer->setPercentage(60);
    // Set on the timer and not on its sprite, so the vertices must take the timer's values.
    timer->setColor(Color3B(0, 255, 0));
    timer->setOpacity(100);
    stepFrames(1);
    ASSERT_EQ(recorder.draws.size(), 1u);
    for (const Vertex& vertex : recorder.draws[0].vertices) EXPECT_EQ(vertex.color, Color4B(0, 255, 0, 100));
}

}  // namespace

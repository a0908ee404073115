// The reference points of the visible area follow the window: the design height stays 768
// and the visible width follows the aspect ratio.
#include "platform/VisibleRect.h"
#include "support/EngineFixture.h"

namespace {

class VisibleRectTest : public EngineFixture {};

TEST_F(VisibleRectTest, PointsFollowTheVisibleArea) {
    // The windows are 768 high like the design, so one pixel is one point and the visible width
    // should equal the window's width: narrower than, equal to and wider than the 1366 of the
    // design.
    for (reef::Size window : {reef::Size(1366, 768), reef::Size(2048, 768), reef::Size(1024, 768)}) {
        setFrameSize(window);
        reef::Rect r = VisibleRect::getVisibleRect();
        EXPECT_FLOAT_EQ(r.size.height, 768.0f);
        EXPECT_NEAR(r.size.width, window.width, 1.0f);
        // The expected points are built from the rect's origin as well as its size, so they also
        // hold when the visible area does not start at zero. y grows upwards: the top is y + h.
        float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
        EXPECT_EQ(VisibleRect::left(), reef::Vec2(x, y + h / 2));
        EXPECT_EQ(VisibleRect::right(), reef::Vec2(x + w, y + h / 2));
        EXPECT_EQ(VisibleRect::top(), reef::Vec2(x + w / 2, y + h));
        EXPECT_EQ(VisibleRect::bottom(), reef::Vec2(x + w / 2, y));
        EXPECT_EQ(VisibleRect::center(), reef::Vec2(x + w / 2, y + h / 2));
        EXPECT_EQ(VisibleRect::leftTop(), reef::Vec2(x, y + h));
        EXPECT_EQ(VisibleRect::rightTop(), reef::Vec2(x + w, y + h));
        EXPECT_EQ(VisibleRect::leftBottom(), reef::Vec2(x, y));
        EXPECT_EQ(VisibleRect::rightBottom(), reef::Vec2(x + w, y));
    }
}

}  // namespace

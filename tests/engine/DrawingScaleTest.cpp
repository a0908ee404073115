// The page's drawing scale: the screen's own up to 2, a quarter lower each time frames run
// slow, never below 1; stalls and a few late frames change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "reef/DrawingScale.h"

using reef::DrawingScale;

namespace {

// Feeds whole judged windows of frames, slowEvery-th one late (0: none); the scale after.
double afterWindows(DrawingScale& scale, int windows, int slowEvery, double lateMs = 34.0) {
    for (int i = 0; i < windows * DrawingScale::kFramesJudged; ++i)
        scale.recordFrame(slowEvery && i % slowEvery == 0 ? lateMs : 16.7);
    return scale.scale();
}

}  // namespace

TEST(DrawingScaleTest, StartsAtTheScreensRatioUpToTwo) {
    const std::vector<std::pair<double, double>> cases = {{3.0, 2.0}, {2.0, 2.0}, {1.5, 1.5}, {1.0, 1.0}, {0.5, 1.0}};
    for (auto [screen, expected] : cases) EXPECT_DOUBLE_EQ(DrawingScale(screen).scale(), expected) << screen;
}

TEST(DrawingScaleTest, SlowFramesStepItDownAQuarterAtATimeToOne) {
    DrawingScale scale(3.0);
    EXPECT_DOUBLE_EQ(afterWindows(scale, 3, 0), 2.0) << "smooth frames keep it";
    EXPECT_DOUBLE_EQ(afterWindows(scale, 1, DrawingScale::kFramesJudged), 2.0) << "one late frame is allowed";
    EXPECT_DOUBLE_EQ(afterWindows(scale, 1, 10), 1.75);
    EXPECT_DOUBLE_EQ(afterWindows(scale, 2, 10), 1.25);
    EXPECT_DOUBLE_EQ(afterWindows(scale, 5, 2), 1.0);
    EXPECT_DOUBLE_EQ(afterWindows(scale, 1, 0), 1.0) << "it never climbs back";
}

TEST(DrawingScaleTest, StallsAreNotSlowFrames) {
    DrawingScale scale(2.0);
    EXPECT_DOUBLE_EQ(afterWindows(scale, 2, 3, DrawingScale::kStallMs), 2.0);
}

TEST(DrawingScaleTest, TheStepIsReportedOnce) {
    DrawingScale scale(2.0);
    int steps = 0;
    for (int i = 0; i < DrawingScale::kFramesJudged; ++i) steps += scale.recordFrame(40.0) ? 1 : 0;
    EXPECT_EQ(steps, 1);
    EXPECT_DOUBLE_EQ(scale.scale(), 1.75);
}

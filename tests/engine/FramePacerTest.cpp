// The browser's display refreshes turned into the game's fixed 60 Hz steps.
#include <gtest/gtest.h>

#include <cmath>

#include "reef/FramePacer.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

struct Screen {
    const char* name;
    double hertz;
    double jitterSeconds;  // each refresh comes this much early or late, alternately
};

class FramePacerRates : public testing::TestWithParam<Screen> {};

TEST_P(FramePacerRates, TenSecondsOfRefreshesGiveTenSecondsOfStepsEvenly) {
    const Screen screen = GetParam();
    reef::FramePacer pacer;
    int total = 0;
    int most = 0;
    const int refreshes = static_cast<int>(std::lround(10 * screen.hertz));
    for (int i = 0; i < refreshes; ++i) {
        double jitter = (i % 2 == 0 ? 1 : -1) * screen.jitterSeconds;
        int steps = pacer.stepsDue(100.0 + i / screen.hertz + jitter, kStep);
        total += steps;
        most = std::max(most, steps);
    }
    EXPECT_NEAR(total, 600, 1) << screen.name;
    // Never bunched: a refresh runs at most the steps its own interval holds, rounded up.
    EXPECT_LE(most, static_cast<int>(std::ceil(60.0 / screen.hertz))) << screen.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, FramePacerRates,
                         testing::Values(Screen{"60 Hz", 60, 0}, Screen{"60 Hz with 2 ms jitter", 60, 0.002},
                                         Screen{"120 Hz", 120, 0.0005}, Screen{"90 Hz", 90, 0},
                                         Screen{"30 Hz (a busy phone)", 30, 0.001}));

TEST(FramePacer, AStallOrAHiddenPageIsNotMadeUpFor) {
    reef::FramePacer pacer;
    EXPECT_EQ(pacer.stepsDue(5.0, kStep), 1);
    // A short hitch is caught up...
    EXPECT_EQ(pacer.stepsDue(5.0 + 3 * kStep, kStep), 3);
    // ...a long one is dropped: one step, and from then on the beat resumes.
    EXPECT_EQ(pacer.stepsDue(7.0, kStep), 1);
    EXPECT_EQ(pacer.stepsDue(7.0 + kStep, kStep), 1);
    // After a restart (the page was shown again) the first refresh runs one step.
    pacer.restart();
    EXPECT_EQ(pacer.stepsDue(7.0 + 2 * kStep, kStep), 1);
    EXPECT_EQ(pacer.stepsDue(7.0 + 2.5 * kStep, kStep), 0);
}

}  // namespace

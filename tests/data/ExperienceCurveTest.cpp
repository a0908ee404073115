// The experience curve that the bar, the level-up, the upgrade box and the results share.
#include "data/CloudSaveManager.h"
#include "data/ExperienceCurve.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "support/GameDataFixture.h"

#include <climits>

namespace {

// Checks the curve's pure arithmetic first, then the same figures taken from the store, then the
// player-level table. The first test passes size, start level and experience directly. The second
// writes them through the store and GameWriter, so the calls without those arguments must find
// them there. The third puts its own small XML table in a temporary folder and points the
// resources at it before looking anything up.
class ExperienceCurveTest : public GameDataFixture {
protected:
    TempDir resources;
};

TEST_F(ExperienceCurveTest, SizesCountFromTheSizeTheGameStartedAt) {
    // A size n adds n * 100, counted from the size after startLevel. For size 4 from level 1 that
    // is 200 + 300 + 400 = 900; with 700 points, 500 went to sizes 2 and 3, so 200 of 400 gives 50
    // percent. A negative start level counts as 0, and a percentage may be negative.
    struct Case {
        int size, startLevel, experience;
        double needed;
        float percent;
    } cases[] = {
        {1, 0, 40, 100, 40},      {2, 0, 100, 300, 0},          {3, 2, 50, 300, 100.0f / 6},
        {8, 0, 3600, 3600, 100},  {4, 1, 700, 900, 50},          {0, 0, 0, 0, 0},
        {-3, 0, 0, 0, 0},         {2, INT_MIN, 0, 300, -50},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ExperienceCurve::neededToFinishSize(c.size, c.startLevel), c.needed) << c.size;
        EXPECT_NEAR(ExperienceCurve::percentOfSize(c.size, c.experience, c.startLevel), c.percent, 0.001f)
            << c.size << " " << c.startLevel << " " << c.experience;
    }
}

TEST_F(ExperienceCurveTest, TheGameInProgressReadsItsStartLevelAndBoostFromTheStore) {
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    store.setIntegerForKey("start_level", 2);
    GameWriter::forTests().setPlayerSize(3);
    GameWriter::forTests().setCurrentXP(299);
    EXPECT_DOUBLE_EQ(ExperienceCurve::neededToFinishCurrentSize(), 300);
    EXPECT_FALSE(ExperienceCurve::currentSizeFinished());
    GameWriter::forTests().setCurrentXP(300);
    EXPECT_TRUE(ExperienceCurve::currentSizeFinished());
    EXPECT_FLOAT_EQ(ExperienceCurve::percentOfCurrentSize(), 100);

    // Each boost level adds half the points again, and the fraction is dropped: 7 * 1.5 = 10.5
    // gives 10. Level -4 makes the factor -1, and a product too large for an int stops at INT_MAX.
    struct Boost {
        int level, points, gain;
    } boosts[] = {{0, 7, 7}, {1, 7, 10}, {3, 100, 250}, {2, -3, -6}, {INT_MAX, INT_MAX, INT_MAX}, {-4, 10, -10}};
    for (const Boost& b : boosts) {
        store.setIntegerForKey("xp_boost", b.level);
        EXPECT_EQ(ExperienceCurve::boostedGainNow(b.points), b.gain) << b.level << " " << b.points;
    }
}

TEST_F(ExperienceCurveTest, ThePlayerLevelTableEndsWithNoNextThreshold) {
    resources.write("xml/player_level.xml", R"(<levels><l id="0" xp="0"/><l id="1" xp="500"/><l id="2" xp="1500"/>
                                               <l id="2" xp="9"/></levels>)");
    useResources(resources.path());
    EXPECT_EQ(ExperienceCurve::nextPlayerLevelXP(0), 500);
    EXPECT_EQ(ExperienceCurve::nextPlayerLevelXP(1), 1500);  // the first of two with id 2
    // No row has id 3, so level 2 is the last.
    EXPECT_EQ(ExperienceCurve::nextPlayerLevelXP(2), std::nullopt);
    EXPECT_EQ(ExperienceCurve::nextPlayerLevelXP(-5), std::nullopt);
    EXPECT_EQ(ExperienceCurve::nextPlayerLevelXP(INT_MAX), std::nullopt);
    CloudSaveManager::getInstance()->setIntegerForKey("player_level", 1);
    EXPECT_EQ(ExperienceCurve::nextPlayerLevelXPNow(), 1500);
}

}  // namespace

// Saved games with values no game writes still load and play.
#include <string>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"

namespace {

// Writes extreme values into the save store, loads them with continueGame and plays for ten
// seconds with random spawning on. The same test body runs once for each row of the table at the
// end. Since play may end in that time, the checks accept either a game scene or the results, then
// save and read the size back.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

struct OddSave {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int size;
    int xp;
    float bonusTime;
    int meals;
};

class OddSaveTest : public GameFixture, public ::testing::WithParamInterface<OddSave> {};

TEST_P(OddSaveTest, LoadsAndPlaysOn) {
    const OddSave& save = GetParam();
    std::string meals;
    // Builds a comma-separated list with no leading comma: three meals give "3,3,3".
    for (int i = 0; i < save.meals; ++i) meals += i ? ",3" : "3";
    store().setStringForKey("fishes_eated", meals);
    store().setFloatForKey("bonus_time_speed", save.bonusTime);
    store().setFloatForKey("bonus_time_slow", save.bonusTime);
    GameScene* scene = continueGame(save.size, save.xp);
    ASSERT_NE(scene, nullptr);
    scene->setRandomSpawning(true);
    Player* fish = scene->getPlayer();
    ASSERT_NE(fish, nullptr);
    EXPECT_GE(fish->getSize(), 1);
    EXPECT_LE(fish->getSize(), 8);
    EXPECT_EQ(game().fishesEaten().size(), static_cast<std::size_t>(save.meals));

    touchDown(1000, 600);
    stepFrames(600);  // ten seconds of play: scoring, spawning, perhaps a death, a win, the results
    GameScene* now = gameScene();
    ASSERT_TRUE(now || showsResults(true));
    // The fish belongs to the first scene, so its pointer may be used only while that scene is
    // still the current one.
    if (now == scene && game().isGameRunning()) {
        EXPECT_NE(fish->getPosition(), reef::Vec2(683, 384));
    }
    touchUp(1000, 600);
    GameWriter::forTests().saveGame();
    // A size of 0 in the old save must not be written back.
    EXPECT_GE(store().getIntegerForKey("player_size", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Saves, OddSaveTest,
                         ::testing::Values(OddSave{"SizeZero", 0, 0, 0.0f, 0}, OddSave{"SizeFifty", 50, 10, 0.0f, 3},
                                           OddSave{"NegativeExperience", 3, -2000000000, 0.0f, 0},
                                           OddSave{"HugeExperience", 2, 2147483647, 0.0f, 0},
                                           OddSave{"HundredThousandMeals", 4, 100, 0.0f, 100000},
                                           OddSave{"EndlessBonuses", 5, 0, 1e30f, 10}),
                         [](const ::testing::TestParamInfo<OddSave>& info) { return info.param.name; });

}  // namespace

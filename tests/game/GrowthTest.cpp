// Experience thresholds, growing through the sizes, winning, and the bubbles.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "data/LevelManager.h"
#include "game/Enemy.h"
#include "game/Fisherman.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Menu.h"
#include "reef/Sprite.h"

namespace {

// Loads a saved game with a chosen size and experience, usually one point short of a threshold,
// and lets increaseScore push it over. What follows is read from three places: the scene's fish
// and field, the running game's state, and the keys written to the save store. The last two tests
// turn to bubbles, which land either in the scene or in its bubble menu. Store, game and audio are
// shared singletons or fixture state, so start_level and xp_boost are set before continueGame
// loads the game.
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

class GrowthTest : public GameFixture {};

// The xp is what the save holds before one point is added, so 99 tests a total of 100. The
// expected totals fit a step of 100 times each size above startLevel: from 0, size 7 needs 100 *
// (1 + ... + 7) = 2800, while size 3 from start level 2 needs only its own 300.
struct ThresholdCase {
    int size;
    int startLevel;
    int xp;
    bool grows;
};

TEST_F(GrowthTest, FishGrowsWhenTheExperienceSinceItsStartingSizeReachesTheThreshold) {
    for (const ThresholdCase& c : {ThresholdCase{1, 0, 99, true}, ThresholdCase{1, 0, 98, false},
                                   ThresholdCase{3, 2, 299, true}, ThresholdCase{3, 2, 298, false},
                                   ThresholdCase{7, 0, 2799, true}, ThresholdCase{2, 0, -500, false}}) {
        store().setIntegerForKey("start_level", c.startLevel);
        GameScene* scene = continueGame(c.size, c.xp);
        scene->increaseScore(1);
        EXPECT_EQ(scene->getPlayer()->getSize(), c.grows ? c.size + 1 : c.size) << c.size << " " << c.xp;
        EXPECT_EQ(game().playerSize(), c.grows ? c.size + 1 : c.size);
    }
}

TEST_F(GrowthTest, GrowingChangesTheFishAndZoomsTheFieldOutAndSavesTheGame) {
    GameScene* scene = continueGame(2, 299);
    putPlayer({300, 300});
    Enemy* right = place(NPC::ENEMY, 1, {900, 500}, 0.9f);
    Enemy* left = place(NPC::ENEMY, 1, {1000, 500}, 0.9f);
    // A negative x scale mirrors the fish. The zoom has to shrink the size of the scale and keep
    // its sign, so 0.9 becomes 0.7 here and -0.9 becomes -0.7.
    left->setScaleX(-0.9f);
    stepFrames(15);
    float background = scene->getBackground()->getScale();
    GameWriter::forTests().setGameStarted(true);

    scene->increaseScore(1);
    stepFrames(15);
    Player* fish = scene->getPlayer();
    EXPECT_EQ(fish->getSize(), 3);
    EXPECT_EQ(scene->getLevel(), 3);
    EXPECT_EQ(fish->getHitSize(), static_cast<float>(LevelManager::getInstance()->getInfoByID(3)->hitSize));
    EXPECT_FLOAT_EQ(fish->getScaleY(), 1.0f);
    EXPECT_NEAR(right->getScaleX(), 0.7f, 1e-5);
    EXPECT_NEAR(right->getScaleY(), 0.7f, 1e-5);
    EXPECT_NEAR(left->getScaleX(), -0.7f, 1e-5);
    EXPECT_NEAR(scene->getBackground()->getScale(), background * 0.95f, 1e-4);
    EXPECT_EQ(game().getStatsPlayerOnLevelTimes(3), 1);
    EXPECT_TRUE(game().IsEnemyKnown(2));
    EXPECT_EQ(store().getIntegerForKey("player_size", 0), 3);
    // Growing does not reset the experience: 299 + 1 is saved as 300.
    EXPECT_EQ(store().getIntegerForKey("current_xp", 0), 300);
    EXPECT_EQ(audio().calls().back().file, "sounds/lvlup.mp3");
}

TEST_F(GrowthTest, GrowingShowsTheNewSizesPageOnceAndPausesPlay) {
    GameScene* scene = continueGame(1, 99);
    store().setBoolForKey("tutorial_level2", false);
    scene->increaseScore(1);
    EXPECT_NE(scene->getChildByTag(GameScene::TUTORIAL_TAG), nullptr);
    // The open page stops play but does not end the game, so running and started differ here.
    EXPECT_FALSE(game().isGameRunning());
    EXPECT_TRUE(game().isGameStarted());
    // Saved while the page is open: the game can still be continued.
    EXPECT_TRUE(store().getBoolForKey("game_started", false));
}

TEST_F(GrowthTest, GrowingPastTheLastSizeWinsWithoutCompletingAnyChallenge) {
    // Size 8 is the last, and its total is 3600. The win leaves the size at 8 instead of moving on
    // to 9.
    GameScene* scene = continueGame(8, 3599);
    // A calendar day left in the store must not be marked finished by a win in an ordinary game.
    store().setIntegerForKey("calendar_challange_currentYear", 2026);
    store().setIntegerForKey("calendar_challange_currentMonth", 12);
    store().setIntegerForKey("calendar_challange_currentDay", 1);
    scene->increaseScore(1);
    EXPECT_TRUE(game().isGameWon());
    EXPECT_FALSE(game().isGameStarted());
    EXPECT_EQ(game().playerSize(), 8);
    EXPECT_EQ(store().getIntegerForKey("total_games_won", 0), 1);
    EXPECT_FALSE(CalendarManager::getInstance()->isDayFinished(2026, 12, 1));
    EXPECT_EQ(bridge.count("increaseScore"), 0u);
    EXPECT_EQ(eventCount("finished"), 0);
    // One more point in the same frame does not win twice.
    scene->increaseScore(1);
    EXPECT_EQ(store().getIntegerForKey("total_games_won", 0), 1);
    // The finished scene is still usable right after the win, which is why a second point can
    // reach it; two frames later it has been replaced.
    stepFrames(2);
    EXPECT_NE(gameScene(), scene);
}

TEST_F(GrowthTest, OnlyFishOfSizeOneOrMoreBlowBubblesAndEveryBubbleGoesAtTheEndOfItsFlight) {
    GameScene* scene = continueGame(3);
    putPlayer({300, 300});
    // A bubble may go to the scene or to the menu, so only the sum of both counts tells whether
    // one was made.
    std::size_t before = scene->getChildrenCount() + scene->getBubbleMenu()->getChildrenCount();
    Enemy* tiny = place(NPC::ENEMY, 0, {500, 300});
    Enemy* star = place(NPC::BONUS_IMMORTALITY, 0, {600, 300});
    Enemy* harpoon = place(NPC::HARPOON, 100, {700, 300});
    Enemy* fish = place(NPC::ENEMY, 2, {800, 300});
    // The four placed creatures are scene children too; the fisherman was there already.
    before += 4;
    std::vector<NPC*> blowers = {tiny, star, harpoon, scene->getFisherman()};
    for (NPC* blower : blowers) scene->generateBubble(blower);
    EXPECT_EQ(scene->getChildrenCount() + scene->getBubbleMenu()->getChildrenCount(), before);

    for (int i = 0; i < 40; ++i) scene->generateBubble(fish);
    EXPECT_EQ(scene->getChildrenCount() + scene->getBubbleMenu()->getChildrenCount(), before + 40);
    // Bubbles are tagged with a running number from 5000, so forty of them end at 5039.
    EXPECT_NE(findByTag(5000), nullptr);
    EXPECT_NE(findByTag(5039), nullptr);
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 1000.0f);  // nothing ends the game meanwhile
    stepFrames(60 * 14);
    for (int tag = 5000; tag < 5040; ++tag) EXPECT_EQ(findByTag(tag), nullptr) << tag;
}

TEST_F(GrowthTest, TappingAnExperienceBubbleAddsBoostedExperienceWithoutScoring) {
    store().setIntegerForKey("xp_boost", 3);
    GameScene* scene = continueGame(2, 10);
    putPlayer({300, 300});
    Enemy* fish = place(NPC::ENEMY, 1, {800, 300});
    reef::Menu* menu = scene->getBubbleMenu();
    // Not every bubble carries experience, and only those that do land in the menu. The cap of 500
    // tries turns bad luck into a failed assert instead of an endless loop.
    for (int i = 0; i < 500 && menu->getChildrenCount() == 0; ++i) scene->generateBubble(fish);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    reef::Node* bubble = menu->getChildren().front();
    // Without its actions the bubble stays where it is put, at full scale, so the tap can be aimed
    // exactly.
    bubble->stopAllActions();
    bubble->setScale(1.0f);
    bubble->setPosition(500, 300);
    // The menu draws its bubbles 1.8 times as far from the screen centre.
    reef::Vec2 centre(683, 384);
    // (500, 300) lies (-183, -84) from the centre, which becomes (-329.4, -151.2), so the tap goes
    // to about (353.6, 232.8).
    reef::Vec2 onScreen = centre + (reef::Vec2(500, 300) - centre) * 1.8f;
    tap(onScreen.x, onScreen.y);
    // The boosted bubble adds 250 to the saved 10. The sum stays below the 300 at which size 2
    // grows.
    EXPECT_EQ(game().currentXP(), 260);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    EXPECT_EQ(game().getStatsPlayerOnLevelTotalXP(2), 0);
}

}  // namespace

// Who eats whom when hit circles touch, the bonuses, deaths and scoring.
#include <cmath>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "game/Enemy.h"
#include "game/Fisherman.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Label.h"
#include "screens/GameInfoBox.h"
#include "screens/XPProgressBar.h"
#include "reef/UserDefault.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

constexpr reef::Vec2 kFishPlace{400, 300};

class ContactTest : public GameFixture {
protected:
    // Set by start(). After a death the game moves on to another scene, so later checks compare
    // this pointer with gameScene() and a second game needs a new start().
    GameScene* scene = nullptr;

    void start(int size) {
        scene = continueGame(size);
        putPlayer(kFishPlace);
    }
    // A still creature whose hit circle sits on the fish's.
    Enemy* placeOnFish(NPC::NPCType_t type, int size, reef::Vec2 offset = {}) {
        Enemy* creature = place(type, size, {0, 0});
        Player* fish = scene->getPlayer();
        // A creature's hit centre is its position plus getHitPointReal(). Subtracting that vector
        // from the fish's hit centre puts the two circles on one centre, whatever the creature's
        // picture or scale. The creature has to exist first to be asked for it, hence the
        // temporary place at {0, 0}.
        creature->setPosition(fish->getHitCentre() - creature->getHitPointReal() + offset);
        return creature;
    }
};

enum class Outcome { FishEats, FishDies, Nothing };

struct ContactCase {
    const char* name;
    int fishSize;
    NPC::NPCType_t type;
    // The size handed to place(), which getSize() need not return: a harpoon made with 100 reports
    // 10. The expectations on the statistics therefore ask the creature and not this field.
    int size;
    bool immortal;
    Outcome outcome;
};

class ContactRuleTest : public ContactTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactRuleTest, DecidesTheMeal) {
    const ContactCase& c = GetParam();
    start(c.fishSize);
    // Five seconds easily outlast the single frame stepped below, so the fish is still immortal
    // when the contact is decided.
    if (c.immortal) GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 5.0f);
    Enemy* creature = placeOnFish(c.type, c.size);
    stepFrames(1);

    Player* fish = scene->getPlayer();
    switch (c.outcome) {
    case Outcome::FishEats:
        EXPECT_TRUE(creature->isBeingEaten());
        EXPECT_FALSE(scene->getCreatures().contains(creature));
        // ASSERT and not EXPECT, because the next line calls back(), which is undefined on an
        // empty list.
        ASSERT_EQ(game().fishesEaten().size(), 1u);
        EXPECT_EQ(game().fishesEaten().back().x, static_cast<float>(creature->getSize()));
        EXPECT_EQ(store().getIntegerForKey("stats_player_total_fishes_eaten", 0), 1);
        EXPECT_EQ(game().getStatsTotalFishesEatenWithID(creature->getSize()), 1);
        // This count has two keys, the fish's size at the meal and the size of what it ate.
        // Swapping them would go unnoticed in a case where both are equal.
        EXPECT_EQ(game().getStatsPlayerOnLevelFishesEatenWithID(c.fishSize, creature->getSize()), 1);
        EXPECT_TRUE(game().isGameRunning());
        break;
    case Outcome::FishDies:
        EXPECT_TRUE(fish->isBeingEaten());
        EXPECT_FALSE(game().isGameRunning());
        EXPECT_EQ(game().getStatsPlayerOnLevelEatenByFishWithID(c.fishSize, creature->getSize()), 1);
        EXPECT_TRUE(game().fishesEaten().empty());
        break;
    case Outcome::Nothing:
        EXPECT_FALSE(creature->isBeingEaten());
        EXPECT_FALSE(fish->isBeingEaten());
        EXPECT_TRUE(scene->getCreatures().contains(creature));
        EXPECT_TRUE(game().isGameRunning());
        break;
    }
}

// The first two rows fix the border: 3 against 3 kills the fish, 3 against 2 feeds it, so the fish
// must be strictly bigger. The size 0 given to blowfish and bonuses takes no part in that
// comparison, as the blowfish kills even a fish of size 8. The names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, ContactRuleTest,
    ::testing::Values(ContactCase{"EqualSizeEnemyWins", 3, NPC::ENEMY, 3, false, Outcome::FishDies},
                      ContactCase{"SmallerEnemyIsEaten", 3, NPC::ENEMY, 2, false, Outcome::FishEats},
                      ContactCase{"ImmortalEatsTheBiggest", 1, NPC::ENEMY, 8, true, Outcome::FishEats},
                      ContactCase{"ImmortalEatsTheBlowfish", 1, NPC::BONUS_DEATH, 0, true, Outcome::FishEats},
                      ContactCase{"ImmortalEatsTheHarpoon", 1, NPC::HARPOON, 100, true, Outcome::FishEats},
                      ContactCase{"BlowfishKills", 8, NPC::BONUS_DEATH, 0, false, Outcome::FishDies},
                      ContactCase{"HarpoonKills", 8, NPC::HARPOON, 100, false, Outcome::FishDies},
                      ContactCase{"TurtleIsAlwaysEaten", 1, NPC::BONUS_SPEED, 0, false, Outcome::FishEats},
                      ContactCase{"SnailIsAlwaysEaten", 1, NPC::BONUS_SLOW, 0, false, Outcome::FishEats},
                      ContactCase{"StarIsAlwaysEaten", 8, NPC::BONUS_IMMORTALITY, 0, false, Outcome::FishEats},
                      ContactCase{"SizeZeroFishIsEaten", 1, NPC::ENEMY, 0, false, Outcome::FishEats}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return info.param.name; });

TEST_F(ContactTest, DeathIsReportedSavedAndLeavesTheSceneAfterFourTenthsOfASecond) {
    start(3);
    Enemy* killer = placeOnFish(NPC::ENEMY, 5);
    stepFrames(1);
    EXPECT_EQ(eventCount("player_eaten:enemy_size:5:player_size:3"), 1);
    // The victim becomes a child of its eater under VICTIM_TAG, which is how the catch stays on
    // screen until the scene changes.
    EXPECT_EQ(killer->getChildByTag(NPC::VICTIM_TAG), scene->getPlayer());
    // The store was saved at the death: the local copy already says so.
    EXPECT_FALSE(reef::UserDefault::getInstance().getStringForKey("data").empty());
    // At 60 frames a second, 0.4 s is 24 frames. 22 frames after the death (0.37 s) the scene must
    // still be there, after 25 (0.42 s) the saved game is closed, and after 27 (0.45 s) another
    // scene runs.
    stepFrames(22);
    EXPECT_EQ(gameScene(), scene);
    stepFrames(3);
    // The default is true, so the check passes only if false was really stored; a missing key
    // would fail it.
    EXPECT_FALSE(store().getBoolForKey("game_started", true));
    stepFrames(2);
    EXPECT_NE(gameScene(), scene);
}

TEST_F(ContactTest, BlowfishAndHarpoonDeathsAreCountedAndReported) {
    start(2);
    placeOnFish(NPC::BONUS_DEATH, 0);
    stepFrames(1);
    EXPECT_EQ(eventCount("bonus_death:player_size:2"), 1);
    EXPECT_EQ(game().getStatsPlayerOnLevelBonusDeathEatenBy(2), 1);
    EXPECT_EQ(game().getStatsPlayerBonusDeathEatenByTotal(), 1);
    // The blowfish was made with size 0, yet its kill is entered under 10 in the table of eaters
    // by size.
    EXPECT_EQ(game().getStatsPlayerOnLevelEatenByFishWithID(2, 10), 1);

    stepFrames(30);
    // Emptied between the two games, so that the checks after the harpoon see what the second
    // death recorded and nothing from the first.
    bridge.calls.clear();
    start(4);
    placeOnFish(NPC::HARPOON, 100);
    stepFrames(1);
    EXPECT_EQ(eventCount("bonus_harpoon:player_size:4"), 1);
    EXPECT_EQ(openedAchievements(), std::vector<int>{60});
}

TEST_F(ContactTest, EatingAnEnemyOfSizeFourScoresNinePointsBoostedByTheUpgrade) {
    store().setIntegerForKey("xp_boost", 2);
    start(6);
    placeOnFish(NPC::ENEMY, 4);
    // One frame is enough for the meal and too short for the point that play itself earns every
    // second, which would spoil the exact totals below.
    stepFrames(1);
    EXPECT_EQ(game().currentXP(), 18);
    EXPECT_EQ(scene->getInfoBox()->getXPProgressBar()->getXPLabel()->getString(), "18/2100");
    // The boost reaches the experience but not this statistic: 18 points were credited above,
    // while the level's total keeps the plain 9.
    EXPECT_EQ(game().getStatsPlayerOnLevelTotalXP(6), 9);
    EXPECT_EQ(store().getIntegerForKey("total_eaten_fishes", 0), 1);
    EXPECT_EQ(eventCount("fish_eaten"), 1);
    ASSERT_FALSE(audio().calls().empty());
    EXPECT_EQ(audio().calls().back().file, "sounds/ham.mp3");
    EXPECT_EQ(audio().calls().back().volume, 1.0f);
}

TEST_F(ContactTest, MealSoundIsSilentWhenMusicIsOff) {
    store().setBoolForKey("music_on", false);
    start(2);
    placeOnFish(NPC::ENEMY, 1);
    stepFrames(1);
    ASSERT_FALSE(audio().calls().empty());
    // With the music off the sound is still played, at volume 0, so the call is expected in the
    // record and not its absence.
    EXPECT_EQ(audio().calls().back().volume, 0.0f);
}

TEST_F(ContactTest, BonusesAddTenSecondsEachAndCountDown) {
    start(2);
    placeOnFish(NPC::BONUS_IMMORTALITY, 0);
    stepFrames(1);
    // The tolerance is far below one frame (0.0167 s), so this also fixes the order within a
    // frame: time is taken off before the contact adds its ten seconds.
    EXPECT_NEAR(game().bonusTime(GameManager::Bonus::Immortality), 10.0f, 1e-4);
    EXPECT_NE(scene->getPlayer()->getActionByTag(GameScene::BLINK_ACTION_TAG), nullptr);
    stepFrames(240);
    placeOnFish(NPC::BONUS_IMMORTALITY, 0);
    stepFrames(1);
    // 241 frames have run since the first star, leaving 10 - 4.017 = 5.983 s, and the second adds
    // 10 to give 15.983. A bonus that reset the time instead of adding to it would show 10.
    EXPECT_NEAR(game().bonusTime(GameManager::Bonus::Immortality), 16.0f, 0.05f);
    EXPECT_EQ(game().getStatsPlayerBonusImmortalityEatenTotal(), 2);
    EXPECT_EQ(game().getStatsPlayerInGameBonusImmortalityEaten(), 2);

    // The bonuses are placed in separate frames because the fish takes one creature a frame. That
    // is why speed is one frame further down than slow in the checks below.
    placeOnFish(NPC::BONUS_SPEED, 0);
    stepFrames(1);
    placeOnFish(NPC::BONUS_SLOW, 0);
    stepFrames(1);
    // The bar shows what is left of each bonus (as of the frame before).
    EXPECT_NE(scene->getInfoBox()->getSpeedLabel()->getString().find("10.0"), std::string::npos);
    // The label lags by a frame: 15.983 less one frame is 15.967, which rounds to 16.0.
    EXPECT_NE(scene->getInfoBox()->getImmortalityLabel()->getString().find("16.0"), std::string::npos);
    EXPECT_NEAR(game().bonusTime(GameManager::Bonus::Speed), 10.0f - 1.0f / 60, 1e-3);
    EXPECT_NEAR(game().bonusTime(GameManager::Bonus::Slow), 10.0f, 1e-3);
    EXPECT_EQ(game().getStatsPlayerOnLevelBonusSpeedEaten(2), 1);
    EXPECT_EQ(game().getStatsPlayerOnLevelBonusSlowEaten(2), 1);
    EXPECT_EQ(eventCount("bonus_speed"), 1);
    EXPECT_EQ(eventCount("bonus_slow"), 1);
    EXPECT_EQ(eventCount("bonus_immortality"), 2);
}

TEST_F(ContactTest, BlinkingEndsWithTheFishFullyVisibleWhenImmortalityRunsOut) {
    start(2);
    placeOnFish(NPC::BONUS_IMMORTALITY, 0);
    stepFrames(1);
    // Less than one frame, so the next step carries the time past zero: 0.01 - 0.0167 is negative.
    // The exact comparison with 0.0f at the end demands that it stops at zero.
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 0.01f);
    stepFrames(10);
    Player* fish = scene->getPlayer();
    EXPECT_EQ(fish->getActionByTag(GameScene::BLINK_ACTION_TAG), nullptr);
    // Removing the blink halfway could leave the fish partly transparent, so the opacity must be
    // put back as well.
    EXPECT_EQ(fish->getOpacity(), 255);
    EXPECT_EQ(game().bonusTime(GameManager::Bonus::Immortality), 0.0f);
}

TEST_F(ContactTest, AtMostOneMealPerFrame) {
    start(3);
    Enemy* first = placeOnFish(NPC::ENEMY, 1);
    Enemy* second = placeOnFish(NPC::ENEMY, 2);
    // Both creatures are smaller than the fish and lie on the same centre, so either could be
    // eaten. The one added first goes first, and the other waits for the next frame.
    stepFrames(1);
    EXPECT_TRUE(first->isBeingEaten());
    EXPECT_FALSE(second->isBeingEaten());
    stepFrames(1);
    EXPECT_TRUE(second->isBeingEaten());
    EXPECT_EQ(game().fishesEaten().size(), 2u);
}

TEST_F(ContactTest, CirclesThatOnlyMeetDoNotTouch) {
    start(3);
    Player* fish = scene->getPlayer();
    Enemy* prey = placeOnFish(NPC::ENEMY, 1);
    float apart = fish->getHitSizeReal() + prey->getHitSizeReal();
    // Half a point outside the sum of the two hit sizes, then, after the move by one point below,
    // half a point inside it. Staying off the exact border keeps float rounding from deciding the
    // result.
    prey->setPosition(prey->getPosition() + reef::Vec2(apart + 0.5f, 0));
    stepFrames(1);
    EXPECT_FALSE(prey->isBeingEaten());
    prey->setPosition(prey->getPosition() - reef::Vec2(1.0f, 0));
    stepFrames(1);
    EXPECT_TRUE(prey->isBeingEaten());
}

TEST_F(ContactTest, FishermanTakesEnemiesAnyTimeButTheFishOnlyWithTheHookDown) {
    start(2);
    Fisherman* fisherman = scene->getFisherman();
    reef::Vec2 hook = fisherman->getHitCentre();
    Enemy* enemy = place(NPC::ENEMY, 3, {0, 0});
    enemy->setPosition(hook - enemy->getHitPointReal());
    // With the hook already down the catch would not show that enemies are taken while it is up.
    ASSERT_FALSE(fisherman->isHookDown());
    stepFrames(1);
    EXPECT_TRUE(enemy->isBeingEaten());
    EXPECT_TRUE(fisherman->isCatching());
    EXPECT_FALSE(scene->getCreatures().contains(enemy));
    EXPECT_EQ(eventCount("fisherman_catched:enemy"), 1);
}

TEST_F(ContactTest, HookedFishIsCaughtUnlessImmortal) {
    start(2);
    Fisherman* fisherman = scene->getFisherman();
    waitForTheHookInTheSea(fisherman);
    ASSERT_TRUE(fisherman->isHookDown());
    // Waiting for the hook can take a while, so whatever was recorded meanwhile is dropped before
    // the catch is counted.
    bridge.calls.clear();
    Player* fish = scene->getPlayer();
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 5.0f);
    putPlayer(fisherman->getHitCentre() - fish->getHitPointReal());
    stepFrames(1);
    EXPECT_FALSE(fish->isBeingEaten());

    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 0.0f);
    // Placed again because the boat may have drifted during the last frame and carried the hook
    // away from the fish.
    putPlayer(fisherman->getHitCentre() - fish->getHitPointReal());
    stepFrames(1);
    EXPECT_TRUE(fish->isBeingEaten());
    EXPECT_FALSE(game().isGameRunning());
    EXPECT_EQ(eventCount("fisherman_catched:player"), 1);
    EXPECT_EQ(openedAchievements(), std::vector<int>{60});
    stepFrames(30);
    EXPECT_NE(gameScene(), scene);
}

TEST_F(ContactTest, HarpoonTakesFishBlowfishAndHarpoonsButNoBonus) {
    start(1);
    Enemy* harpoon = place(NPC::HARPOON, 100, {900, 500});
    // Read once, before any step, so that all six creatures lie on the same point of the harpoon.
    reef::Vec2 tip = harpoon->getHitCentre();
    std::vector<Enemy*> taken, left;
    for (NPC::NPCType_t type : {NPC::ENEMY, NPC::BONUS_DEATH, NPC::HARPOON}) {
        Enemy* e = place(type, 4, {0, 0});
        e->setPosition(tip - e->getHitPointReal());
        taken.push_back(e);
    }
    for (NPC::NPCType_t type : {NPC::BONUS_SPEED, NPC::BONUS_SLOW, NPC::BONUS_IMMORTALITY}) {
        Enemy* e = place(type, 0, {0, 0});
        e->setPosition(tip - e->getHitPointReal());
        left.push_back(e);
    }
    // One frame must take all three: the limit of one meal a frame holds for the fish, not for the
    // harpoon.
    stepFrames(1);
    for (Enemy* e : taken) {
        EXPECT_TRUE(e->isBeingEaten()) << e->getType();
        EXPECT_FALSE(scene->getCreatures().contains(e));
    }
    for (Enemy* e : left) EXPECT_TRUE(scene->getCreatures().contains(e)) << e->getType();
    // The event says "enemy" for whatever the harpoon takes, so the blowfish and the second
    // harpoon count along with the fish.
    EXPECT_EQ(eventCount("harpoon_catched:enemy"), 3);
    // 2.5 seconds later the harpoon must have dropped its catch, with nothing left under
    // VICTIM_TAG.
    stepFrames(150);
    EXPECT_EQ(harpoon->getChildByTag(NPC::VICTIM_TAG), nullptr);
}

}  // namespace

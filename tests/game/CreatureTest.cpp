// The creatures' own rules: speeds, start places, staying in the water, leaving the field,
// the fisherman's boat and rod.
#include <cmath>
#include <cstdlib>

#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "data/SeededRandom.h"
#include "game/Enemy.h"
#include "game/Fisherman.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Sprite.h"

namespace {

class CreatureTest : public GameFixture {};

TEST_F(CreatureTest, DrawnSpeedsAndStartPlacesKeepToTheirKinds) {
    continueGame(1);
    // A fixed seed makes the 300 rounds draw the same values in every run, so a failure can be
    // repeated.
    SeededRandom::game().seed(7);
    for (int i = 0; i < 300; ++i) {
        Enemy* fish = Enemy::create(NPC::ENEMY, 3, 1.1f);
        float x = fish->getSpeed().x;
        // A sideways speed of zero is ruled out because such a fish would wait outside the edge
        // and not swim in.
        EXPECT_TRUE(x != 0.0f && std::fabs(x) <= 5.0f) << x;
        EXPECT_GE(fish->getSpeed().y, -2.5f);
        EXPECT_LT(fish->getSpeed().y, 2.5f);
        float halfWidth = 1.1f * fish->getImage()->getContentSize().width * 0.5f;
        // The sign of the speed picks the side: a fish heading right starts half its scaled width
        // left of 0, one heading left the same distance beyond 1366, so both begin just out of
        // sight.
        EXPECT_FLOAT_EQ(fish->getPositionX(), x > 0 ? -halfWidth : 1366.0f + halfWidth);
        EXPECT_EQ(fish->getScaleX() < 0, x < 0);

        Enemy* turtle = Enemy::create(NPC::BONUS_SPEED, 0, 1.0f);
        EXPECT_EQ(std::fabs(turtle->getSpeed().x), 5.0f);

        Enemy* star = Enemy::create(NPC::BONUS_IMMORTALITY, 0, 1.0f);
        EXPECT_EQ(star->getSpeed(), reef::Vec2(0.0f, -1.5f));
        EXPECT_FLOAT_EQ(star->getPositionY(), 768.0f);

        Enemy* harpoon = Enemy::create(NPC::HARPOON, 100, 1.0f);
        EXPECT_EQ(harpoon->getSize(), 10);
        EXPECT_LE(std::fabs(harpoon->getSpeed().x), 5.0f);
        EXPECT_GE(harpoon->getSpeed().y, -5.0f);
        EXPECT_LE(harpoon->getSpeed().y, 0.0f);
        // The middle of the field's width (1366 / 2) and 200 points above its top edge at 768.
        EXPECT_EQ(harpoon->getPosition(), reef::Vec2(683.0f, 968.0f));
        EXPECT_EQ(harpoon->getHitSize(), 20.0f);
    }
}

TEST_F(CreatureTest, EnemyScaleFollowsItsSizeAroundTheLevelEvenBelowZero) {
    GameScene* scene = continueGame(6);
    for (int i = 0; i < 200; ++i) scene->generateEnemy();
    for (std::size_t i = 0; i < scene->getCreatures().size(); ++i) {
        Enemy* e = scene->getCreatures().at(i);
        EXPECT_GE(e->getSize(), 0);
        EXPECT_LE(e->getSize(), 8);
        // At level 6 a fish of size 6 gets 0.2 + 0.9 = 1.1, size 8 gets 1.5, and size 0 gets -1.0
        // + 0.9 = -0.1. The negative value is expected and must not be clamped.
        EXPECT_NEAR(e->getCreationScale(), (e->getSize() - 6 + 1) * 0.2f + 0.9f, 1e-5);
        // Magnitudes are compared because the sign of the x scale also tells which way the fish
        // faces.
        EXPECT_NEAR(std::fabs(e->getScaleX()), std::fabs(e->getCreationScale()), 1e-5);
    }
}

TEST_F(CreatureTest, FishTurnAtTheTopAndBottomWhileSinkingBonusesDoNot) {
    continueGame(1);
    Enemy* fish = place(NPC::ENEMY, 2, {300, 769});
    fish->setSpeed({3, 2});
    fish->updatePosition(1.0f);
    EXPECT_EQ(fish->getSpeed().y, -2.0f);
    fish->setPosition(300, -1);
    // Two rules meet here: below the bottom edge -9 is turned to 9 and then limited to 5, and the
    // sideways 7 is limited to 5 too.
    fish->setSpeed({7, -9});
    fish->updatePosition(1.0f);
    EXPECT_EQ(fish->getSpeed(), reef::Vec2(5.0f, 5.0f));
    Enemy* snail = place(NPC::BONUS_SLOW, 0, {300, -5});
    snail->setSpeed({0, -1.5f});
    snail->updatePosition(1.0f);
    EXPECT_EQ(snail->getSpeed().y, -1.5f);
}

TEST_F(CreatureTest, SizeZeroFishSpins) {
    continueGame(1);
    bool spun = false;
    // Not every fish of size 0 has to spin, so up to 20 are tried until one does, while size 1
    // must have no action in any round.
    for (int i = 0; i < 20 && !spun; ++i) {
        Enemy* tiny = Enemy::create(NPC::ENEMY, 0, 1.0f);
        spun = tiny->getNumberOfRunningActions() == 1;
        EXPECT_EQ(Enemy::create(NPC::ENEMY, 1, 1.0f)->getNumberOfRunningActions(), 0u);
    }
    EXPECT_TRUE(spun);
}

TEST_F(CreatureTest, CreaturesLeaveOnlyBeyondTheEdgesTheyHeadFor) {
    GameScene* scene = continueGame(1);
    putPlayer({683, 400});
    auto at = [&](reef::Vec2 where, reef::Vec2 speed) {
        Enemy* e = place(NPC::ENEMY, 3, where);
        e->setSpeed(speed);
        return e;
    };
    // Leaving the field may release the last reference, and getParent() is called on this fish
    // afterwards. The others that leave are only compared by address, so plain pointers do for
    // them.
    reef::RefPtr<Enemy> goneLeft(at({-200, 300}, {-1, 0}));  // kept to see it leave the field
    Enemy* comingInFromLeft = at({-200, 300}, {1, 0});
    Enemy* goneRight = at({1600, 300}, {1, 0});
    Enemy* stays = at({200, 150}, {2, 0});
    Enemy* aboveTop = at({500, 1200}, {1, 0});
    Enemy* belowBottom = at({500, -300}, {-1, 0});
    stepFrames(1);
    const CreatureList& list = scene->getCreatures();
    EXPECT_FALSE(list.contains(goneLeft.get()));
    EXPECT_TRUE(list.contains(comingInFromLeft));
    EXPECT_FALSE(list.contains(goneRight));
    EXPECT_TRUE(list.contains(stays));
    // Being above the top is no reason to go, since harpoons start up there at 968 and still have
    // to come in.
    EXPECT_TRUE(list.contains(aboveTop));
    EXPECT_FALSE(list.contains(belowBottom));
    EXPECT_EQ(goneLeft->getParent(), nullptr);
    // Each creature still there moved exactly once in the frame.
    EXPECT_FLOAT_EQ(stays->getPositionX(), 202.0f);
    // This fish follows directly after one that is removed in the same frame. A pass that skipped
    // the next entry would leave it at -200, and one that repeated it would give -198.
    EXPECT_FLOAT_EQ(comingInFromLeft->getPositionX(), -199.0f);
}

TEST_F(CreatureTest, BoatStaysWithinTheVisibleWidth) {
    GameScene* scene = continueGame(1);
    Fisherman* fisherman = scene->getFisherman();
    float halfBoat = fisherman->getChildren().front()->getContentSize().width / 2;
    // Ten points short of the right edge and drifting towards it, so the boat has to turn early in
    // the run; the assertion on the drift makes sure of the direction.
    fisherman->setPositionX(1366.0f - halfBoat - 10.0f);
    ASSERT_GT(fisherman->getDrift().x, 0.0f);
    SeededRandom::game().seed(1);
    float lowest = 1e9f, highest = -1e9f;
    // 3600 frames are one minute of play, with the outermost positions collected and compared once
    // at the end.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        putPlayer({100, 100});
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 100.0f);  // the rod cannot end the game
        stepFrames(1);
        lowest = std::min(lowest, fisherman->getPositionX());
        highest = std::max(highest, fisherman->getPositionX());
    }
    EXPECT_GE(lowest - halfBoat, -1.0f);
    EXPECT_LE(highest + halfBoat, 1367.0f);
}

TEST_F(CreatureTest, PlayerTakenByTheRodHangsFiftyFurtherRight) {
    GameScene* scene = continueGame(2);
    putPlayer({500, 400});
    Player* fish = scene->getPlayer();
    Enemy* enemy = place(NPC::ENEMY, 1, {800, 400});
    // Taken before eatFish(), which hangs the catch under another parent. Local positions before
    // and after would not be comparable, so both are converted to world space.
    reef::Vec2 fishOnScreen = fish->getParent()->convertToWorldSpace(fish->getPosition());
    reef::Vec2 enemyOnScreen = enemy->getParent()->convertToWorldSpace(enemy->getPosition());
    Fisherman* fisherman = scene->getFisherman();
    fisherman->eatFish(fish);
    reef::Vec2 fishNow = fish->getParent()->convertToWorldSpace(fish->getPosition());
    EXPECT_NEAR(fishNow.x, fishOnScreen.x + 50.0f, 0.01f);
    EXPECT_NEAR(fishNow.y, fishOnScreen.y, 0.01f);
    stepFrames(200);  // reeled up, then taken off
    // The same call on an enemy must leave it where it was on screen; the 50 points belong to the
    // player's fish alone.
    fisherman->eatFish(enemy);
    reef::Vec2 enemyNow = enemy->getParent()->convertToWorldSpace(enemy->getPosition());
    EXPECT_NEAR(enemyNow.x, enemyOnScreen.x, 0.01f);
    EXPECT_NEAR(enemyNow.y, enemyOnScreen.y, 0.01f);
}

}  // namespace

// Deaths that explain themselves: a readable catch in the 0.4 s before the results, the cause
// named on the results with the picture of what did it, and a warning at the edge where a
// creature that can eat the fish comes in, until it is wholly in view.
#include <string>

#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "game/EdgeWarnings.h"
#include "game/Enemy.h"
#include "game/Fisherman.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "platform/VisibleRect.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"
#include "screens/EndGameScene.h"

namespace {

GameManager& game() { return *GameManager::getInstance(); }

reef::Texture* picture(const std::string& name) { return reef::TextureCache::getInstance().addImage(name); }

class DeathExplainedTest : public GameFixture {
protected:
    GameScene* scene = nullptr;

    void start(int size) {
        scene = continueGame(size);
        putPlayer({400, 300});
    }
    Enemy* placeOnFish(NPC::NPCType_t type, int size) {
        Enemy* creature = place(type, size, {0, 0});
        Player* fish = scene->getPlayer();
        creature->setPosition(fish->getHitCentre() - creature->getHitPointReal());
        return creature;
    }
    bool showsCatchBurst() const {
        for (reef::Node* child : scene->getChildren()) {
            auto* sprite = dynamic_cast<reef::Sprite*>(child);
            if (sprite && sprite->getTexture() == picture("images/game/catch_burst.png")) return true;
        }
        return false;
    }
    // The results' line of what ended the game: its text and the picture beside it.
    void expectCause(const std::string& text, const std::string& image) {
        stepFrames(30);
        ASSERT_TRUE(showsResults());
        reef::Node* line = findByTag(EndGameScene::CAUSE_TAG);
        ASSERT_NE(line, nullptr);
        std::string shown;
        for (reef::Node* part : line->getChildren())
            if (auto* label = dynamic_cast<reef::Label*>(part)) shown = label->getString();
        EXPECT_EQ(shown, text);
        auto* sprite = dynamic_cast<reef::Sprite*>(line->getChildByTag(EndGameScene::CAUSE_PICTURE_TAG));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), picture(image));
        EXPECT_TRUE(isInside(line, runningScene())) << "the whole line shows";
    }
};

TEST_F(DeathExplainedTest, EachDeathShowsItsCatchAndNamesItsCauseOnTheResults) {
    struct Case {
        NPC::NPCType_t killer;
        int size;
        const char* text;
        const char* image;
    } cases[] = {{NPC::ENEMY, 5, "Eaten by", "images/game/enemies/5.png"},
                 {NPC::BONUS_DEATH, 0, "Poisoned", "images/game/bonus/blowfish.png"},
                 {NPC::HARPOON, 100, "Hit by a harpoon", "images/game/bonus/harpoon.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        start(3);
        Enemy* killer = placeOnFish(c.killer, c.size);
        stepFrames(1);
        ASSERT_TRUE(scene->getPlayer()->isBeingEaten());
        EXPECT_TRUE(showsCatchBurst());
        // Swallowed in front of its eater, where the player sees it go.
        EXPECT_GT(scene->getPlayer()->getLocalZOrder(), 0);
        EXPECT_EQ(scene->getPlayer()->getParent(), killer);
        expectCause(c.text, c.image);
    }
    // A game won, or played on, names no cause.
    start(3);
    EXPECT_EQ(game().death(), GameManager::Death::None);
}

TEST_F(DeathExplainedTest, TheFishermansCatchIsNamedWithHisBoat) {
    start(2);
    Fisherman* fisherman = scene->getFisherman();
    waitForTheHookInTheSea(fisherman);
    ASSERT_TRUE(fisherman->isHookDown());
    GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 0.0f);
    putPlayer(fisherman->getHitCentre() - scene->getPlayer()->getHitPointReal());
    stepFrames(1);
    ASSERT_TRUE(scene->getPlayer()->isBeingEaten());
    EXPECT_TRUE(showsCatchBurst());
    expectCause("Caught by the fisherman", "images/game/bonus/boat.png");
}

// Made just outside an edge as the game makes them, they swim (or sink) in at a steady speed.
TEST_F(DeathExplainedTest, AWarningShowsWhereACreatureThatCanEatTheFishComesInUntilItIsIn) {
    struct Case {
        const char* name;
        NPC::NPCType_t type;
        int size;
        reef::Vec2 speed;
        EdgeWarnings::Edge edge;
    } cases[] = {{"bigger fish from the left", NPC::ENEMY, 5, {4, 0}, EdgeWarnings::Edge::Left},
                 {"fish of the same size from the right", NPC::ENEMY, 3, {-4, 0}, EdgeWarnings::Edge::Right},
                 {"smaller fish", NPC::ENEMY, 2, {4, 0}, EdgeWarnings::Edge::None},
                 {"harpoon", NPC::HARPOON, 100, {0, -5}, EdgeWarnings::Edge::Top},
                 {"harpoon hanging still above", NPC::HARPOON, 100, {0, 0}, EdgeWarnings::Edge::None},
                 {"snail", NPC::BONUS_SLOW, 0, {0, -1.5f}, EdgeWarnings::Edge::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(3);
        putPlayer({683, 120});  // out of the way
        Enemy* creature = Enemy::create(c.type, c.size, 1.0f);
        creature->setSpeed(c.speed);
        creature->setScaleX(std::abs(creature->getScaleX()) * (c.speed.x < 0 ? -1.0f : 1.0f));
        const reef::Rect visible = VisibleRect::getVisibleRect();
        const float halfWidth = creature->getImage()->getContentSize().width / 2;
        if (c.speed.x > 0) {
            creature->setPosition(visible.getMinX() - halfWidth, 500);
        } else if (c.speed.x < 0) {
            creature->setPosition(visible.getMaxX() + halfWidth, 500);
        } else {
            creature->setPositionY(visible.getMaxY() + (c.type == NPC::HARPOON ? 200.0f : 0.0f));
        }
        scene->addCreature(creature);
        stepFrames(1);

        EdgeWarnings* warnings = scene->getEdgeWarnings();
        reef::Node* warning = warnings->warningFor(creature);
        if (c.edge == EdgeWarnings::Edge::None) {
            EXPECT_EQ(warning, nullptr);
            continue;
        }
        ASSERT_NE(warning, nullptr);
        const reef::Vec2 at = warning->getPosition();
        switch (c.edge) {
        case EdgeWarnings::Edge::Left: EXPECT_FLOAT_EQ(at.x, visible.getMinX() + EdgeWarnings::kInset); break;
        case EdgeWarnings::Edge::Right: EXPECT_FLOAT_EQ(at.x, visible.getMaxX() - EdgeWarnings::kInset); break;
        default: EXPECT_FLOAT_EQ(at.y, visible.getMaxY() - EdgeWarnings::kUnderHud); break;
        }
        if (c.edge != EdgeWarnings::Edge::Top) {
            EXPECT_FLOAT_EQ(at.y, 500);
        }
        // It stays while the creature comes in, and goes once the creature is wholly in view.
        int frames = 0;
        while (warnings->warningFor(creature) && frames < 600) {
            stepFrames(1);
            ++frames;
        }
        EXPECT_EQ(warnings->warningFor(creature), nullptr);
        EXPECT_GT(frames, 10);
        EXPECT_TRUE(visible.containsPoint(creature->getPosition()));
    }
}

// The fish eats one creature a frame and that ends the frame's pass over the field: the
// creatures after it in the list keep their warnings as they were, not made again.
TEST_F(DeathExplainedTest, AWarningLastsThroughAMealEarlierInTheField) {
    start(3);
    Enemy* meal = place(NPC::ENEMY, 1, {683, 600});  // first in the list, away from the fish
    meal->setSpeed({0, 0});
    Enemy* coming = Enemy::create(NPC::ENEMY, 5, 1.0f);
    coming->setSpeed({4, 0});
    const reef::Rect visible = VisibleRect::getVisibleRect();
    coming->setPosition(visible.getMinX() - coming->getImage()->getContentSize().width / 2, 500);
    scene->addCreature(coming);
    stepFrames(1);
    reef::Node* warning = scene->getEdgeWarnings()->warningFor(coming);
    ASSERT_NE(warning, nullptr);

    meal->setPosition(scene->getPlayer()->getHitCentre() - meal->getHitPointReal());
    stepFrames(1);
    ASSERT_TRUE(meal->isBeingEaten());
    EXPECT_EQ(scene->getEdgeWarnings()->warningFor(coming), warning);
    stepFrames(1);
    EXPECT_EQ(scene->getEdgeWarnings()->warningFor(coming), warning);
}

}  // namespace

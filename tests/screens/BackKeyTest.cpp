// The back key on the game screen once the game is over.
#include "HudFixture.h"

#include "game/Enemy.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/Scene.h"

class BackKeyTest : public HudFixture {
protected:
    static GameScene* gameScene() {
        reef::Scene* running = reef::Director::getInstance()->getRunningScene();
        return running && !running->getChildren().empty() ? dynamic_cast<GameScene*>(running->getChildren().front())
                                                          : nullptr;
    }
};

// Pressed in the moment between the death and the results, the key must not save the lost
// game as one to continue: the next game starts from the egg.
TEST_F(BackKeyTest, BackKeyRightAfterADeathDoesNotKeepTheLostGame) {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", 3);
    for (const char* page : {"level3", "move", "bonus", "fisherman"})
        GameManager::getInstance()->setTutorialShown(page);
    reef::Scene* next = GameScene::scene();
    auto* field = static_cast<GameScene*>(next->getChildren().front());
    field->setRandomSpawning(false);
    reef::Director::getInstance()->replaceScene(next);
    stepFrames(1);
    ASSERT_EQ(gameScene(), field);
    Player* fish = field->getPlayer();
    ASSERT_NE(fish, nullptr);

    Enemy* killer = Enemy::create(NPC::ENEMY, 5, 1.0f);
    field->addCreature(killer);
    killer->setSpeed(reef::Vec2());
    killer->setPosition(fish->getHitCentre() - killer->getHitPointReal());
    stepFrames(1);
    ASSERT_TRUE(fish->isBeingEaten());

    pressKey(reef::KeyCode::KEY_BACK);
    stepFrames(2);
    EXPECT_FALSE(store->getBoolForKey("game_started", true));
    GameScene* fresh = gameScene();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, field);
    EXPECT_NE(fresh->getChildByTag(GameScene::EGG_TAG), nullptr);
}

// The game screen once the game is over: the back key and a page still open.
#include "HudFixture.h"

#include <initializer_list>

#include "data/GameWriter.h"
#include "data/Quest.h"
#include "game/Enemy.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/Scene.h"

class GameOverTest : public HudFixture {
protected:
    // A continued game of that size on a quiet field, the given pages already shown.
    GameScene* playContinuedGame(int size, std::initializer_list<const char*> pagesShown) {
        CloudSaveManager* store = CloudSaveManager::getInstance();
        store->setBoolForKey("game_started", true);
        store->setIntegerForKey("player_size", size);
        for (const char* page : pagesShown) GameManager::getInstance()->setTutorialShown(page);
        GameWriter::forTests().loadGame();
        reef::Scene* next = GameScene::scene();
        auto* field = static_cast<GameScene*>(next->getChildren().front());
        field->setRandomSpawning(false);
        reef::Director::getInstance()->replaceScene(next);
        stepFrames(1);
        return field;
    }

    static GameScene* gameScene() {
        reef::Scene* running = reef::Director::getInstance()->getRunningScene();
        return running && !running->getChildren().empty() ? dynamic_cast<GameScene*>(running->getChildren().front())
                                                          : nullptr;
    }
};

// Pressed in the moment between the death and the results, the key must not save the lost
// game as one to continue: it goes to the results with nothing left to continue.
TEST_F(GameOverTest, BackKeyRightAfterADeathDoesNotKeepTheLostGame) {
    GameScene* field = playContinuedGame(3, {"level3", "move", "bonus", "fisherman"});
    ASSERT_EQ(gameScene(), field);
    Player* fish = field->getPlayer();
    ASSERT_NE(fish, nullptr);

    Enemy* killer = Enemy::create(NPC::ENEMY, 5, 1.0f);
    field->addCreature(killer);
    killer->setSpeed(reef::Vec2());
    killer->setPosition(fish->getHitCentre() - killer->getHitPointReal());
    stepFrames(1);
    ASSERT_TRUE(fish->isBeingEaten());

    pressBack();
    stepFrames(2);
    EXPECT_FALSE(CloudSaveManager::getInstance()->getBoolForKey("game_started", true));
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showEndOfGame"});
}

// A meal that completes the challenge and grows the fish opens the new size's page; closing
// it must not start play again in the seconds before the results.
TEST_F(GameOverTest, ClosingAPageAfterTheChallengeWasCompletedKeepsPlayStopped) {
    CloudSaveManager::getInstance()->setBoolForKey("calendar_challange_started", true);
    QuestManager::getInstance()->m_currentQuest = Quest::create(1, "xp", "", 10);
    GameScene* field = playContinuedGame(1, {"level1", "move", "bonus", "fisherman"});
    ASSERT_TRUE(GameManager::getInstance()->isGameRunning());

    field->increaseScore(100);
    ASSERT_EQ(GameManager::getInstance()->playerSize(), 2);
    ASSERT_NE(field->getChildByTag(GameScene::TUTORIAL_TAG), nullptr);
    field->closeTutorialCallback(nullptr);
    stepFrames(1);
    EXPECT_FALSE(GameManager::getInstance()->isGameRunning());
    EXPECT_EQ(gameScene(), field);
}

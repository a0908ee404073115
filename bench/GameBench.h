#pragma once
// What the game benchmarks share: a saved game at a chosen size with every tutorial page seen,
// continued in a new game scene, and creatures topped up to a count in the water below the
// fish's lane (where the hook does not reach them).
#include <string>

#include "BenchEngine.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "game/Enemy.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/Scene.h"

namespace bench {

inline GameScene* gameScene() {
    for (reef::Node* child : reef::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* scene = dynamic_cast<GameScene*>(child)) return scene;
    return nullptr;
}

inline reef::Vec2 placeOf(int i) { return reef::Vec2(50.0f + float((i * 137) % 1266), 250.0f + float((i * 53) % 160)); }

inline void topUpCreatures(GameScene* scene, int& placed, std::size_t count) {
    while (scene->getCreatures().size() < count) {
        int i = placed++;
        Enemy* creature = Enemy::create(NPC::ENEMY, i % 9, 1.0f);
        creature->setPosition(placeOf(i));
        creature->setSpeed(reef::Vec2(0.0f, (i % 2 ? 0.3f : -0.3f)));
        creature->countHitPointAndSizeReal();
        scene->addCreature(creature);
    }
}

// A saved game at playerSize with every tutorial page seen, in a fresh data folder, loaded.
inline void prepareSavedGame(int playerSize) {
    useTemporaryDataFolderAndNoSound();
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", playerSize);
    GameManager* game = GameManager::getInstance();
    for (const char* page : {"move", "bonus", "fisherman"}) game->setTutorialShown(page);
    for (int size = 1; size <= 8; ++size) game->setTutorialShown("level" + std::to_string(size));
    GameWriter::forTests().loadGame();
}

// The fish swims right for ever, wrapping round.
inline void swimForEver(GameScene* scene) {
    scene->getPlayer()->setPosition(100, 100);
    scene->getPlayer()->setTarget(reef::Vec2(100000, 100));
}

// The game at playerSize after half a second of play, the fish swimming.
inline GameScene* startGame(int playerSize) {
    prepareSavedGame(playerSize);
    reef::Director* director = reef::Director::getInstance();
    director->runWithScene(GameScene::scene());
    for (int i = 0; i < 30; ++i) director->mainLoop(1.0f / 60);
    GameScene* scene = gameScene();
    swimForEver(scene);
    return scene;
}

}  // namespace bench

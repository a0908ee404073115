#include "game/GameFlow.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/GameScene.h"
#include "reef/Director.h"

void GameFlow::showMainMenu() { startNextGame(!GameManager::getInstance()->m_gameStarted); }

void GameFlow::showEndOfGame() { startNextGame(true); }

void GameFlow::showGameWon() { startNextGame(true); }

void GameFlow::startNextGame(bool gameOver) {
    CloudSaveManager::getInstance()->setBoolForKey("calendar_challange_started", false);
    if (gameOver) GameManager::getInstance()->resetLoadedGame();
    reef::Director::getInstance()->replaceScene(GameScene::scene());
}

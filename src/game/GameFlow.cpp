#include "game/GameFlow.h"

#include "data/GameManager.h"
#include "game/GameScene.h"
#include "progress/DailyChallenge.h"
#include "reef/Director.h"
#include "reef/Scheduler.h"

namespace {

// The scheduler's target for the scene change; any fixed address does.
const char kFlowTarget = 0;

}  // namespace

void GameFlow::showMainMenu() { startNextGame(!GameManager::getInstance()->m_gameStarted); }

void GameFlow::showEndOfGame() { startNextGame(true); }

void GameFlow::showGameWon() { startNextGame(true); }

void GameFlow::startNextGame(bool gameOver) {
    DailyChallenge::stop();
    if (gameOver) GameManager::getInstance()->resetLoadedGame();
    // The next game is built on the next frame, so that the game being left finishes its frame
    // (and its end-of-game state stays readable) before a new game loads over it.
    reef::Director::getInstance()->getScheduler()->schedule(
        [](float) { reef::Director::getInstance()->replaceScene(GameScene::scene()); }, &kFlowTarget, 0.0f, 0, 0.0f,
        false, "next_game");
}

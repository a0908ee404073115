#include "app/GameFlow.h"

#include "app/NextGameStandIn.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/QuestManager.h"
#include "game/GameScene.h"
#include "platform/AnalyticsHelper.h"
#include "progress/DailyChallenge.h"
#include "reef/Director.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

}  // namespace

void GameFlow::show(reef::Scene* scene) {
    reef::Director* director = reef::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

// Until the start-up screens come, a launch goes straight into the game: the saved one, or
// the daily challenge whose keys are set.
void GameFlow::showFirstScene() {
    if (DailyChallenge::isRunning())
        playDailyChallenge();
    else
        playGame();
}

// Stand-in until the loading screen comes.
void GameFlow::showLoading() { playGame(); }

// Stand-in until the language screen comes.
void GameFlow::showTranslate() { playGame(); }

// Stand-in until the main menu comes: a new game, continuing the one that was left.
void GameFlow::showMainMenu() {
    leaveGame(!game().m_gameStarted);
    playGame();
}

void GameFlow::playGame() {
    game().loadGame();
    show(GameScene::scene());
}

void GameFlow::playDailyChallenge() {
    startDailyChallenge();
    playGame();
}

// Stand-in until the calendar comes.
void GameFlow::showCalendar() { playGame(); }

// Stand-in until the results come.
void GameFlow::showEndOfGame() { show(nextGameStandIn()); }

// Stand-in until the won screen comes.
void GameFlow::showGameWon() { show(nextGameStandIn()); }

reef::Scene* GameFlow::nextGameStandIn() {
    return NextGameStandIn::create([this] {
        leaveGame(true);
        playGame();
    });
}

void GameFlow::quit() {
    store().saveToCloud();
    reef::Director::getInstance()->end();
}

void GameFlow::leaveGame(bool gameOver) {
    DailyChallenge::stop();
    if (gameOver) game().resetLoadedGame();
}

void GameFlow::startDailyChallenge() {
    const reef::LocalDate day = DailyChallenge::chosenDay();
    AnalyticsHelper::logEvent("ui", "button_press", "challenge_play", QuestManager::daySeed(day.year, day.month, day.day));
    DailyChallenge::start();
}

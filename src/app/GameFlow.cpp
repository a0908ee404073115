#include "app/GameFlow.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/QuestManager.h"
#include "game/GameScene.h"
#include "platform/AnalyticsHelper.h"
#include "progress/CalendarScene.h"
#include "progress/DailyChallenge.h"
#include "reef/Clock.h"
#include "reef/Director.h"
#include "reef/TransitionFade.h"
#include "screens/EndGameRecords.h"
#include "screens/EndGameScene.h"
#include "screens/GameWonScene.h"

namespace {

constexpr float kWonScreenFade = 0.4f;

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

// The calendar only stores the chosen day; playing it is the flow's.
void GameFlow::showCalendar() {
    show(CalendarScene::scene([this](reef::Ref*) { playDailyChallenge(); }, true));
}

// The game is booked once, here, before its results are built. After the won screen the
// results fade in; straight from a game they replace it at once.
void GameFlow::showEndOfGame() {
    const bool fromWonScreen = game().m_gameWon;
    reef::Scene* results = EndGameScene::scene(EndGameRecords::book(reef::Clock::getInstance().today()));
    show(fromWonScreen ? reef::TransitionFade::create(kWonScreenFade, results) : results);
}

void GameFlow::showGameWon() { show(GameWonScene::scene()); }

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

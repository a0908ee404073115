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
#include "screens/MainMenuScene.h"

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

// Until the start-up screens come, a launch goes straight to the menu.
void GameFlow::showFirstScene() { showMainMenu(); }

// Stand-in until the loading screen comes.
void GameFlow::showLoading() { showMainMenu(); }

// Stand-in until the language screen comes.
void GameFlow::showTranslate() { showMainMenu(); }

// A daily challenge ends when the menu is shown; the menu offers to continue the saved game.
void GameFlow::showMainMenu() {
    DailyChallenge::stop();
    game().loadGame();
    if (store().getIntegerForKey("time_started", 0) == 0)
        store().setIntegerForKey("time_started", static_cast<int>(reef::Clock::getInstance().now()));
    show(MainMenuScene::scene());
}

void GameFlow::playGame() {
    game().loadGame();
    show(GameScene::scene());
}

void GameFlow::playDailyChallenge() {
    startDailyChallenge();
    playGame();
}

void GameFlow::showCalendar() { show(CalendarScene::scene(&MainMenuScene::startChallengeCallback, true)); }

// Stand-in until the results come: the menu, which leaves the finished game readable.
void GameFlow::showEndOfGame() { showMainMenu(); }

// Stand-in until the won screen comes: the won game is saved as over, as the results save it.
void GameFlow::showGameWon() {
    game().saveGame();
    showMainMenu();
}

void GameFlow::quit() {
    store().saveToCloud();
    reef::Director::getInstance()->end();
}

void GameFlow::startDailyChallenge() {
    const reef::LocalDate day = DailyChallenge::chosenDay();
    AnalyticsHelper::logEvent("ui", "button_press", "challenge_play", QuestManager::daySeed(day.year, day.month, day.day));
    DailyChallenge::start();
}

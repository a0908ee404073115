#include "app/GameFlow.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "game/GameScene.h"
#include "progress/CalendarScene.h"
#include "progress/DailyChallenge.h"
#include "reef/Clock.h"
#include "reef/Director.h"
#include "reef/TransitionFade.h"
#include "screens/EndGameRecords.h"
#include "screens/EndGameScene.h"
#include "screens/GameWonScene.h"
#include "screens/LoadingScreen.h"
#include "screens/MainMenuScene.h"
#include "screens/SplashScreen.h"
#include "screens/TranslateScene.h"

#include <string>

namespace {

constexpr float kWonScreenFade = 0.4f;

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

reef::LocalDate today() { return reef::Clock::getInstance().today(); }

// The screen of type T on screen, or nullptr.
template <class T>
T* runningScreen() {
    reef::Scene* running = reef::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    for (reef::Node* child : running->getChildren())
        if (auto* screen = dynamic_cast<T*>(child)) return screen;
    return nullptr;
}

}  // namespace

void GameFlow::show(reef::Scene* scene) {
    reef::Director* director = reef::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

void GameFlow::fadeTo(reef::Scene* scene, float seconds) {
    reef::Director::getInstance()->replaceScene(reef::TransitionFade::create(seconds, scene));
}

void GameFlow::showFirstScene() { show(SplashScreen::scene()); }

void GameFlow::showLoading() { fadeTo(LoadingScreen::scene(), 0.4f); }

void GameFlow::showTranslate() { fadeTo(TranslateScene::scene(), 0.5f); }

void GameFlow::showLanguageForOptions() {
    m_optionsAfterLanguage = true;
    showTranslate();
}

// A daily challenge ends when the menu is shown; the menu offers to continue the saved game.
void GameFlow::showMainMenu() {
    DailyChallenge::stop();
    GameWriter().loadGame();
    if (store().get(keys::timeStarted) == 0)
        store().set(keys::timeStarted, static_cast<int>(reef::Clock::getInstance().now()));
    reef::Scene* menu = MainMenuScene::scene();
    show(menu);
    if (!m_optionsAfterLanguage) return;
    m_optionsAfterLanguage = false;
    if (auto* layer = dynamic_cast<MainMenuScene*>(menu->getChildByTag(MainMenuScene::kLayerTag))) layer->openOptions();
}

void GameFlow::saveGameAndShowMainMenu() {
    GameWriter().saveGame();
    showMainMenu();
}

// The reset keeps a backup of the old store and saves; the language is put back and saved too.
void GameFlow::startOverAndShowMainMenu() {
    const std::string language = store().get(keys::language);
    store().reset();
    store().set(keys::language, language);
    store().saveToCloud();
    showMainMenu();
}

void GameFlow::playGame() {
    GameWriter().loadGame();
    show(GameScene::scene());
}

void GameFlow::playNewGame() {
    if (DailyChallenge::isRunning()) DailyChallenge::restartProgress();
    GameWriter().startNewGame();
    playGame();
}

void GameFlow::playNewDailyChallenge() {
    GameWriter().startNewGame();
    startDailyChallenge();
    playGame();
}

// The calendar stores the chosen day; its play button starts the challenge as the menu does.
void GameFlow::showCalendar() { show(CalendarScene::scene(&MainMenuScene::startChallengeCallback, true)); }

// The game is booked once, here, before its results are built, and just after the results'
// first event. (A won game booked while the game was in the background was booked earlier.) After the won screen the
// results fade in; straight from a game they replace it at once.
void GameFlow::showEndOfGame() {
    const bool fromWonScreen = game().isGameWon();
    EndGameScene::announce();
    const EndGameRecords::Outcome outcome = m_bookedWin ? *m_bookedWin : bookGame();
    m_bookedWin.reset();
    reef::Scene* results = EndGameScene::scene(outcome);
    if (fromWonScreen)
        fadeTo(results, kWonScreenFade);
    else
        show(results);
}

void GameFlow::showGameWon() { show(GameWonScene::scene()); }

void GameFlow::saveProgress() {
    if (!store().holdsSavedProgress()) return;  // quitting before loading: nothing to keep
    if (GameScene* playing = runningScreen<GameScene>()) playing->saveGameInProgress();
    if (runningScreen<GameWonScene>() && !m_bookedWin) m_bookedWin = bookGame();
    store().saveToCloud();
}

void GameFlow::pausePlay() {
    if (GameScene* playing = runningScreen<GameScene>()) playing->pausePlay();
}

void GameFlow::quit() {
    saveProgress();
    reef::Director::getInstance()->end();
}

void GameFlow::startDailyChallenge() { DailyChallenge::start(); }

EndGameRecords::Outcome GameFlow::bookGame() {
    const EndGameRecords::Outcome outcome = EndGameRecords::book(today());
    GameWriter writer;
    writer.setGameStarted(false);
    writer.saveGame();
    return outcome;
}

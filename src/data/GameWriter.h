#pragma once
// The one way to change the game in progress that GameManager holds. Only the game scene, which
// plays the game, and the flow, which starts, books and ends games, can make a writer; every
// other screen reads the game through GameManager's const accessors, so none can leave the
// fish's size, the saved game and the scene disagreeing.
#include "data/GameManager.h"

#include <vector>

class GameWriter {
public:
    // Tests and benchmarks set a game up as play would leave it.
    static GameWriter forTests() { return GameWriter(); }

    // GameManager's save and restore of the game in progress.
    void saveGame() { game().saveGame(); }
    void loadGame() { game().loadGame(); }
    void resetLoadedGame() { game().resetLoadedGame(); }
    void startNewGame() { game().startNewGame(); }
    void addGameXP(int xp) { game().addGameXP(xp); }

    void setGameStarted(bool started) { game().m_gameStarted = started; }
    void setGameRunning(bool running) { game().m_gameRunning = running; }
    void setGameWon(bool won) { game().m_gameWon = won; }
    void setPlayerSize(int size) { game().m_playerSize = size; }
    void setCurrentXP(int xp) { game().m_currentXP = xp; }
    void setBonusTime(GameManager::Bonus bonus, float seconds);
    void addMeal(int size) { game().m_fishesEaten.emplace_back(static_cast<float>(size), 0.0f); }
    void setMeals(std::vector<reef::Vec2> meals) { game().m_fishesEaten = std::move(meals); }
    void setDeath(GameManager::Death death, int bySize = 0) {
        game().m_death = death;
        game().m_deathBySize = bySize;
    }

private:
    friend class GameScene;
    friend class GameFlow;
    GameWriter() = default;

    static GameManager& game() { return *GameManager::getInstance(); }
};

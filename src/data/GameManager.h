#pragma once
// The game in progress (size, experience, bonus timers, meals) with its save and restore, and
// the ledger of statistics: one small operation per counter, each building its settings key
// anew ("stats_player_level_times_3", ...) and reading or raising it in the settings store.
// Nothing here saves the store except saveGame() and resetLoadedGame(). A node that is never
// placed in a scene.
#include "reef/Node.h"
#include "reef/Types.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class GameManager : public reef::Node {
public:
    static GameManager* getInstance();
    static void resetForTests();
    // Audio id of the background music, set by the main menu to change its volume.
    static int m_backgroundAudioID;

    bool m_gameStarted = false;
    int m_currentXP = 0;
    int m_playerSize = 0;
    float m_bonusTimeSpeed = 0.0f;
    float m_bonusTimeSlow = 0.0f;
    float m_bonusTimeImmortality = 0.0f;  // never saved
    bool m_gameRunning = false;
    bool m_gameWon = false;
    // One point (size id, 0) per creature eaten in this game, in order.
    std::vector<reef::Vec2> m_fishesEaten;
    // What ended the game being played, for its results (never saved: a game continued later
    // is alive). None while it goes on, and for a game won or a challenge completed.
    enum class Death { None, EatenBy, Caught, Harpoon, Poisoned };
    Death m_death = Death::None;
    int m_deathBySize = 0;  // of the enemy fish that ate the fish

    void saveGame();
    void loadGame();
    void resetLoadedGame();
    // A new game begins ("play", a daily challenge or "play again"): one more in
    // "games_played", then resetLoadedGame().
    void startNewGame();
    // Once for a store kept before "play again" counted as a game: "games_played" is raised to
    // the games begun at size 1 ("stats_player_level_times_1"), which never overcounts.
    static void countReplaysOnce();

    // m_currentXP += int((1 + 0.5 * "xp_boost") * xp).
    void addGameXP(int xp);
    int getUpgradePointsAvailable();
    void increaseUpgradeValue(const std::string& key);

    void openKnownEnemy(int id);
    bool IsEnemyKnown(int id);
    void setTutorialShown(const std::string& name);
    bool wasTutorialShown(const std::string& name);

    // "hh:mm:s.ss": 75.5 -> "00:01:15.50".
    static std::string formatTimeStats(float seconds);

    // Per player size ("level") and creature size id.
    int getStatsPlayerOnLevelTimes(int level);
    void increaseStatsPlayerOnLevelTimes(int level);
    int getStatsPlayerOnLevelFishesEaten(int level);
    void increaseStatsPlayerOnLevelFishesEaten(int level);
    int getStatsPlayerOnLevelFishesEatenWithID(int level, int id);
    void increaseStatsPlayerOnLevelFishesEatenWithID(int level, int id);
    int getStatsPlayerOnLevelEatenByFishWithID(int level, int id);
    void increaseStatsPlayerEatenByFishWithID(int level, int id);
    int getStatsPlayerOnLevelTotalXP(int level);
    void increaseStatsPlayerOnLevelTotalXP(int level, int xp);
    float getStatsPlayerOnLevelTotalMetersSwimmed(int level);
    void increaseStatsPlayerOnLevelTotalMetersSwimmed(int level, float meters);
    float getStatsPlayerOnLevelInGameMetersSwimmed(int level);
    void increaseStatsPlayerOnLevelInGameMetersSwimmed(int level, float meters);
    float getStatsPlayerOnLevelTotalTime(int level);
    void increaseStatsPlayerOnLevelTotalTime(int level, float seconds);
    int getStatsPlayerOnLevelBonusSlowEaten(int level);
    void increaseStatsPlayerOnLevelBonusSlowEaten(int level);
    int getStatsPlayerOnLevelBonusSpeedEaten(int level);
    void increaseStatsPlayerOnLevelBonusSpeedEaten(int level);
    int getStatsPlayerOnLevelBonusImmortalityEaten(int level);
    void increaseStatsPlayerOnLevelBonusImmortalityEaten(int level);
    void increaseStatsPlayerOnLevelBonusDeathEaten(int level);
    int getStatsPlayerOnLevelBonusDeathEatenBy(int level);
    void increaseStatsPlayerOnLevelBonusDeathEatenBy(int level);
    int getStatsTotalFishesEatenWithID(int id);
    void increaseStatsTotalFishesEatenWithID(int id);

    // The current game.
    int getStatsPlayerInGameBonusSlowEaten();
    void increaseStatsPlayerInGameBonusSlowEaten();
    void setStatsPlayerInGameBonusSlowEaten(int n);
    int getStatsPlayerInGameBonusSpeedEaten();
    void increaseStatsPlayerInGameBonusSpeedEaten();
    void setStatsPlayerInGameBonusSpeedEaten(int n);
    int getStatsPlayerInGameBonusImmortalityEaten();
    void increaseStatsPlayerInGameBonusImmortalityEaten();
    void setStatsPlayerInGameBonusImmortalityEaten(int n);
    int getStatsPlayerInGameBonusDeathEaten();
    void increaseStatsPlayerInGameBonusDeathEaten();
    void setStatsPlayerInGameBonusDeathEaten(int n);
    int getStatsPlayerInGameBonusDeathEatenBy();
    void increaseStatsPlayerInGameBonusDeathEatenBy();
    void setStatsPlayerInGameBonusDeathEatenBy(int n);

    // All games.
    int getStatsPlayerBonusSlowEatenTotal();
    void increaseStatsPlayerBonusSlowEatenTotal();
    int getStatsPlayerBonusSpeedEatenTotal();
    void increaseStatsPlayerBonusSpeedEatenTotal();
    int getStatsPlayerBonusImmortalityEatenTotal();
    void increaseStatsPlayerBonusImmortalityEatenTotal();
    int getStatsPlayerBonusDeathEatenTotal();
    void increaseStatsPlayerBonusDeathEatenTotal();
    int getStatsPlayerBonusDeathEatenByTotal();
    void increaseStatsPlayerBonusDeathEatenByTotal();

    // Adds to a stored counter, saturating at the int range (a stored value may be anything).
    static void addToInt(const std::string& key, int amount);
    // Adds seconds of play to a stored time. The sum is kept exactly beside the store, which
    // holds floats: a float alone stops growing by a frame near 146 hours.
    void addPlayTime(const std::string& key, float seconds);

private:
    void stampGameInProgress();
    struct ExactTime {
        float stored = 0;  // what this sum last wrote to the store
        double exact = 0;
    };

    GameManager();
    static GameManager* m_instance;

    // The fixed part of a key, then "_" and each number in decimal. The text lives in one
    // buffer reused by the next call (the game counts time and distance every frame without
    // allocating): use it before building another key.
    static const std::string& statsKey(const char* fixedPart, std::initializer_list<int> numbers = {});
    static int readInt(const std::string& key);
    static float readFloat(const std::string& key);
    static void addToFloat(const std::string& key, float amount);
    static void writeInt(const std::string& key, int value);

    std::map<std::string, ExactTime, std::less<>> m_playTimes;
};

#pragma once
// The game in progress (size, experience, bonus timers, meals) with its save and restore, read
// by anyone and changed through a GameWriter alone, and the ledger of statistics: one small
// operation per counter, each building its settings key anew ("stats_player_level_times_3",
// ...) and reading or raising it in the settings store. Nothing here saves the store except
// saveGame() and resetLoadedGame(). A node that is never placed in a scene.
#include "data/SettingsKeys.h"
#include "reef/Node.h"
#include "reef/Types.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GameManager : public reef::Node {
public:
    static GameManager* getInstance();
    static void resetForTests();
    // Audio id of the background music, set by the main menu to change its volume.
    static int m_backgroundAudioID;

    // What ended the game being played, for its results (never saved: a game continued later
    // is alive). None while it goes on, and for a game won or a challenge completed.
    enum class Death { None, EatenBy, Caught, Harpoon, Poisoned };
    enum class Bonus { Speed, Slow, Immortality };
    static constexpr Bonus kBonuses[] = {Bonus::Speed, Bonus::Slow, Bonus::Immortality};

    // The game in progress, as the game scene and the flow left it (they change it through a
    // GameWriter; nothing else can).
    bool isGameStarted() const { return m_gameStarted; }
    bool isGameRunning() const { return m_gameRunning; }
    bool isGameWon() const { return m_gameWon; }
    int playerSize() const { return m_playerSize; }
    int currentXP() const { return m_currentXP; }
    // Seconds left of the bonus.
    float bonusTime(Bonus bonus) const;
    // One point (size id, 0) per creature eaten in this game, in order.
    const std::vector<reef::Vec2>& fishesEaten() const { return m_fishesEaten; }
    Death death() const { return m_death; }
    int deathBySize() const { return m_deathBySize; }  // of the enemy fish that ate the fish

    // Once for a store kept before "play again" counted as a game: "games_played" is raised to
    // the games begun at size 1 ("stats_player_level_times_1"), which never overcounts.
    static void countReplaysOnce();

    int getUpgradePointsAvailable();
    void increaseUpgradeValue(const std::string& key);

    void openKnownEnemy(int id);
    bool IsEnemyKnown(int id);
    void setTutorialShown(const std::string& name);
    bool wasTutorialShown(const std::string& name);

    // "hh:mm:s.ss": 75.5 -> "00:01:15.50".
    static std::string formatTimeStats(float seconds);

    // The ledger. Each counter is an entry of the catalogue (data/SettingsKeys.h): a family
    // per player size ("level") and creature size id, or one key. A reading inserts the
    // entry's default; a raise saturates at the int range (a stored value may be anything).
    static int count(const IntKeys& counter, std::initializer_list<int> numbers);
    static void raise(const IntKeys& counter, std::initializer_list<int> numbers, int amount = 1);
    static float sum(const FloatKeys& counter, std::initializer_list<int> numbers);
    static void add(const FloatKeys& counter, std::initializer_list<int> numbers, float amount);
    void addTime(const FloatKeys& counter, std::initializer_list<int> numbers, float seconds);
    static int count(const IntKey& counter);
    static void raise(const IntKey& counter, int amount = 1);
    static void set(const IntKey& counter, int value);
    // Adds seconds of play to a stored time. The sum is kept exactly beside the store, which
    // holds floats: a float alone stops growing by a frame near 146 hours.
    void addTime(const FloatKey& counter, float seconds) { addPlayTime(counter.name, seconds); }

    // The counters by name.
    int getStatsPlayerOnLevelTimes(int level) { return count(keys::statsPlayerLevelTimes, {level}); }
    void increaseStatsPlayerOnLevelTimes(int level) { raise(keys::statsPlayerLevelTimes, {level}); }
    int getStatsPlayerOnLevelFishesEaten(int level) { return count(keys::statsPlayerLevelTotalFishesEaten, {level}); }
    void increaseStatsPlayerOnLevelFishesEaten(int level) { raise(keys::statsPlayerLevelTotalFishesEaten, {level}); }
    int getStatsPlayerOnLevelFishesEatenWithID(int level, int id) {
        return count(keys::statsPlayerLevelTotalFishesEaten, {level, id});
    }
    void increaseStatsPlayerOnLevelFishesEatenWithID(int level, int id) {
        raise(keys::statsPlayerLevelTotalFishesEaten, {level, id});
    }
    int getStatsPlayerOnLevelEatenByFishWithID(int level, int id) {
        return count(keys::statsPlayerLevelEatenByFish, {level, id});
    }
    void increaseStatsPlayerEatenByFishWithID(int level, int id) { raise(keys::statsPlayerLevelEatenByFish, {level, id}); }
    int getStatsPlayerOnLevelTotalXP(int level) { return count(keys::statsPlayerLevelTotalXp, {level}); }
    void increaseStatsPlayerOnLevelTotalXP(int level, int xp) { raise(keys::statsPlayerLevelTotalXp, {level}, xp); }
    float getStatsPlayerOnLevelTotalMetersSwimmed(int level) {
        return sum(keys::statsPlayerLevelTotalMetersSwimmed, {level});
    }
    void increaseStatsPlayerOnLevelTotalMetersSwimmed(int level, float meters) {
        add(keys::statsPlayerLevelTotalMetersSwimmed, {level}, meters);
    }
    float getStatsPlayerOnLevelInGameMetersSwimmed(int level) {
        return sum(keys::statsPlayerLevelInGameMetersSwimmed, {level});
    }
    void increaseStatsPlayerOnLevelInGameMetersSwimmed(int level, float meters) {
        add(keys::statsPlayerLevelInGameMetersSwimmed, {level}, meters);
    }
    float getStatsPlayerOnLevelTotalTime(int level) { return sum(keys::statsPlayerLevelTotalTime, {level}); }
    void increaseStatsPlayerOnLevelTotalTime(int level, float seconds) {
        addTime(keys::statsPlayerLevelTotalTime, {level}, seconds);
    }
    int getStatsPlayerOnLevelBonusSlowEaten(int level) { return count(keys::statsPlayerLevelBonusSlowEaten, {level}); }
    void increaseStatsPlayerOnLevelBonusSlowEaten(int level) { raise(keys::statsPlayerLevelBonusSlowEaten, {level}); }
    int getStatsPlayerOnLevelBonusSpeedEaten(int level) { return count(keys::statsPlayerLevelBonusSpeedEaten, {level}); }
    void increaseStatsPlayerOnLevelBonusSpeedEaten(int level) { raise(keys::statsPlayerLevelBonusSpeedEaten, {level}); }
    int getStatsPlayerOnLevelBonusImmortalityEaten(int level) {
        return count(keys::statsPlayerLevelBonusImmortalityEaten, {level});
    }
    void increaseStatsPlayerOnLevelBonusImmortalityEaten(int level) {
        raise(keys::statsPlayerLevelBonusImmortalityEaten, {level});
    }
    void increaseStatsPlayerOnLevelBonusDeathEaten(int level) { raise(keys::statsPlayerLevelBonusDeathEaten, {level}); }
    int getStatsPlayerOnLevelBonusDeathEatenBy(int level) {
        return count(keys::statsPlayerLevelBonusDeathEatenBy, {level});
    }
    void increaseStatsPlayerOnLevelBonusDeathEatenBy(int level) {
        raise(keys::statsPlayerLevelBonusDeathEatenBy, {level});
    }
    int getStatsTotalFishesEatenWithID(int id) { return count(keys::statsPlayerTotalFishesEatenWithId, {id}); }
    void increaseStatsTotalFishesEatenWithID(int id) { raise(keys::statsPlayerTotalFishesEatenWithId, {id}); }

    // The current game.
    int getStatsPlayerInGameBonusSlowEaten() { return count(keys::statsPlayerInGameBonusSlowEaten); }
    void increaseStatsPlayerInGameBonusSlowEaten() { raise(keys::statsPlayerInGameBonusSlowEaten); }
    void setStatsPlayerInGameBonusSlowEaten(int n) { set(keys::statsPlayerInGameBonusSlowEaten, n); }
    int getStatsPlayerInGameBonusSpeedEaten() { return count(keys::statsPlayerInGameBonusSpeedEaten); }
    void increaseStatsPlayerInGameBonusSpeedEaten() { raise(keys::statsPlayerInGameBonusSpeedEaten); }
    void setStatsPlayerInGameBonusSpeedEaten(int n) { set(keys::statsPlayerInGameBonusSpeedEaten, n); }
    int getStatsPlayerInGameBonusImmortalityEaten() { return count(keys::statsPlayerInGameBonusImmortalityEaten); }
    void increaseStatsPlayerInGameBonusImmortalityEaten() { raise(keys::statsPlayerInGameBonusImmortalityEaten); }
    void setStatsPlayerInGameBonusImmortalityEaten(int n) { set(keys::statsPlayerInGameBonusImmortalityEaten, n); }
    int getStatsPlayerInGameBonusDeathEaten() { return count(keys::statsPlayerInGameBonusDeathEaten); }
    void increaseStatsPlayerInGameBonusDeathEaten() { raise(keys::statsPlayerInGameBonusDeathEaten); }
    void setStatsPlayerInGameBonusDeathEaten(int n) { set(keys::statsPlayerInGameBonusDeathEaten, n); }
    int getStatsPlayerInGameBonusDeathEatenBy() { return count(keys::statsPlayerInGameBonusDeathEatenBy); }
    void increaseStatsPlayerInGameBonusDeathEatenBy() { raise(keys::statsPlayerInGameBonusDeathEatenBy); }
    void setStatsPlayerInGameBonusDeathEatenBy(int n) { set(keys::statsPlayerInGameBonusDeathEatenBy, n); }

    // All games.
    int getStatsPlayerBonusSlowEatenTotal() { return count(keys::statsBonusSlowEatenTotal); }
    void increaseStatsPlayerBonusSlowEatenTotal() { raise(keys::statsBonusSlowEatenTotal); }
    int getStatsPlayerBonusSpeedEatenTotal() { return count(keys::statsBonusSpeedEatenTotal); }
    void increaseStatsPlayerBonusSpeedEatenTotal() { raise(keys::statsBonusSpeedEatenTotal); }
    int getStatsPlayerBonusImmortalityEatenTotal() { return count(keys::statsBonusImmortalityEatenTotal); }
    void increaseStatsPlayerBonusImmortalityEatenTotal() { raise(keys::statsBonusImmortalityEatenTotal); }
    int getStatsPlayerBonusDeathEatenTotal() { return count(keys::statsBonusDeathEatenTotal); }
    void increaseStatsPlayerBonusDeathEatenTotal() { raise(keys::statsBonusDeathEatenTotal); }
    int getStatsPlayerBonusDeathEatenByTotal() { return count(keys::statsBonusDeathEatenByTotal); }
    void increaseStatsPlayerBonusDeathEatenByTotal() { raise(keys::statsBonusDeathEatenByTotal); }

private:
    friend class GameWriter;

    void saveGame();
    void loadGame();
    void resetLoadedGame();
    // A new game begins ("play", a daily challenge or "play again"): one more in
    // "games_played", then resetLoadedGame().
    void startNewGame();
    // m_currentXP += int((1 + 0.5 * "xp_boost") * xp).
    void addGameXP(int xp);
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
    static const std::string& statsKey(std::string_view fixedPart, std::initializer_list<int> numbers = {});
    static void addToInt(std::string_view key, int amount);
    void addPlayTime(std::string_view key, float seconds);

    bool m_gameStarted = false;
    int m_currentXP = 0;
    int m_playerSize = 0;
    float m_bonusTimeSpeed = 0.0f;
    float m_bonusTimeSlow = 0.0f;
    float m_bonusTimeImmortality = 0.0f;  // never saved
    bool m_gameRunning = false;
    bool m_gameWon = false;
    std::vector<reef::Vec2> m_fishesEaten;
    Death m_death = Death::None;
    int m_deathBySize = 0;

    std::map<std::string, ExactTime, std::less<>> m_playTimes;
};

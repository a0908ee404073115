#include "data/GameManager.h"

#include "data/CloudSaveManager.h"
#include "data/ExperienceCurve.h"
#include "data/ProgressMerge.h"
#include "data/SingletonRegistry.h"
#include "data/TextNumbers.h"
#include "reef/Clock.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::size_t kMealsReserved = 2000;
constexpr const char* kFishesEatenKey = "fishes_eated";
constexpr const char* kGamesPlayedKey = "games_played";
// Set once the count of games played includes the replays of older versions.
constexpr const char* kReplaysCountedKey = "games_played_counts_replays";

// Every counter's key (or the fixed part of it) is named once: its reader and its writers
// cannot drift apart.
constexpr const char* kStatsPlayerLevelTimes = "stats_player_level_times";
constexpr const char* kStatsPlayerLevelTotalFishesEaten = "stats_player_level_total_fishes_eaten";
constexpr const char* kStatsPlayerLevelEatenByFish = "stats_player_level_eaten_by_fish";
constexpr const char* kStatsPlayerLevelTotalXp = "stats_player_level_total_xp";
constexpr const char* kStatsPlayerLevelTotalMetersSwimmed = "stats_player_level_total_meters_swimmed";
constexpr const char* kStatsPlayerLevelInGameMetersSwimmed = "stats_player_level_in_game_meters_swimmed";
constexpr const char* kStatsPlayerLevelTotalTime = "stats_player_level_total_time";
constexpr const char* kStatsPlayerLevelBonusSlowEaten = "stats_player_level_bonus_slow_eaten";
constexpr const char* kStatsPlayerLevelBonusSpeedEaten = "stats_player_level_bonus_speed_eaten";
constexpr const char* kStatsPlayerLevelBonusImmortalityEaten = "stats_player_level_bonus_immortality_eaten";
constexpr const char* kStatsPlayerLevelBonusDeathEaten = "stats_player_level_bonus_death_eaten";
constexpr const char* kStatsPlayerLevelBonusDeathEatenBy = "stats_player_level_bonus_death_eaten_by";
constexpr const char* kStatsPlayerTotalFishesEaten = "stats_player_total_fishes_eaten";
constexpr const char* kStatsPlayerInGameBonusSlowEaten = "stats_player_in_game_bonus_slow_eaten";
constexpr const char* kStatsPlayerInGameBonusSpeedEaten = "stats_player_in_game_bonus_speed_eaten";
constexpr const char* kStatsPlayerInGameBonusImmortalityEaten = "stats_player_in_game_bonus_immortality_eaten";
constexpr const char* kStatsPlayerInGameBonusDeathEaten = "stats_player_in_game_bonus_death_eaten";
constexpr const char* kStatsPlayerInGameBonusDeathEatenBy = "stats_player_in_game_bonus_death_eaten_by";
constexpr const char* kStatsBonusSlowEatenTotal = "stats_bonus_slow_eaten_total";
constexpr const char* kStatsBonusSpeedEatenTotal = "stats_bonus_speed_eaten_total";
constexpr const char* kStatsBonusImmortalityEatenTotal = "stats_bonus_immortality_eaten_total";
constexpr const char* kStatsBonusDeathEatenTotal = "stats_bonus_death_eaten_total";
constexpr const char* kStatsBonusDeathEatenByTotal = "stats_bonus_death_eaten_by_total";

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

// Counters come from a snapshot that anyone may have edited: arithmetic on them saturates
// at the int range instead of overflowing.
int clampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }
int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::string formatMeals(const std::vector<reef::Vec2>& meals) {
    std::string text;
    for (std::size_t i = 0; i < meals.size(); ++i) {
        if (i > 0) text += ',';
        TextNumbers::appendGeneral(text, meals[i].x);
    }
    return text;
}

// One point (size, 0) per piece between commas; a piece without leading digits reads as 0,
// and the empty piece after a last comma adds nothing.
void parseMeals(const std::string& text, std::vector<reef::Vec2>& meals) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        std::size_t end = comma == std::string::npos ? text.size() : comma;
        std::string_view piece(text.data() + start, end - start);
        int size = 0;
        if (!piece.empty() && piece.front() >= '0' && piece.front() <= '9') {
            size = TextNumbers::parseLeadingInt(piece).value_or(0);
        }
        meals.emplace_back(static_cast<float>(size), 0.0f);
        start = end + 1;
    }
}

}  // namespace

GameManager* GameManager::m_instance = nullptr;
int GameManager::m_backgroundAudioID = 0;

GameManager::GameManager() { m_fishesEaten.reserve(kMealsReserved); }

GameManager* GameManager::getInstance() {
    if (!m_instance) {
        m_instance = new GameManager();
        m_instance->init();
    }
    return m_instance;
}

namespace {
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&GameManager::resetForTests);
}  // namespace

void GameManager::resetForTests() {
    if (m_instance) m_instance->release();
    m_instance = nullptr;
    m_backgroundAudioID = 0;
}

void GameManager::saveGame() {
    CloudSaveManager& s = store();
    s.setBoolForKey("game_started", m_gameStarted);
    s.setIntegerForKey("player_size", m_playerSize);
    s.setIntegerForKey("current_xp", m_currentXP);
    s.setFloatForKey("bonus_time_speed", m_bonusTimeSpeed);
    s.setFloatForKey("bonus_time_slow", m_bonusTimeSlow);
    s.setStringForKey(kFishesEatenKey, formatMeals(m_fishesEaten));
    stampGameInProgress();
    s.saveToCloud();
}

// Two computers' games in progress: the one saved last is kept (ProgressMerge).
void GameManager::stampGameInProgress() {
    store().setIntegerForKey(ProgressMerge::kGameSavedAtKey, static_cast<int>(reef::Clock::getInstance().now()));
}

void GameManager::loadGame() {
    CloudSaveManager& s = store();
    m_gameStarted = s.getBoolForKey("game_started", false);
    m_playerSize = s.getIntegerForKey("player_size", 1);
    m_currentXP = s.getIntegerForKey("current_xp", 0);
    m_fishesEaten.clear();
    if (m_gameStarted) {
        m_gameWon = false;
        m_bonusTimeSpeed = s.getFloatForKey("bonus_time_speed", 0.0f);
        m_bonusTimeSlow = s.getFloatForKey("bonus_time_slow", 0.0f);
        parseMeals(s.getStringForKey(kFishesEatenKey, ""), m_fishesEaten);
        return;
    }
    s.setFloatForKey("stats_player_in_current_game_meters_swimmed", 0.0f);
    s.setFloatForKey("stats_player_in_game_current_time", 0.0f);
    setStatsPlayerInGameBonusSlowEaten(0);
    setStatsPlayerInGameBonusSpeedEaten(0);
    setStatsPlayerInGameBonusImmortalityEaten(0);
    setStatsPlayerInGameBonusDeathEaten(0);
    setStatsPlayerInGameBonusDeathEatenBy(0);
}

void GameManager::resetLoadedGame() {
    CloudSaveManager& s = store();
    s.setBoolForKey("game_started", false);
    s.setIntegerForKey("player_size", clampToInt(s.getIntegerForKey("start_level", 0) + 1LL));
    s.setIntegerForKey("current_xp", 0);
    s.setStringForKey(kFishesEatenKey, "");
    stampGameInProgress();
    s.saveToCloud();
    m_bonusTimeSpeed = 0.0f;
    m_bonusTimeSlow = 0.0f;
}

void GameManager::startNewGame() {
    addToInt(kGamesPlayedKey, 1);
    resetLoadedGame();
}

// Every game begun at size 1 counted in "stats_player_level_times_1", replays too; a game
// begun at a larger start size is not there, so an older count that is higher stays.
void GameManager::countReplaysOnce() {
    CloudSaveManager& s = store();
    if (s.getBoolForKey(kReplaysCountedKey, false)) return;
    s.setBoolForKey(kReplaysCountedKey, true);
    const int begunAtSizeOne = readInt(statsKey(kStatsPlayerLevelTimes, {1}));
    if (begunAtSizeOne > readInt(kGamesPlayedKey)) writeInt(kGamesPlayedKey, begunAtSizeOne);
}

void GameManager::addGameXP(int xp) {
    m_currentXP = clampToInt(static_cast<long long>(m_currentXP) + ExperienceCurve::boostedGainNow(xp));
}

int GameManager::getUpgradePointsAvailable() {
    long long points = 1LL + readInt("player_level") - readInt("xp_boost") - readInt("upgrade_speed");
    return clampToInt(points - readInt("start_level"));
}

void GameManager::increaseUpgradeValue(const std::string& key) { addToInt(key, 1); }

void GameManager::openKnownEnemy(int id) { store().setBoolForKey(statsKey("enemy_known", {id}), true); }

bool GameManager::IsEnemyKnown(int id) { return store().getBoolForKey(statsKey("enemy_known", {id}), false); }

void GameManager::setTutorialShown(const std::string& name) { store().setBoolForKey("tutorial_" + name, true); }

bool GameManager::wasTutorialShown(const std::string& name) { return store().getBoolForKey("tutorial_" + name, false); }

std::string GameManager::formatTimeStats(float seconds) {
    int whole = clampToInt(static_cast<double>(seconds));
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%.2f", whole / 3600, whole % 3600 / 60,
                  static_cast<double>(std::fmod(seconds, 60.0f)));
    return text;
}

const std::string& GameManager::statsKey(const char* fixedPart, std::initializer_list<int> numbers) {
    static std::string key;
    key.assign(fixedPart);
    for (int number : numbers) {
        key += '_';
        key += std::to_string(number);
    }
    return key;
}

int GameManager::readInt(const std::string& key) { return store().getIntegerForKey(key, 0); }

void GameManager::addToInt(const std::string& key, int amount) {
    store().setIntegerForKey(key, clampToInt(static_cast<long long>(readInt(key)) + amount));
}

float GameManager::readFloat(const std::string& key) { return store().getFloatForKey(key, 0.0f); }

void GameManager::addToFloat(const std::string& key, float amount) {
    store().setFloatForKey(key, readFloat(key) + amount);
}

void GameManager::addPlayTime(const std::string& key, float seconds) {
    float stored = readFloat(key);
    auto [it, added] = m_playTimes.try_emplace(key);
    ExactTime& time = it->second;
    // Whatever else wrote the key (a load, a new game, a reset) is taken as the new start.
    if (added || time.stored != stored) time.exact = stored;
    time.exact += seconds;
    time.stored = static_cast<float>(time.exact);
    store().setFloatForKey(key, time.stored);
}

void GameManager::writeInt(const std::string& key, int value) { store().setIntegerForKey(key, value); }

// Per size.
int GameManager::getStatsPlayerOnLevelTimes(int level) { return readInt(statsKey(kStatsPlayerLevelTimes, {level})); }
void GameManager::increaseStatsPlayerOnLevelTimes(int level) { addToInt(statsKey(kStatsPlayerLevelTimes, {level}), 1); }
int GameManager::getStatsPlayerOnLevelFishesEaten(int level) {
    return readInt(statsKey(kStatsPlayerLevelTotalFishesEaten, {level}));
}
void GameManager::increaseStatsPlayerOnLevelFishesEaten(int level) {
    addToInt(statsKey(kStatsPlayerLevelTotalFishesEaten, {level}), 1);
}
int GameManager::getStatsPlayerOnLevelFishesEatenWithID(int level, int id) {
    return readInt(statsKey(kStatsPlayerLevelTotalFishesEaten, {level, id}));
}
void GameManager::increaseStatsPlayerOnLevelFishesEatenWithID(int level, int id) {
    addToInt(statsKey(kStatsPlayerLevelTotalFishesEaten, {level, id}), 1);
}
int GameManager::getStatsPlayerOnLevelEatenByFishWithID(int level, int id) {
    return readInt(statsKey(kStatsPlayerLevelEatenByFish, {level, id}));
}
void GameManager::increaseStatsPlayerEatenByFishWithID(int level, int id) {
    addToInt(statsKey(kStatsPlayerLevelEatenByFish, {level, id}), 1);
}
int GameManager::getStatsPlayerOnLevelTotalXP(int level) {
    return readInt(statsKey(kStatsPlayerLevelTotalXp, {level}));
}
void GameManager::increaseStatsPlayerOnLevelTotalXP(int level, int xp) {
    addToInt(statsKey(kStatsPlayerLevelTotalXp, {level}), xp);
}
float GameManager::getStatsPlayerOnLevelTotalMetersSwimmed(int level) {
    return readFloat(statsKey(kStatsPlayerLevelTotalMetersSwimmed, {level}));
}
void GameManager::increaseStatsPlayerOnLevelTotalMetersSwimmed(int level, float meters) {
    addToFloat(statsKey(kStatsPlayerLevelTotalMetersSwimmed, {level}), meters);
}
float GameManager::getStatsPlayerOnLevelInGameMetersSwimmed(int level) {
    return readFloat(statsKey(kStatsPlayerLevelInGameMetersSwimmed, {level}));
}
void GameManager::increaseStatsPlayerOnLevelInGameMetersSwimmed(int level, float meters) {
    addToFloat(statsKey(kStatsPlayerLevelInGameMetersSwimmed, {level}), meters);
}
float GameManager::getStatsPlayerOnLevelTotalTime(int level) {
    return readFloat(statsKey(kStatsPlayerLevelTotalTime, {level}));
}
void GameManager::increaseStatsPlayerOnLevelTotalTime(int level, float seconds) {
    addPlayTime(statsKey(kStatsPlayerLevelTotalTime, {level}), seconds);
}
int GameManager::getStatsPlayerOnLevelBonusSlowEaten(int level) {
    return readInt(statsKey(kStatsPlayerLevelBonusSlowEaten, {level}));
}
void GameManager::increaseStatsPlayerOnLevelBonusSlowEaten(int level) {
    addToInt(statsKey(kStatsPlayerLevelBonusSlowEaten, {level}), 1);
}
int GameManager::getStatsPlayerOnLevelBonusSpeedEaten(int level) {
    return readInt(statsKey(kStatsPlayerLevelBonusSpeedEaten, {level}));
}
void GameManager::increaseStatsPlayerOnLevelBonusSpeedEaten(int level) {
    addToInt(statsKey(kStatsPlayerLevelBonusSpeedEaten, {level}), 1);
}
int GameManager::getStatsPlayerOnLevelBonusImmortalityEaten(int level) {
    return readInt(statsKey(kStatsPlayerLevelBonusImmortalityEaten, {level}));
}
void GameManager::increaseStatsPlayerOnLevelBonusImmortalityEaten(int level) {
    addToInt(statsKey(kStatsPlayerLevelBonusImmortalityEaten, {level}), 1);
}
void GameManager::increaseStatsPlayerOnLevelBonusDeathEaten(int level) {
    addToInt(statsKey(kStatsPlayerLevelBonusDeathEaten, {level}), 1);
}
int GameManager::getStatsPlayerOnLevelBonusDeathEatenBy(int level) {
    return readInt(statsKey(kStatsPlayerLevelBonusDeathEatenBy, {level}));
}
void GameManager::increaseStatsPlayerOnLevelBonusDeathEatenBy(int level) {
    addToInt(statsKey(kStatsPlayerLevelBonusDeathEatenBy, {level}), 1);
}
int GameManager::getStatsTotalFishesEatenWithID(int id) {
    return readInt(statsKey(kStatsPlayerTotalFishesEaten, {id}));
}
void GameManager::increaseStatsTotalFishesEatenWithID(int id) {
    addToInt(statsKey(kStatsPlayerTotalFishesEaten, {id}), 1);
}

// The current game.
int GameManager::getStatsPlayerInGameBonusSlowEaten() { return readInt(kStatsPlayerInGameBonusSlowEaten); }
void GameManager::increaseStatsPlayerInGameBonusSlowEaten() { addToInt(kStatsPlayerInGameBonusSlowEaten, 1); }
void GameManager::setStatsPlayerInGameBonusSlowEaten(int n) { writeInt(kStatsPlayerInGameBonusSlowEaten, n); }
int GameManager::getStatsPlayerInGameBonusSpeedEaten() { return readInt(kStatsPlayerInGameBonusSpeedEaten); }
void GameManager::increaseStatsPlayerInGameBonusSpeedEaten() { addToInt(kStatsPlayerInGameBonusSpeedEaten, 1); }
void GameManager::setStatsPlayerInGameBonusSpeedEaten(int n) { writeInt(kStatsPlayerInGameBonusSpeedEaten, n); }
int GameManager::getStatsPlayerInGameBonusImmortalityEaten() {
    return readInt(kStatsPlayerInGameBonusImmortalityEaten);
}
void GameManager::increaseStatsPlayerInGameBonusImmortalityEaten() {
    addToInt(kStatsPlayerInGameBonusImmortalityEaten, 1);
}
void GameManager::setStatsPlayerInGameBonusImmortalityEaten(int n) {
    writeInt(kStatsPlayerInGameBonusImmortalityEaten, n);
}
int GameManager::getStatsPlayerInGameBonusDeathEaten() { return readInt(kStatsPlayerInGameBonusDeathEaten); }
void GameManager::increaseStatsPlayerInGameBonusDeathEaten() { addToInt(kStatsPlayerInGameBonusDeathEaten, 1); }
void GameManager::setStatsPlayerInGameBonusDeathEaten(int n) { writeInt(kStatsPlayerInGameBonusDeathEaten, n); }
int GameManager::getStatsPlayerInGameBonusDeathEatenBy() { return readInt(kStatsPlayerInGameBonusDeathEatenBy); }
void GameManager::increaseStatsPlayerInGameBonusDeathEatenBy() {
    addToInt(kStatsPlayerInGameBonusDeathEatenBy, 1);
}
void GameManager::setStatsPlayerInGameBonusDeathEatenBy(int n) {
    writeInt(kStatsPlayerInGameBonusDeathEatenBy, n);
}

// All games.
int GameManager::getStatsPlayerBonusSlowEatenTotal() { return readInt(kStatsBonusSlowEatenTotal); }
void GameManager::increaseStatsPlayerBonusSlowEatenTotal() { addToInt(kStatsBonusSlowEatenTotal, 1); }
int GameManager::getStatsPlayerBonusSpeedEatenTotal() { return readInt(kStatsBonusSpeedEatenTotal); }
void GameManager::increaseStatsPlayerBonusSpeedEatenTotal() { addToInt(kStatsBonusSpeedEatenTotal, 1); }
int GameManager::getStatsPlayerBonusImmortalityEatenTotal() { return readInt(kStatsBonusImmortalityEatenTotal); }
void GameManager::increaseStatsPlayerBonusImmortalityEatenTotal() {
    addToInt(kStatsBonusImmortalityEatenTotal, 1);
}
int GameManager::getStatsPlayerBonusDeathEatenTotal() { return readInt(kStatsBonusDeathEatenTotal); }
void GameManager::increaseStatsPlayerBonusDeathEatenTotal() { addToInt(kStatsBonusDeathEatenTotal, 1); }
int GameManager::getStatsPlayerBonusDeathEatenByTotal() { return readInt(kStatsBonusDeathEatenByTotal); }
void GameManager::increaseStatsPlayerBonusDeathEatenByTotal() { addToInt(kStatsBonusDeathEatenByTotal, 1); }

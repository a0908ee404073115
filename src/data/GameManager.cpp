/*
 * Holds the running game in members and the lifetime statistics in the settings store. loadGame()
 * copies the store into the members and saveGame() writes them back, while resetLoadedGame()
 * prepares the store for a fresh game that the next loadGame() picks up. Counters bypass the
 * members: each call builds a key in one shared buffer, reads the store and writes the result
 * back. Play times also keep a more precise sum in memory.
 */
#include "data/GameManager.h"

#include "data/CloudSaveManager.h"
#include "data/ExperienceCurve.h"
#include "data/SettingsKeys.h"
#include "data/SingletonRegistry.h"
#include "data/TextNumbers.h"
#include "reef/Clock.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::size_t kMealsReserved = 2000;
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

// Counters come from a snapshot that anyone may have edited: arithmetic on them saturates
// at the int range instead of overflowing.
int clampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }
// NaN is handled apart because clamp would let it through, and converting it to int is undefined.
int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

// Only the size id is written, since y is 0 for every meal: sizes 3, 1 and 4 become "3,1,4".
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
        // The digit test keeps signs and spaces out, so "-4" reads as 0.
        if (!piece.empty() && piece.front() >= '0' && piece.front() <= '9') {
            size = TextNumbers::parseLeadingInt(piece).value_or(0);
        }
        meals.emplace_back(static_cast<float>(size), 0.0f);
        // After the last piece this is one past the text's size, which ends the loop.
        start = end + 1;
    }
}

}  // namespace

GameManager* GameManager::m_instance = nullptr;
int GameManager::m_backgroundAudioID = 0;

// Room for the first 2000 meals is taken up front, so eating them causes no reallocation; clear()
// in loadGame() keeps that room.
GameManager::GameManager() { m_fishesEaten.reserve(kMealsReserved); }

GameManager* GameManager::getInstance() {
    if (!m_instance) {
        m_instance = new GameManager();
        m_instance->init();
    }
    return m_instance;
}

namespace {
// The initializer exists for its side effect: it registers the reset during static initialization,
// and the value itself is not read.
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&GameManager::resetForTests);
}  // namespace

void GameManager::resetForTests() {
    if (m_instance) m_instance->release();
    m_instance = nullptr;
    m_backgroundAudioID = 0;
}

float GameManager::bonusTime(Bonus bonus) const {
    switch (bonus) {
    case Bonus::Speed: return m_bonusTimeSpeed;
    case Bonus::Slow: return m_bonusTimeSlow;
    case Bonus::Immortality: return m_bonusTimeImmortality;
    }
    // Reached only by a value outside the enum, as the switch covers all three bonuses.
    return 0.0f;
}

void GameManager::saveGame() {
    CloudSaveManager& s = store();
    s.set(keys::gameStarted, m_gameStarted);
    s.set(keys::playerSize, m_playerSize);
    s.set(keys::currentXp, m_currentXP);
    s.set(keys::bonusTimeSpeed, m_bonusTimeSpeed);
    s.set(keys::bonusTimeSlow, m_bonusTimeSlow);
    s.set(keys::fishesEaten, formatMeals(m_fishesEaten));
    // Stamped before the upload, so that the saved copy carries its own time.
    stampGameInProgress();
    s.saveToCloud();
}

// Two computers' games in progress: the one saved last is kept (ProgressMerge).
void GameManager::stampGameInProgress() {
    store().set(keys::gameSavedAt, static_cast<int>(reef::Clock::getInstance().now()));
}

void GameManager::loadGame() {
    CloudSaveManager& s = store();
    m_gameStarted = s.get(keys::gameStarted);
    m_playerSize = s.get(keys::playerSize);
    m_currentXP = s.get(keys::currentXp);
    m_fishesEaten.clear();
    // A game in progress restores its timers and meals and keeps its in-game counters. Otherwise
    // the code below zeroes those counters, so a new game starts counting from nothing.
    if (m_gameStarted) {
        m_gameWon = false;
        m_bonusTimeSpeed = s.get(keys::bonusTimeSpeed);
        m_bonusTimeSlow = s.get(keys::bonusTimeSlow);
        parseMeals(s.get(keys::fishesEaten), m_fishesEaten);
        return;
    }
    s.set(keys::statsPlayerInCurrentGameMetersSwimmed, 0.0f);
    s.set(keys::statsPlayerInGameCurrentTime, 0.0f);
    setStatsPlayerInGameBonusSlowEaten(0);
    setStatsPlayerInGameBonusSpeedEaten(0);
    setStatsPlayerInGameBonusImmortalityEaten(0);
    setStatsPlayerInGameBonusDeathEaten(0);
    setStatsPlayerInGameBonusDeathEatenBy(0);
}

void GameManager::resetLoadedGame() {
    CloudSaveManager& s = store();
    s.set(keys::gameStarted, false);
    // A start level of 2 gives size 3. The 1LL makes the sum a long long, so a stored INT_MAX
    // saturates instead of overflowing.
    s.set(keys::playerSize, clampToInt(s.get(keys::startLevel) + 1LL));
    s.set(keys::currentXp, 0);
    s.set(keys::fishesEaten, "");
    stampGameInProgress();
    s.saveToCloud();
    // loadGame() reads the timers only for a started game, so they are cleared here. Started flag,
    // size, experience and meals keep their old values in memory until loadGame() runs.
    m_bonusTimeSpeed = 0.0f;
    m_bonusTimeSlow = 0.0f;
}

void GameManager::startNewGame() {
    // Raised before the reset, whose saveToCloud() then covers the new count as well.
    raise(keys::gamesPlayed);
    resetLoadedGame();
}

// Every game begun at size 1 counted in "stats_player_level_times_1", replays too; a game
// begun at a larger start size is not there, so an older count that is higher stays.
void GameManager::countReplaysOnce() {
    CloudSaveManager& s = store();
    if (s.get(keys::gamesPlayedCountsReplays)) return;
    s.set(keys::gamesPlayedCountsReplays, true);
    // The count only ever goes up: 4 games played with 7 begun at size 1 becomes 7, while 9 with 7
    // stays 9.
    const int begunAtSizeOne = count(keys::statsPlayerLevelTimes, {1});
    if (begunAtSizeOne > s.get(keys::gamesPlayed)) s.set(keys::gamesPlayed, begunAtSizeOne);
}

void GameManager::addGameXP(int xp) {
    // Changes memory only; the store learns of it at the next saveGame().
    m_currentXP = clampToInt(static_cast<long long>(m_currentXP) + ExperienceCurve::boostedGainNow(xp));
}

int GameManager::getUpgradePointsAvailable() {
    CloudSaveManager& s = store();
    // One point to begin with and one per player level, less those spent on the three upgrades:
    // level 5 with boost 1, speed 2 and start level 1 leaves 1 + 5 - 1 - 2 - 1 = 2. Starting with
    // 1LL keeps the whole sum in long long.
    long long points = 1LL + s.get(keys::playerLevel) - s.get(keys::xpBoost) - s.get(keys::upgradeSpeed);
    return clampToInt(points - s.get(keys::startLevel));
}

void GameManager::increaseUpgradeValue(const std::string& key) { addToInt(key, 1); }

void GameManager::openKnownEnemy(int id) { store().setBoolForKey(statsKey(keys::enemyKnown.prefix, {id}), true); }

bool GameManager::IsEnemyKnown(int id) {
    return store().get(keys::enemyKnown, statsKey(keys::enemyKnown.prefix, {id}));
}

void GameManager::setTutorialShown(const std::string& name) {
    store().setBoolForKey(keys::tutorialShown.key(name), true);
}

bool GameManager::wasTutorialShown(const std::string& name) {
    return store().get(keys::tutorialShown, keys::tutorialShown.key(name));
}

std::string GameManager::formatTimeStats(float seconds) {
    // Hours and minutes come from the whole seconds, the last field from the fraction too. That
    // field is not padded: 3725.5 gives "01:02:5.50".
    int whole = clampToInt(static_cast<double>(seconds));
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%.2f", whole / 3600, whole % 3600 / 60,
                  static_cast<double>(std::fmod(seconds, 60.0f)));
    return text;
}

const std::string& GameManager::statsKey(std::string_view fixedPart, std::initializer_list<int> numbers) {
    static std::string key;
    // assign() keeps the buffer's capacity, so once it has grown, later keys of that length need
    // no allocation.
    key.assign(fixedPart);
    for (int number : numbers) {
        key += '_';
        key += std::to_string(number);
    }
    return key;
}

// The ledger: what each counter reads and writes comes from its entry in the catalogue.
int GameManager::count(const IntKeys& counter, std::initializer_list<int> numbers) {
    return store().get(counter, statsKey(counter.prefix, numbers));
}

void GameManager::raise(const IntKeys& counter, std::initializer_list<int> numbers, int amount) {
    addToInt(statsKey(counter.prefix, numbers), amount);
}

float GameManager::sum(const FloatKeys& counter, std::initializer_list<int> numbers) {
    return store().get(counter, statsKey(counter.prefix, numbers));
}

void GameManager::add(const FloatKeys& counter, std::initializer_list<int> numbers, float amount) {
    // The reference points into the shared buffer, so no other key may be built before the write
    // below.
    const std::string& key = statsKey(counter.prefix, numbers);
    store().setFloatForKey(key, store().get(counter, key) + amount);
}

void GameManager::addTime(const FloatKeys& counter, std::initializer_list<int> numbers, float seconds) {
    addPlayTime(statsKey(counter.prefix, numbers), seconds);
}

int GameManager::count(const IntKey& counter) { return store().get(counter); }

void GameManager::raise(const IntKey& counter, int amount) { addToInt(counter.name, amount); }

void GameManager::set(const IntKey& counter, int value) { store().set(counter, value); }

void GameManager::addToInt(std::string_view key, int amount) {
    CloudSaveManager& s = store();
    // The sum is made in long long: a counter at INT_MAX raised by 1 stays at INT_MAX.
    s.setIntegerForKey(key, clampToInt(static_cast<long long>(s.getIntegerForKey(key, 0)) + amount));
}

void GameManager::addPlayTime(std::string_view key, float seconds) {
    CloudSaveManager& s = store();
    float stored = s.getFloatForKey(key, 0.0f);
    auto it = m_playTimes.find(key);  // found without a copy of the key: this runs every frame
    const bool added = it == m_playTimes.end();
    // The map takes its own copy of the key, because the view may point into statsKey()'s buffer,
    // which the next call overwrites.
    if (added) it = m_playTimes.emplace(std::string(key), ExactTime{}).first;
    ExactTime& time = it->second;
    // Whatever else wrote the key (a load, a new game, a reset) is taken as the new start.
    if (added || time.stored != stored) time.exact = stored;
    time.exact += seconds;
    // At 524288 seconds floats lie 0.0625 apart, so one frame of 1/60 second rounds away. The
    // double keeps it, and after the second frame, at about 0.033, the stored value steps up.
    time.stored = static_cast<float>(time.exact);
    s.setFloatForKey(key, time.stored);
}

/*
 * Keeps the player's options in memory behind one instance made on first use, with the device
 * preferences as their lasting copy. The constructor reads each option and brings volumes and
 * speed into range; after that a setter changes its field, stores that same value and flushes.
 * Keys take another path: callers edit them in place through keys(), then call keysChanged(),
 * which stores them and refreshes the engine's keyboard map. Loading alone does not touch that
 * map, so applyKeys() has to be called at start.
 */
#include "data/GameOptions.h"

#include <algorithm>
#include <iterator>

#include "data/DevicePreferences.h"
#include "data/SingletonRegistry.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/UserDefault.h"

namespace {

// The options' defaults are the catalogue's (data/SettingsKeys.h).
static_assert(preferenceKeys::musicVolume.defaultValue == GameOptions::kFullVolume);
static_assert(preferenceKeys::effectsVolume.defaultValue == GameOptions::kFullVolume);
static_assert(preferenceKeys::gameSpeed.defaultValue == GameOptions::kSpeeds[0]);

GameOptions* instance = nullptr;

[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&GameOptions::resetForTests);

reef::UserDefault& preferences() { return reef::UserDefault::getInstance(); }

// A volume edited by hand may be anything: it becomes the nearest step within 0 to 100.
int steppedVolume(int percent) {
    // Clamped before rounding, so adding half a step can neither overflow nor leave the range: 47
    // gives (47 + 5) / 10 * 10 = 50, 44 gives 40 and 130 gives 100.
    const int clamped = std::clamp(percent, 0, GameOptions::kFullVolume);
    return (clamped + GameOptions::kVolumeStep / 2) / GameOptions::kVolumeStep * GameOptions::kVolumeStep;
}

// A speed not on offer plays at full speed.
int offeredSpeed(int percent) {
    const int* end = std::end(GameOptions::kSpeeds);
    // Only an exact match counts, with no rounding to a neighbour: 85 stays 85, while 80 becomes
    // 100.
    return std::find(std::begin(GameOptions::kSpeeds), end, percent) != end ? percent : GameOptions::kSpeeds[0];
}

}  // namespace

GameOptions* GameOptions::getInstance() {
    if (!instance) instance = new GameOptions();
    return instance;
}

void GameOptions::resetForTests() {
    // Pointers obtained earlier dangle after this; the next getInstance() reads the preferences
    // afresh.
    delete instance;
    instance = nullptr;
}

GameOptions::GameOptions() {
    using P = DevicePreferences;
    // A corrected value stays in memory only; the preferences keep the old number until a setter
    // runs.
    m_musicVolume = steppedVolume(P::get(preferenceKeys::musicVolume));
    m_effectsVolume = steppedVolume(P::get(preferenceKeys::effectsVolume));
    m_gameSpeed = offeredSpeed(P::get(preferenceKeys::gameSpeed));
    m_whoEatsWhom = P::get(preferenceKeys::whoEatsWhom) != 0;
    m_lessFlashing = P::get(preferenceKeys::lessFlashing) != 0;
    m_fullScreen = P::get(preferenceKeys::fullScreen) != 0;
    m_keys = KeyBindings::fromText(P::get(preferenceKeys::keyBindings));
}

void GameOptions::store(const IntKey& key, int value) {
    DevicePreferences::set(key, value);
    preferences().flush();
}

void GameOptions::setMusicVolume(int percent) {
    m_musicVolume = steppedVolume(percent);
    store(preferenceKeys::musicVolume, m_musicVolume);
}

void GameOptions::setEffectsVolume(int percent) {
    m_effectsVolume = steppedVolume(percent);
    store(preferenceKeys::effectsVolume, m_effectsVolume);
}

void GameOptions::setGameSpeed(int percent) {
    m_gameSpeed = offeredSpeed(percent);
    store(preferenceKeys::gameSpeed, m_gameSpeed);
}

int GameOptions::nextGameSpeed() const {
    const int* end = std::end(kSpeeds);
    const int* current = std::find(std::begin(kSpeeds), end, m_gameSpeed);
    // 100 leads to 85, 85 to 70, and 70, the last, back to 100.
    return current == end || current + 1 == end ? kSpeeds[0] : *(current + 1);
}

void GameOptions::setShowsWhoEatsWhom(bool on) {
    m_whoEatsWhom = on;
    store(preferenceKeys::whoEatsWhom, on ? 1 : 0);
}

void GameOptions::setLessFlashing(bool on) {
    m_lessFlashing = on;
    store(preferenceKeys::lessFlashing, on ? 1 : 0);
}

void GameOptions::setFullScreen(bool on) {
    m_fullScreen = on;
    store(preferenceKeys::fullScreen, on ? 1 : 0);
}

void GameOptions::keysChanged() {
    DevicePreferences::set(preferenceKeys::keyBindings, m_keys.toText());
    preferences().flush();
    applyKeys();
}

void GameOptions::applyKeys() const {
    m_keys.toKeyboardMap(reef::Director::getInstance()->getEventDispatcher()->getKeyboardMap());
}

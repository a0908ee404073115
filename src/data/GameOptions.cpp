#include "data/GameOptions.h"

#include <algorithm>
#include <iterator>

#include "data/SingletonRegistry.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/UserDefault.h"

namespace {

// Keys of the device-local preferences.
constexpr const char* kMusicVolumeKey = "options_music_volume";
constexpr const char* kEffectsVolumeKey = "options_effects_volume";
constexpr const char* kGameSpeedKey = "options_game_speed";
constexpr const char* kWhoEatsWhomKey = "options_who_eats_whom";
constexpr const char* kLessFlashingKey = "options_less_flashing";
constexpr const char* kFullScreenKey = "options_full_screen";
constexpr const char* kKeysKey = "options_keys";

GameOptions* instance = nullptr;

[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&GameOptions::resetForTests);

reef::UserDefault& preferences() { return reef::UserDefault::getInstance(); }

// A volume edited by hand may be anything: it becomes the nearest step within 0 to 100.
int steppedVolume(int percent) {
    const int clamped = std::clamp(percent, 0, GameOptions::kFullVolume);
    return (clamped + GameOptions::kVolumeStep / 2) / GameOptions::kVolumeStep * GameOptions::kVolumeStep;
}

// A speed not on offer plays at full speed.
int offeredSpeed(int percent) {
    const int* end = std::end(GameOptions::kSpeeds);
    return std::find(std::begin(GameOptions::kSpeeds), end, percent) != end ? percent : GameOptions::kSpeeds[0];
}

}  // namespace

GameOptions* GameOptions::getInstance() {
    if (!instance) instance = new GameOptions();
    return instance;
}

void GameOptions::resetForTests() {
    delete instance;
    instance = nullptr;
}

GameOptions::GameOptions() {
    reef::UserDefault& stored = preferences();
    m_musicVolume = steppedVolume(stored.getIntegerForKey(kMusicVolumeKey, kFullVolume));
    m_effectsVolume = steppedVolume(stored.getIntegerForKey(kEffectsVolumeKey, kFullVolume));
    m_gameSpeed = offeredSpeed(stored.getIntegerForKey(kGameSpeedKey, kSpeeds[0]));
    m_whoEatsWhom = stored.getIntegerForKey(kWhoEatsWhomKey, 0) != 0;
    m_lessFlashing = stored.getIntegerForKey(kLessFlashingKey, 0) != 0;
    m_fullScreen = stored.getIntegerForKey(kFullScreenKey, 0) != 0;
    m_keys = KeyBindings::fromText(stored.getStringForKey(kKeysKey, ""));
}

void GameOptions::store(const char* key, int value) {
    preferences().setIntegerForKey(key, value);
    preferences().flush();
}

void GameOptions::setMusicVolume(int percent) {
    m_musicVolume = steppedVolume(percent);
    store(kMusicVolumeKey, m_musicVolume);
}

void GameOptions::setEffectsVolume(int percent) {
    m_effectsVolume = steppedVolume(percent);
    store(kEffectsVolumeKey, m_effectsVolume);
}

void GameOptions::setGameSpeed(int percent) {
    m_gameSpeed = offeredSpeed(percent);
    store(kGameSpeedKey, m_gameSpeed);
}

int GameOptions::nextGameSpeed() const {
    const int* end = std::end(kSpeeds);
    const int* current = std::find(std::begin(kSpeeds), end, m_gameSpeed);
    return current == end || current + 1 == end ? kSpeeds[0] : *(current + 1);
}

void GameOptions::setShowsWhoEatsWhom(bool on) {
    m_whoEatsWhom = on;
    store(kWhoEatsWhomKey, on ? 1 : 0);
}

void GameOptions::setLessFlashing(bool on) {
    m_lessFlashing = on;
    store(kLessFlashingKey, on ? 1 : 0);
}

void GameOptions::setFullScreen(bool on) {
    m_fullScreen = on;
    store(kFullScreenKey, on ? 1 : 0);
}

void GameOptions::keysChanged() {
    preferences().setStringForKey(kKeysKey, m_keys.toText());
    preferences().flush();
    applyKeys();
}

void GameOptions::applyKeys() const {
    m_keys.toKeyboardMap(reef::Director::getInstance()->getEventDispatcher()->getKeyboardMap());
}

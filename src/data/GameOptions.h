#pragma once
// The player's options on this computer: music and effects volumes, game speed, the
// who-eats-whom markers, less flashing, full screen and the keys. They live in the device-local
// preferences (they belong to this computer, not to the saved-game snapshot), are read once at
// start and written the moment one changes (the preferences file is replaced atomically). Every
// default plays the game exactly as it always played.
#include <string>

#include "data/KeyBindings.h"
#include "data/SettingsKeys.h"

class GameOptions {
public:
    static GameOptions* getInstance();
    static void resetForTests();

    static constexpr int kVolumeStep = 10;
    static constexpr int kFullVolume = 100;
    // The game speeds on offer, in percent, the default first.
    static constexpr int kSpeeds[] = {100, 85, 70};

    // 0 to 100 in steps of 10. The menu's sound switch ("music_on") still silences both.
    int musicVolume() const { return m_musicVolume; }
    int effectsVolume() const { return m_effectsVolume; }
    void setMusicVolume(int percent);
    void setEffectsVolume(int percent);

    // 100, 85 or 70: how fast play runs. pace() is the same as a share of full speed.
    int gameSpeed() const { return m_gameSpeed; }
    float pace() const { return static_cast<float>(m_gameSpeed) / 100.0f; }
    void setGameSpeed(int percent);
    // The next speed on offer after the current one, round to the first.
    int nextGameSpeed() const;

    bool showsWhoEatsWhom() const { return m_whoEatsWhom; }
    void setShowsWhoEatsWhom(bool on);
    bool lessFlashing() const { return m_lessFlashing; }
    void setLessFlashing(bool on);
    bool fullScreen() const { return m_fullScreen; }
    void setFullScreen(bool on);

    KeyBindings& keys() { return m_keys; }
    // Stores the keys after a change to them and hands them to the keyboard.
    void keysChanged();
    // The keyboard's keys as chosen (at start).
    void applyKeys() const;

private:
    GameOptions();
    void store(const IntKey& key, int value);

    int m_musicVolume = kFullVolume;
    int m_effectsVolume = kFullVolume;
    int m_gameSpeed = 100;
    bool m_whoEatsWhom = false;
    bool m_lessFlashing = false;
    bool m_fullScreen = false;
    KeyBindings m_keys;
};

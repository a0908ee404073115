#pragma once
// The game's two volumes as the mixer gets them: the menu's sound switch ("music_on", on by
// default) is the master switch, and while it is on the music and the effects play at the
// player's chosen volumes (full by default).
#include <string>

// 0 to 1.
float musicVolume();
float effectsVolume();

// Plays a sound effect once at the effects volume; file is relative to the Resources folder.
void playGameSound(const std::string& file);

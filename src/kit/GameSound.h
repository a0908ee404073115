#pragma once
// Every sound effect of the game plays once, at full volume while the setting "music_on" is on
// (the default) and silent otherwise.
#include <string>

// file is relative to the Resources folder.
void playGameSound(const std::string& file);

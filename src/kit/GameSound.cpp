/*
 * Works out the volumes afresh on every call from the sound switch and the chosen percentages, so
 * a changed option counts from the next call.
 */
#include "kit/GameSound.h"

#include "data/CloudSaveManager.h"
#include "data/GameOptions.h"
#include "reef/Audio.h"

namespace {

bool soundOn() { return CloudSaveManager::getInstance()->get(keys::musicOn); }

// Both sides become floats first, as whole-number division would give 0 below full volume.
float share(int percent) { return static_cast<float>(percent) / static_cast<float>(GameOptions::kFullVolume); }

}  // namespace

float musicVolume() { return soundOn() ? share(GameOptions::getInstance()->musicVolume()) : 0.0f; }

float effectsVolume() { return soundOn() ? share(GameOptions::getInstance()->effectsVolume()) : 0.0f; }

void playGameSound(const std::string& file) { reef::Audio::play(file, false, effectsVolume()); }

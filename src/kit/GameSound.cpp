#include "kit/GameSound.h"

#include "data/CloudSaveManager.h"
#include "reef/Audio.h"

void playGameSound(const std::string& file) {
    const bool musicOn = CloudSaveManager::getInstance()->getBoolForKey("music_on", true);
    reef::Audio::play(file, false, musicOn ? 1.0f : 0.0f);
}

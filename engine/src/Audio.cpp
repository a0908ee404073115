#include "reef/Audio.h"

#include <algorithm>
#include <utility>

#include "reef/FileUtils.h"

namespace reef {

namespace {

// The backend lives for the whole process; until the runner installs SDL_mixer every call
// goes to a recorder, so nothing ever plays into a null pointer.
std::unique_ptr<AudioBackend>& backendSlot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}

// The recorder keeps the name the game used, which is the path below the Resources folder.
std::string relativeToResources(const std::string& fullPath) {
    const std::string prefix = FileUtils::getInstance().getResourceRoot() + "/";
    if (fullPath.compare(0, prefix.size(), prefix) == 0) return fullPath.substr(prefix.size());
    return fullPath;
}

}  // namespace

// When full, the older half goes at once: one shift per kKeptCalls / 2 calls.
void NullAudioBackend::record(Call call) {
    if (m_calls.size() == kKeptCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + kKeptCalls / 2);
    m_calls.push_back(std::move(call));
}

int NullAudioBackend::play(const std::string& fullPath, bool loop, float volume) {
    int id = m_nextId++;
    record({"play", relativeToResources(fullPath), id, loop, volume});
    // A one-shot sound counts as finished at once; a loop plays until it is stopped.
    if (loop) m_playing.push_back(id);
    return id;
}

void NullAudioBackend::setVolume(int id, float volume) { record({"volume", "", id, false, volume}); }

void NullAudioBackend::stop(int id) {
    record({"stop", "", id, false, 0});
    m_playing.erase(std::remove(m_playing.begin(), m_playing.end(), id), m_playing.end());
}

void NullAudioBackend::stopAll() {
    record({"stopAll", "", Audio::INVALID_ID, false, 0});
    m_playing.clear();
}

bool NullAudioBackend::isAnythingPlaying() const { return !m_playing.empty(); }

int Audio::play(const std::string& file, bool loop, float volume) {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(file);
    if (fullPath.empty()) return INVALID_ID;
    return backendSlot()->play(fullPath, loop, std::clamp(volume, 0.0f, 1.0f));
}

void Audio::setVolume(int id, float volume) {
    if (id != INVALID_ID) backendSlot()->setVolume(id, std::clamp(volume, 0.0f, 1.0f));
}

void Audio::stop(int id) {
    if (id != INVALID_ID) backendSlot()->stop(id);
}

void Audio::stopAll() { backendSlot()->stopAll(); }

bool Audio::isAnythingPlaying() { return backendSlot()->isAnythingPlaying(); }

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backendSlot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend* Audio::getBackend() { return backendSlot().get(); }

}  // namespace reef

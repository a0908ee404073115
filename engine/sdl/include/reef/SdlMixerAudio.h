#pragma once
// Sound through SDL_mixer, opened when the sound starts (see SdlMixerLibrary). One-shot sounds are decoded once per file and kept (Mix_Chunk), and
// each play takes a mixer channel; a looping sound is streamed as music, so a long tune never
// stalls a frame while it decodes. Ids are never reused: a stale id cannot stop a newer sound
// that took over its channel.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reef/Audio.h"

namespace reef {

class SdlMixerLibrary;

class SdlMixerAudio : public AudioBackend {
public:
    // Opens the default audio device; nullptr (after one log line) when there is none or the
    // mixer library is missing.
    static std::unique_ptr<SdlMixerAudio> open();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    int play(const std::string& fullPath, bool loop, float volume) override;
    void setVolume(int id, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    bool isAnythingPlaying() const override;

private:
    explicit SdlMixerAudio(const SdlMixerLibrary& mixer) : m_mixer(mixer) {}
    int playMusic(const std::string& fullPath, float volume);
    int playChunk(const std::string& fullPath, bool loop, float volume);
    Mix_Chunk* chunkFor(const std::string& fullPath);
    Mix_Music* musicFor(const std::string& fullPath);
    // The channel that still plays the sound with this id, or -1.
    int channelOf(int id) const;

    const SdlMixerLibrary& m_mixer;
    std::map<std::string, Mix_Chunk*> m_chunks;  // nullptr remembers a file that failed to decode
    std::map<std::string, Mix_Music*> m_music;
    std::vector<int> m_channelIds;  // the id last started on each channel
    int m_musicId = Audio::INVALID_ID;
    int m_nextId = 1;
};

}  // namespace reef

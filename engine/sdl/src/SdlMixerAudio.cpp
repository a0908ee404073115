/*
 * Plays sounds through SDL_mixer's function table. A looping sound takes the single music stream
 * when that is free; the rest play as chunks on mixer channels. Both paths draw their ids from one
 * counter, so setVolume and stop take an id without knowing which kind it names. Decoded files are
 * cached by path until the destructor frees them, and open must succeed before there is an object
 * to play with.
 */
#include "reef/SdlMixerAudio.h"

#include "SdlMixerLibrary.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#define REEF_QUIET_ALSA 1
#endif

namespace reef {

namespace {

constexpr int kChannels = 32;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

#ifdef REEF_QUIET_ALSA
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// On a machine without a sound card the ALSA library would print its own lines while SDL looks
// for a device; our one line below says what it means. SDL loads the same library later and
// finds the handler set. The library stays loaded, so the handler stays valid.
void quietAlsa() {
#ifdef REEF_QUIET_ALSA
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&ignoreAlsaError);
#endif
}

void sayPlayingSilently(const char* reason) {
    std::fprintf(stderr, "No sound device could be opened (%s): the game plays silently.\n", reason);
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    quietAlsa();
    const SdlMixerLibrary* mixer = SdlMixerLibrary::get();
    // The library getter has already printed its own line on failure, so none is added here.
    if (!mixer) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sayPlayingSilently(SDL_GetError());
        return nullptr;
    }
    mixer->init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mixer->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        sayPlayingSilently(SDL_GetError());
        // Undoes the steps that succeeded, last one first, so a failed open leaves no audio
        // subsystem running.
        mixer->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio(*mixer));
    // The table takes the number of channels the mixer reports, so a channel number indexes it
    // directly.
    audio->m_channelIds.assign(static_cast<std::size_t>(mixer->allocateChannels(kChannels)), Audio::INVALID_ID);
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    // Playback stops before the chunks and music it reads from are freed, and the device closes
    // only after that.
    m_mixer.haltChannel(-1);
    m_mixer.haltMusic();
    for (auto& entry : m_chunks) m_mixer.freeChunk(entry.second);
    for (auto& entry : m_music) m_mixer.freeMusic(entry.second);
    m_mixer.closeAudio();
    m_mixer.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::play(const std::string& fullPath, bool loop, float volume) {
    // Only one music stream exists; a second loop while it is busy plays as a looping chunk.
    if (loop && !m_mixer.playingMusic()) return playMusic(fullPath, volume);
    return playChunk(fullPath, loop, volume);
}

int SdlMixerAudio::playMusic(const std::string& fullPath, float volume) {
    Mix_Music* music = musicFor(fullPath);
    if (!music) return Audio::INVALID_ID;
    m_mixer.volumeMusic(mixerVolume(volume));
    if (m_mixer.playMusic(music, -1) != 0) return Audio::INVALID_ID;
    // Set only once playback has started, so a failed start leaves the previous id in place.
    m_musicId = m_nextId++;
    return m_musicId;
}

int SdlMixerAudio::playChunk(const std::string& fullPath, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return Audio::INVALID_ID;
    // Channel -1 asks for any free one. The loop count is of extra repeats, so 0 plays once and -1
    // repeats without end; the last -1 sets no time limit.
    int channel = m_mixer.playChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= static_cast<int>(m_channelIds.size())) return Audio::INVALID_ID;
    m_mixer.volume(channel, mixerVolume(volume));
    int id = m_nextId++;
    // Replaces the id of the sound that last used this channel, so the older id no longer finds
    // it.
    m_channelIds[static_cast<std::size_t>(channel)] = id;
    return id;
}

void SdlMixerAudio::setVolume(int id, float volume) {
    if (id == m_musicId && m_mixer.playingMusic()) {
        m_mixer.volumeMusic(mixerVolume(volume));
    } else if (int channel = channelOf(id); channel >= 0) {
        m_mixer.volume(channel, mixerVolume(volume));
    }
}

void SdlMixerAudio::stop(int id) {
    if (id == m_musicId) {
        m_mixer.haltMusic();
        m_musicId = Audio::INVALID_ID;
    } else if (int channel = channelOf(id); channel >= 0) {
        m_mixer.haltChannel(channel);
    }
}

void SdlMixerAudio::stopAll() {
    m_mixer.haltChannel(-1);
    m_mixer.haltMusic();
    m_musicId = Audio::INVALID_ID;
}

bool SdlMixerAudio::isAnythingPlaying() const { return m_mixer.playing(-1) > 0 || m_mixer.playingMusic(); }

Mix_Chunk* SdlMixerAudio::chunkFor(const std::string& fullPath) {
    auto found = m_chunks.find(fullPath);
    if (found != m_chunks.end()) return found->second;
    Mix_Chunk* chunk = m_mixer.loadWavRw(SDL_RWFromFile(fullPath.c_str(), "rb"), 1);
    if (!chunk) SDL_Log("reef: sound \"%s\" would not decode (%s)", fullPath.c_str(), SDL_GetError());
    // A failed load is stored as nullptr too: later plays of that path return INVALID_ID without
    // reading the file or logging again.
    m_chunks.emplace(fullPath, chunk);
    return chunk;
}

Mix_Music* SdlMixerAudio::musicFor(const std::string& fullPath) {
    auto found = m_music.find(fullPath);
    if (found != m_music.end()) return found->second;
    Mix_Music* music = m_mixer.loadMusic(fullPath.c_str());
    if (!music) SDL_Log("reef: music \"%s\" would not decode (%s)", fullPath.c_str(), SDL_GetError());
    m_music.emplace(fullPath, music);
    return music;
}

int SdlMixerAudio::channelOf(int id) const {
    for (std::size_t channel = 0; channel < m_channelIds.size(); ++channel) {
        // Ids stay in the table after their sound ends, so the channel must also be playing for a
        // match to count.
        if (m_channelIds[channel] == id && m_mixer.playing(static_cast<int>(channel))) return static_cast<int>(channel);
    }
    return -1;
}

}  // namespace reef

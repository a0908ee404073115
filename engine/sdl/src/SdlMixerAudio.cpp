#include "reef/SdlMixerAudio.h"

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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sayPlayingSilently(SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        sayPlayingSilently(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    audio->m_channelIds.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), Audio::INVALID_ID);
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
    for (auto& entry : m_music) Mix_FreeMusic(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::play(const std::string& fullPath, bool loop, float volume) {
    // Only one music stream exists; a second loop while it is busy plays as a looping chunk.
    if (loop && !Mix_PlayingMusic()) return playMusic(fullPath, volume);
    return playChunk(fullPath, loop, volume);
}

int SdlMixerAudio::playMusic(const std::string& fullPath, float volume) {
    Mix_Music* music = musicFor(fullPath);
    if (!music) return Audio::INVALID_ID;
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(music, -1) != 0) return Audio::INVALID_ID;
    m_musicId = m_nextId++;
    return m_musicId;
}

int SdlMixerAudio::playChunk(const std::string& fullPath, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return Audio::INVALID_ID;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_channelIds.size())) return Audio::INVALID_ID;
    Mix_Volume(channel, mixerVolume(volume));
    int id = m_nextId++;
    m_channelIds[static_cast<std::size_t>(channel)] = id;
    return id;
}

void SdlMixerAudio::setVolume(int id, float volume) {
    if (id == m_musicId && Mix_PlayingMusic()) {
        Mix_VolumeMusic(mixerVolume(volume));
    } else if (int channel = channelOf(id); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void SdlMixerAudio::stop(int id) {
    if (id == m_musicId) {
        Mix_HaltMusic();
        m_musicId = Audio::INVALID_ID;
    } else if (int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void SdlMixerAudio::stopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_musicId = Audio::INVALID_ID;
}

bool SdlMixerAudio::isAnythingPlaying() const { return Mix_Playing(-1) > 0 || Mix_PlayingMusic(); }

Mix_Chunk* SdlMixerAudio::chunkFor(const std::string& fullPath) {
    auto found = m_chunks.find(fullPath);
    if (found != m_chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) SDL_Log("reef: sound \"%s\" would not decode (%s)", fullPath.c_str(), Mix_GetError());
    m_chunks.emplace(fullPath, chunk);
    return chunk;
}

Mix_Music* SdlMixerAudio::musicFor(const std::string& fullPath) {
    auto found = m_music.find(fullPath);
    if (found != m_music.end()) return found->second;
    Mix_Music* music = Mix_LoadMUS(fullPath.c_str());
    if (!music) SDL_Log("reef: music \"%s\" would not decode (%s)", fullPath.c_str(), Mix_GetError());
    m_music.emplace(fullPath, music);
    return music;
}

int SdlMixerAudio::channelOf(int id) const {
    for (std::size_t channel = 0; channel < m_channelIds.size(); ++channel) {
        if (m_channelIds[channel] == id && Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    }
    return -1;
}

}  // namespace reef

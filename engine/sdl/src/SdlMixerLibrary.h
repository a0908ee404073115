#pragma once
// SDL_mixer's functions, reached through a table. On the desktop the library (and the decoders
// it pulls in: dozens of shared libraries) is opened only when the sound starts, after the
// first frame, so the game's start-up does not pay for loading it. The browser links it.
#include <SDL_mixer.h>

namespace reef {

// Every function the sound backend calls, as (field, SDL_mixer's symbol). Its errors are SDL's
// (Mix_GetError is SDL_GetError).
#define REEF_MIXER_FUNCTIONS(FUNCTION)              \
    FUNCTION(allocateChannels, Mix_AllocateChannels) \
    FUNCTION(closeAudio, Mix_CloseAudio)             \
    FUNCTION(freeChunk, Mix_FreeChunk)               \
    FUNCTION(freeMusic, Mix_FreeMusic)               \
    FUNCTION(haltChannel, Mix_HaltChannel)           \
    FUNCTION(haltMusic, Mix_HaltMusic)               \
    FUNCTION(init, Mix_Init)                         \
    FUNCTION(loadMusic, Mix_LoadMUS)                 \
    FUNCTION(loadWavRw, Mix_LoadWAV_RW)              \
    FUNCTION(openAudio, Mix_OpenAudio)               \
    FUNCTION(playChannelTimed, Mix_PlayChannelTimed) \
    FUNCTION(playMusic, Mix_PlayMusic)               \
    FUNCTION(playing, Mix_Playing)                   \
    FUNCTION(playingMusic, Mix_PlayingMusic)         \
    FUNCTION(quit, Mix_Quit)                         \
    FUNCTION(volume, Mix_Volume)                     \
    FUNCTION(volumeMusic, Mix_VolumeMusic)

class SdlMixerLibrary {
public:
    // The shared library's file name, as its runtime package installs it.
    static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";

    // The table, loaded on the first call and kept for the whole process (the mixer's decoders
    // may leave threads and handlers behind, so it is never unloaded). nullptr, after one line
    // on stderr saying the game plays silently, when the library or one of its functions is
    // missing; later calls answer the same without a second line.
    static const SdlMixerLibrary* get();

#define REEF_MIXER_FIELD(field, symbol) decltype(&::symbol) field = nullptr;
    REEF_MIXER_FUNCTIONS(REEF_MIXER_FIELD)
#undef REEF_MIXER_FIELD

private:
    SdlMixerLibrary() = default;
    // Fills the table from the loaded library; false (and why, in SDL's error) when it cannot.
    bool load();
};

}  // namespace reef

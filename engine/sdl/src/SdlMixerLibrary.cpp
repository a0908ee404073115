#include "SdlMixerLibrary.h"

#include <SDL.h>

#include <cstdio>

namespace reef {

namespace {

#ifndef __EMSCRIPTEN__
template <typename Function>
bool take(void* object, const char* symbol, Function*& into) {
    into = reinterpret_cast<Function*>(SDL_LoadFunction(object, symbol));
    return into != nullptr;
}
#endif

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::get() {
    static const SdlMixerLibrary* const loaded = [] {
        static SdlMixerLibrary library;
        if (library.load()) return &library;
        std::fprintf(stderr, "The sound library %s could not be loaded (%s): the game plays silently.\n", kFileName,
                     SDL_GetError());
        return static_cast<SdlMixerLibrary*>(nullptr);
    }();
    return loaded;
}

#ifdef __EMSCRIPTEN__
// The page's program is linked whole, the mixer with it.
bool SdlMixerLibrary::load() {
#define REEF_MIXER_LINKED(field, symbol) field = &::symbol;
    REEF_MIXER_FUNCTIONS(REEF_MIXER_LINKED)
#undef REEF_MIXER_LINKED
    return true;
}
#else
bool SdlMixerLibrary::load() {
    void* object = SDL_LoadObject(kFileName);
    if (!object) return false;
    // SDL_LoadFunction names the missing symbol in SDL's error; the first one is enough.
    bool complete = true;
#define REEF_MIXER_LOADED(field, symbol) complete = complete && take(object, #symbol, field);
    REEF_MIXER_FUNCTIONS(REEF_MIXER_LOADED)
#undef REEF_MIXER_LOADED
    return complete;
}
#endif

}  // namespace reef

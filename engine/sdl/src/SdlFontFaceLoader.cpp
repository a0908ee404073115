/*
 * Opens font files through SDL_ttf, which it starts on demand and stops on destruction if it ever
 * started.
 */
#include "SdlFontFaceLoader.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "SdlFontFace.h"

namespace reef {

SdlFontFaceLoader::~SdlFontFaceLoader() {
    if (m_ttfStarted) TTF_Quit();
}

std::unique_ptr<FontFace> SdlFontFaceLoader::open(const std::string& fullPath, int pixelSize) {
    if (!m_ttfStarted) {
        if (TTF_Init() != 0) {
            SDL_Log("reef: SDL_ttf cannot start: %s", TTF_GetError());
            return nullptr;
        }
        // Set only on success, so a failed start is tried again at the next open.
        m_ttfStarted = true;
    }
    TTF_Font* font = TTF_OpenFont(fullPath.c_str(), pixelSize);
    return font ? std::make_unique<SdlFontFace>(font) : nullptr;
}

}  // namespace reef

#pragma once
// Fonts through SDL_ttf (TrueType and OpenType). SDL_ttf starts with the first font opened, so
// labels measure text in headless mode too, and stops with the loader.
#include "reef/FontFaceLoader.h"

namespace reef {

class SdlFontFaceLoader : public FontFaceLoader {
public:
    SdlFontFaceLoader() = default;
    ~SdlFontFaceLoader() override;
    SdlFontFaceLoader(const SdlFontFaceLoader&) = delete;
    SdlFontFaceLoader& operator=(const SdlFontFaceLoader&) = delete;

    std::unique_ptr<FontFace> open(const std::string& fullPath, int pixelSize) override;

private:
    bool m_ttfStarted = false;
};

}  // namespace reef

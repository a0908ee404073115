#pragma once
// Opens font files for FontCache. The backend installs one (the SDL backend's reads TrueType
// and OpenType through SDL_ttf); with none, every label is empty.
#include <memory>
#include <string>

#include "reef/FontFace.h"

namespace reef {

class FontFaceLoader {
public:
    virtual ~FontFaceLoader() = default;
    // nullptr when the file is missing or not a font. Every face it opened is closed before
    // the loader itself goes.
    virtual std::unique_ptr<FontFace> open(const std::string& fullPath, int pixelSize) = 0;
};

}  // namespace reef

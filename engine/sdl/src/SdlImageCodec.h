#pragma once
// Pictures through SDL_image: PNG and JPEG (any format it reads), written as PNG. The browser
// build's codec; the desktop reads PNG through libpng (PngImageCodec).
#include "reef/ImageCodec.h"

namespace reef {

class SdlImageCodec : public ImageCodec {
public:
    Image decode(const std::string& fullPath) const override;
    bool writePng(const Image& image, const std::string& fullPath) const override;
};

}  // namespace reef

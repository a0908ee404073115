#pragma once
// Pictures through libpng's simplified interface: PNG read as straight RGBA8, written as PNG.
// The desktop's codec: the game's pictures are all PNG, and libpng alone loads far fewer shared
// libraries at start-up than SDL_image with its other formats.
#include "reef/ImageCodec.h"

namespace reef {

class PngImageCodec : public ImageCodec {
public:
    Image decode(const std::string& fullPath) const override;
    bool writePng(const Image& image, const std::string& fullPath) const override;
};

}  // namespace reef

#include "SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "reef/Image.h"

namespace reef {

namespace {

// The surface in RGBA8 byte order: itself when SDL_image decoded it so already (no second copy
// of the pixels), else a converted copy; nullptr when it cannot convert.
SDL_Surface* inRgbaOrder(SDL_Surface* decoded) {
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    return converted;
}

}  // namespace

Image SdlImageCodec::decode(const std::string& fullPath) const {
    Image image;
    SDL_Surface* decoded = IMG_Load(fullPath.c_str());
    SDL_Surface* rgba = decoded ? inRgbaOrder(decoded) : nullptr;
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(image.width) * image.height * 4);
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[y * rowBytes], source + std::size_t(y) * rgba->pitch, rowBytes);
    SDL_FreeSurface(rgba);
    return image;
}

bool SdlImageCodec::writePng(const Image& image, const std::string& fullPath) const {
    // SDL only reads the pixels here, the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool saved = IMG_SavePNG(surface, fullPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace reef

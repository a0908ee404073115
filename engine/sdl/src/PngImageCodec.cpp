/*
 * Reads and writes PNG files through libpng's png_image struct; a failed read gives an empty Image
 * and a failed write gives false.
 */
#include "PngImageCodec.h"

#include <png.h>

#include "reef/Image.h"

namespace reef {

Image PngImageCodec::decode(const std::string& fullPath) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, fullPath.c_str())) return Image{};
    // The pictures carry no gamma of their own, so libpng hands their bytes over unchanged.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    // The size depends on the format set above, so that must come first: 10 x 10 pixels take 400
    // bytes.
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return Image{};
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    return image;
}

bool PngImageCodec::writePng(const Image& image, const std::string& fullPath) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Row stride 0 means rows packed without gaps.
    return png_image_write_to_file(&png, fullPath.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
}

}  // namespace reef

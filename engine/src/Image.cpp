#include "reef/Image.h"

#include <iostream>

#include "reef/ImageCodec.h"

namespace reef {

namespace {

// Without a codec every picture would silently be missing: the first attempt says why.
const ImageCodec* codecOrReport() {
    const ImageCodec* codec = ImageCodec::installed();
    static bool reported = false;
    if (!codec && !reported) {
        reported = true;
        std::cerr << "reef: no picture codec is installed, so no picture can be read or written\n";
    }
    return codec;
}

}  // namespace

Image Image::loadFromFile(const std::string& fullPath) {
    const ImageCodec* codec = codecOrReport();
    return codec ? codec->decode(fullPath) : Image();
}

bool Image::saveToPng(const std::string& fullPath) const {
    if (empty() || rgba.size() < std::size_t(width) * height * 4) return false;
    const ImageCodec* codec = codecOrReport();
    return codec && codec->writePng(*this, fullPath);
}

}  // namespace reef

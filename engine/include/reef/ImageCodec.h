#pragma once
// Reads and writes picture files. The core knows no file format: a backend installs the codec
// (the SDL backend's reads PNG through libpng, in the browser through SDL_image), as it installs
// the sound backend.
#include <memory>
#include <string>

namespace reef {

struct Image;

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // The file's pixels as straight RGBA8, decoded once straight into that format; an empty
    // image when the file is missing or not a picture.
    virtual Image decode(const std::string& fullPath) const = 0;
    virtual bool writePng(const Image& image, const std::string& fullPath) const = 0;

    // The codec in use for the whole process; none until one is installed (nullptr removes it).
    static void install(std::unique_ptr<ImageCodec> codec);
    static const ImageCodec* installed();
};

}  // namespace reef

#pragma once
// A picture's pixels in memory, as the renderer takes them.
#include <cstdint>
#include <string>
#include <vector>

namespace reef {

// Straight RGBA8 pixels, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0; }
    // Both go through the installed picture codec (ImageCodec): an empty image, or false, when
    // the file cannot be read or written, or when no codec is installed.
    static Image loadFromFile(const std::string& fullPath);
    bool saveToPng(const std::string& fullPath) const;
};

}  // namespace reef

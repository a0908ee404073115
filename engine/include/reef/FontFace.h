#pragma once
// One font file open at one pixel size: what labels measure and draw text with. The core reads
// no font format itself; a FontFaceLoader the backend installs opens the faces.
#include <cstdint>
#include <string>
#include <vector>

namespace reef {

// A line of text drawn in white: each pixel's coverage 0..255, row by row from the top.
struct LineCoverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    bool empty() const { return width <= 0 || height <= 0; }
};

class FontFace {
public:
    virtual ~FontFace() = default;
    // The advance of a line of UTF-8 text in pixels; 0 for an empty text or one it cannot measure.
    virtual int textWidth(const std::string& utf8) const = 0;
    // The distance from one line's top to the next's.
    virtual int lineSkip() const = 0;
    // The line as the font draws it (ink below the declared descent included); an empty
    // coverage for an empty text or one it cannot draw.
    virtual LineCoverage render(const std::string& utf8) const = 0;
};

}  // namespace reef

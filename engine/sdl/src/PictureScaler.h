#pragma once
// Resamples a picture of 32-bit pixels (alpha in the fourth byte of each pixel, any order of
// the other three) to another size, with a tent filter that widens with the reduction: smooth
// when enlarging, every source pixel counted when shrinking. Colours are weighted by their
// alpha, so transparent surroundings leave no dark fringe. At its own size a picture is copied
// as it is; an opaque picture is enlarged by SDL's bilinear stretch, the same filter there and
// about ten times faster (a sea of 4 Mpx in 5 ms). The result may be mirrored.
#include <cstdint>
#include <vector>

namespace reef {

struct PixelView {
    const std::uint8_t* pixels;
    int width;
    int height;
    int pitch;  // bytes from one row to the next
    bool opaque = false;  // every alpha byte is 255, or unused
};

class PictureScaler {
public:
    // Writes width x height pixels to out, rows outPitch bytes apart.
    void scale(const PixelView& source, std::uint8_t* out, int width, int height, int outPitch, bool mirrorX,
               bool mirrorY);
    // A rectangle of the destination pixels.
    struct Part {
        int x, y, width, height;
    };
    // Writes only part of the width x height picture (upright), the same pixels as scale()
    // there, at out.
    void scalePart(const PixelView& source, std::uint8_t* out, int outPitch, int width, int height, const Part& part);

private:
    // Which source samples make one destination sample, and how much each weighs.
    struct Taps {
        std::vector<int> first;
        std::vector<int> count;
        std::vector<float> weights;  // count[i] weights for destination i, in order
        std::vector<int> offset;     // where destination i's weights start
    };
    static void makeTaps(int sourceLength, int length, Taps& taps);
    static void copy(const PixelView& source, std::uint8_t* out, int outPitch);
    static bool stretchOpaque(const PixelView& source, std::uint8_t* out, int width, int height, int outPitch);
    static void mirror(std::uint8_t* pixels, int width, int height, int pitch, bool mirrorX, bool mirrorY);
    // Filters the source columns [firstColumn, endColumn) only.
    void filterColumn(const PixelView& source, int row, int firstColumn, int endColumn);
    // Destination pixels [first, first + count) of a row, at out.
    void filterRow(std::uint8_t* out, int first, int count, bool mirrorX) const;

    Taps m_rows;
    Taps m_columns;
    std::vector<float> m_line;  // one row of the source, filtered vertically, alpha-weighted
};

}  // namespace reef

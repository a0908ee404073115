/*
 * Resamples four-byte pixels with straight alpha to another size with a tent filter, blending
 * source rows first and then columns. makeTaps works out, for one axis, which source samples feed
 * each destination sample; filterColumn blends rows into the single line m_line, and filterRow
 * turns that line into one output row. The tap tables and the line are members that scale and
 * scalePart refill, so calls on one object must not overlap. scale has shortcuts for an unchanged
 * size and for enlarging opaque pictures; scalePart always filters.
 */
#include "PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

namespace reef {

// Destination sample i takes count[i] source samples starting at first[i], with their weights
// stored from offset[i] on and adding up to 1. Both lengths must be above zero.
void PictureScaler::makeTaps(int sourceLength, int length, Taps& taps) {
    taps.first.assign(std::size_t(length), 0);
    taps.count.assign(std::size_t(length), 0);
    taps.offset.assign(std::size_t(length), 0);
    taps.weights.clear();
    const float step = float(sourceLength) / float(length);
    // The tent reaches at least one source sample each way and widens when reducing, so that no
    // source sample is skipped. From 4 samples to 2, step and support are 2: sample 0 is centred
    // at 1.0 and gets raw weights 0.75, 0.75, 0.25 and 0, a total of 1.75.
    const float support = std::max(1.0f, step);
    for (int i = 0; i < length; ++i) {
        const float centre = (float(i) + 0.5f) * step;
        const int low = std::max(0, int(std::floor(centre - support)));
        const int high = std::min(sourceLength - 1, int(std::ceil(centre + support)));
        taps.first[i] = low;
        taps.offset[i] = int(taps.weights.size());
        float total = 0;
        for (int s = low; s <= high; ++s) {
            float weight = std::max(0.0f, 1.0f - std::fabs(float(s) + 0.5f - centre) / support);
            taps.weights.push_back(weight);
            total += weight;
        }
        // An edge sample may have no weight left: it then takes its nearest source sample.
        taps.count[i] = high - low + 1;
        // Dividing by the total keeps the brightness at the edges, where part of the tent lies
        // outside the picture: from 2 samples to 4, sample 0 has 0.75 and 0, which become 1 and 0.
        for (int k = 0; k < taps.count[i]; ++k)
            taps.weights[std::size_t(taps.offset[i] + k)] = total > 0 ? taps.weights[std::size_t(taps.offset[i] + k)] / total
                                                                      : (k == 0 ? 1.0f : 0.0f);
    }
}

void PictureScaler::scale(const PixelView& source, std::uint8_t* out, int width, int height, int outPitch,
                          bool mirrorX, bool mirrorY) {
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return;
    if (width == source.width && height == source.height) {
        copy(source, out, outPitch);
        mirror(out, width, height, outPitch, mirrorX, mirrorY);
        return;
    }
    // Both axes must grow or stay: one that shrinks needs the widened tent.
    const bool enlarging = width >= source.width && height >= source.height;
    // When the stretch fails, the filter below writes every output pixel itself.
    if (source.opaque && enlarging && stretchOpaque(source, out, width, height, outPitch)) {
        mirror(out, width, height, outPitch, mirrorX, mirrorY);
        return;
    }
    makeTaps(source.height, height, m_rows);
    makeTaps(source.width, width, m_columns);
    m_line.assign(std::size_t(source.width) * 4, 0.0f);
    for (int y = 0; y < height; ++y) {
        filterColumn(source, y, 0, source.width);
        // Mirroring only changes where a finished row or pixel is written, so the taps stay the
        // same.
        filterRow(out + std::size_t(mirrorY ? height - 1 - y : y) * std::size_t(outPitch), 0, width, mirrorX);
    }
}

// Filters only a window of the picture scaled to width by height; the part must lie inside that
// size, and its top left pixel goes to the start of out. The taps are those of the whole picture,
// so the window's edges blend with source pixels beyond them.
void PictureScaler::scalePart(const PixelView& source, std::uint8_t* out, int outPitch, int width, int height,
                              const Part& part) {
    if (part.width <= 0 || part.height <= 0 || source.width <= 0 || source.height <= 0) return;
    makeTaps(source.height, height, m_rows);
    makeTaps(source.width, width, m_columns);
    m_line.assign(std::size_t(source.width) * 4, 0.0f);
    const int last = part.x + part.width - 1;
    const int firstColumn = m_columns.first[std::size_t(part.x)];
    // Taps move rightwards with the destination column, so the first and last columns bound every
    // source column the part reads.
    const int endColumn = m_columns.first[std::size_t(last)] + m_columns.count[std::size_t(last)];
    for (int y = 0; y < part.height; ++y) {
        filterColumn(source, part.y + y, firstColumn, endColumn);
        filterRow(out + std::size_t(y) * std::size_t(outPitch), part.x, part.width, false);
    }
}

// At its own size a picture is copied exactly, not filtered.
void PictureScaler::copy(const PixelView& source, std::uint8_t* out, int outPitch) {
    // Rows are copied one by one because the two pitches may differ.
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* from = source.pixels + std::size_t(y) * std::size_t(source.pitch);
        std::memcpy(out + std::size_t(y) * std::size_t(outPitch), from, std::size_t(source.width) * 4);
    }
}

// Without alpha to weigh the colours by, enlarging with the tent is bilinear filtering, which
// SDL does in fixed point. False when SDL cannot.
bool PictureScaler::stretchOpaque(const PixelView& source, std::uint8_t* out, int width, int height, int outPitch) {
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source.pixels), source.width,
                                                           source.height, 32, source.pitch, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out, width, height, 32, outPitch, SDL_PIXELFORMAT_RGB888);
    const bool stretched = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    // The surfaces only wrap the callers' pixels, so freeing them leaves the pixels alone; SDL
    // ignores a null surface here.
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return stretched;
}

// Turns the picture round in place.
void PictureScaler::mirror(std::uint8_t* pixels, int width, int height, int pitch, bool mirrorX, bool mirrorY) {
    auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(pixels + std::size_t(y) * std::size_t(pitch)); };
    if (mirrorX)
        for (int y = 0; y < height; ++y) std::reverse(row(y), row(y) + width);
    // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    if (mirrorY)
        for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y) + width, row(height - 1 - y));
}

// m_line = the source rows that make destination row `row`, weighted, colours times alpha.
void PictureScaler::filterColumn(const PixelView& source, int row, int firstColumn, int endColumn) {
    // Only this range is cleared and summed; the rest of m_line keeps old values that filterRow
    // must not read.
    std::fill(m_line.begin() + std::ptrdiff_t(firstColumn) * 4, m_line.begin() + std::ptrdiff_t(endColumn) * 4, 0.0f);
    const int first = m_rows.first[row];
    const float* weights = &m_rows.weights[std::size_t(m_rows.offset[row])];
    for (int k = 0; k < m_rows.count[row]; ++k) {
        const std::uint8_t* pixel =
            source.pixels + std::size_t(first + k) * std::size_t(source.pitch) + std::size_t(firstColumn) * 4;
        const float weight = weights[k];
        if (weight == 0.0f) continue;
        for (int x = firstColumn; x < endColumn; ++x, pixel += 4) {
            float alpha = float(pixel[3]) * weight;
            float* sum = &m_line[std::size_t(x) * 4];
            sum[0] += float(pixel[0]) * alpha;
            sum[1] += float(pixel[1]) * alpha;
            sum[2] += float(pixel[2]) * alpha;
            sum[3] += alpha;
        }
    }
}

// Needs m_line filled by filterColumn for every source column these taps reach.
void PictureScaler::filterRow(std::uint8_t* out, int first, int count, bool mirrorX) const {
    for (int i = 0; i < count; ++i) {
        const int x = first + i;
        const float* weights = &m_columns.weights[std::size_t(m_columns.offset[x])];
        const float* sample = &m_line[std::size_t(m_columns.first[x]) * 4];
        float sum[4] = {0, 0, 0, 0};
        for (int k = 0; k < m_columns.count[x]; ++k, sample += 4) {
            for (int c = 0; c < 4; ++c) sum[c] += sample[c] * weights[k];
        }
        std::uint8_t* pixel = out + std::size_t(mirrorX ? count - 1 - i : i) * 4;
        // Back to straight alpha: colours were summed times alpha (0..255).
        const float alpha = sum[3];
        // Weighing by alpha keeps transparent pixels from tinting their neighbours: a colour of
        // 200 at alpha 255 and a clear pixel, half each, sum to 25500 and 127.5, giving 200 again
        // at alpha 128. With no alpha at all the colours become 0.
        const float unweigh = alpha > 0.0f ? 1.0f / alpha : 0.0f;
        for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t(std::clamp(sum[c] * unweigh + 0.5f, 0.0f, 255.0f));
        pixel[3] = std::uint8_t(std::clamp(alpha + 0.5f, 0.0f, 255.0f));
    }
}

}  // namespace reef

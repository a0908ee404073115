/*
 * Measures and renders single lines of text with an SDL_ttf font that the object owns; empty text
 * or a failed SDL_ttf call gives width 0 or an empty coverage.
 */
#include "SdlFontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace reef {

SdlFontFace::~SdlFontFace() { TTF_CloseFont(m_font); }

int SdlFontFace::textWidth(const std::string& utf8) const {
    int width = 0;
    int height = 0;
    if (utf8.empty() || TTF_SizeUTF8(m_font, utf8.c_str(), &width, &height) != 0) return 0;
    return width;
}

int SdlFontFace::lineSkip() const { return TTF_FontLineSkip(m_font); }

LineCoverage SdlFontFace::render(const std::string& utf8) const {
    LineCoverage coverage;
    if (utf8.empty()) return coverage;
    // Only the alpha of the result is kept, so the colour is of no consequence beyond being fully
    // opaque.
    SDL_Surface* line = TTF_RenderUTF8_Blended(m_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) return coverage;
    coverage.width = line->w;
    coverage.height = line->h;
    coverage.alpha.resize(std::size_t(line->w) * line->h);
    const SDL_PixelFormat* format = line->format;
    for (int y = 0; y < line->h; ++y) {
        // SDL may pad its rows, so they are stepped by pitch in bytes, while the target's rows are
        // packed.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(line->pixels) +
                                                                 std::size_t(y) * line->pitch);
        std::uint8_t* target = &coverage.alpha[std::size_t(y) * line->w];
        for (int x = 0; x < line->w; ++x) target[x] = std::uint8_t((row[x] & format->Amask) >> format->Ashift);
    }
    SDL_FreeSurface(line);
    return coverage;
}

}  // namespace reef

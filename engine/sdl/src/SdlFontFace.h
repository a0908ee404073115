#pragma once
// A font file open through SDL_ttf at one pixel size; it closes with the object.
#include "reef/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace reef {

class SdlFontFace : public FontFace {
public:
    explicit SdlFontFace(TTF_Font* font) : m_font(font) {}
    ~SdlFontFace() override;
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    int textWidth(const std::string& utf8) const override;
    int lineSkip() const override;
    LineCoverage render(const std::string& utf8) const override;

private:
    TTF_Font* m_font;
};

}  // namespace reef

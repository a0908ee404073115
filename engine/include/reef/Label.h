#pragma once
// A line (or wrapped block) of TrueType text. Its content size comes from the font's real
// metrics at once; the picture is rasterised lazily, only when text, font, size, wrap width,
// alignment, line spacing or the view's scale changed since the last rasterisation. The glyphs
// are rasterised white and coloured when drawn, so a colour change costs no rasterisation.
#include <string>
#include <vector>

#include "reef/Node.h"
#include "reef/Ref.h"

namespace reef {

class Texture;

enum class TextHAlignment { LEFT, CENTER, RIGHT };

class Label : public Node {
public:
    // Lines break at '\n' and, with a wrap width, between words (a word wider than the line
    // breaks between characters); the content width is the widest line, the height the lines'
    // line skips plus the spacing between them (descenders that a font draws below its declared
    // descent hang below that box, drawn whole).
    // maxLineWidth 0 = no wrapping. An unreadable font file falls back to the engine's
    // fallback font (logged once).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                float maxLineWidth = 0, TextHAlignment alignment = TextHAlignment::LEFT);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, float maxLineWidth,
                     TextHAlignment alignment);

    // Setting the text it already shows costs nothing.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return m_fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    // The colour of the glyphs themselves (the node colour tints on top of it).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return m_alignment; }
    // Extra space between lines, in points (may be negative).
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return m_lineSpacing; }

    void draw(Renderer& renderer, const DrawContext& context) override;

    // Texts rasterised since the start of the process: benchmarks and tests count it.
    static long rasterisationCount();

    // The font every label uses when its own file cannot be opened.
    static void setFallbackFont(const std::string& fullPath);

private:
    // Breaks the text into lines and sets the content size (design units).
    void relayout();
    // Draws the lines into a texture at scale pixels per design unit, so text stays sharp
    // on a window larger than the design size.
    void rasterise(float scale);

    std::string m_text;
    std::string m_fontFile;
    float m_fontSize = 12;
    Color4B m_textColor{255, 255, 255, 255};
    float m_maxLineWidth = 0;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    float m_lineSpacing = 0;
    std::vector<std::string> m_lines;
    bool m_needsRaster = true;
    float m_rasterScale = 0;
    float m_overhang = 0;  // how far the picture reaches below the box (design units)
    RefPtr<Texture> m_texture;
};

}  // namespace reef

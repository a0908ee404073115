/*
 * Shows text as one textured quad, prepared in two stages. relayout() breaks the text into lines
 * with the font at its unscaled size and sets the content size, at once when the text, font, wrap
 * width or line spacing changes. rasterise() waits for draw(), which calls it when the picture is
 * stale or the view's scale has changed, and renders the same lines with a font opened at the
 * scaled size. The picture is white with coverage in alpha, so the colour is applied only when
 * drawing.
 */
#include "reef/Label.h"

#include <algorithm>
#include <cmath>

#include "TexturedQuad.h"
#include "reef/FontCache.h"
#include "reef/GLView.h"
#include "reef/Renderer.h"
#include "reef/Texture.h"

namespace reef {

namespace {

long g_rasterisations = 0;

// UTF-8 bytes after a character's first have the form 10xxxxxx; cutting before one would split the
// character.
bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Appends a word too wide for any line, broken between characters (also how text without
// spaces wraps).
void breakLongWord(const FontFace& font, const std::string& word, float maxWidth, std::vector<std::string>& lines,
                   std::string& line) {
    for (std::size_t start = 0; start < word.size();) {
        std::size_t end = start + 1;
        while (end < word.size() && isUtf8Continuation(word[end])) ++end;
        std::string candidate = line + word.substr(start, end - start);
        // An empty line takes its character whatever the width, so a limit narrower than one
        // character still gives one character per line and no empty lines.
        if (!line.empty() && font.textWidth(candidate) > maxWidth) {
            lines.push_back(line);
            line = word.substr(start, end - start);
        } else {
            line = candidate;
        }
        start = end;
    }
}

// Greedy wrapping by words; a word never splits unless it alone is wider than the line.
void wrapParagraph(const FontFace& font, const std::string& paragraph, float maxWidth, std::vector<std::string>& lines) {
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        // find() returns npos after the last space; min turns that into the paragraph's end, and
        // start = end + 1 then ends the loop.
        std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        // Leading, trailing and repeated spaces give empty words, so wrapped text loses them; text
        // without a wrap width keeps them.
        if (word.empty()) continue;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (font.textWidth(candidate) <= maxWidth) {
            line = candidate;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // The wide word begins on a fresh line. breakLongWord() leaves its last piece in line,
        // unpushed, so the next word can still join it.
        line.clear();
        if (font.textWidth(word) <= maxWidth) line = word;
        else breakLongWord(font, word, maxWidth, lines, line);
    }
    // Pushed even when empty, so a blank paragraph keeps its height as a line.
    lines.push_back(line);
}

std::vector<std::string> layoutLines(const FontFace& font, const std::string& text, float maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <=, a newline at the very end still yields a last empty line: "a\n" has size 2, start
    // reaches 2, and the result is "a" and "".
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string paragraph = text.substr(start, end - start);
        if (maxWidth > 0) wrapParagraph(font, paragraph, maxWidth, lines);
        else lines.push_back(paragraph);
        start = end + 1;
    }
    return lines;
}

int roundedPixels(float size) { return std::max(1, int(std::lround(size))); }

// Coverage of one rendered line into the label's white picture (alpha only, lines may overlap).
void blitCoverage(const LineCoverage& line, int left, int top, Image& image) {
    for (int y = 0; y < line.height; ++y) {
        int targetY = top + y;
        if (targetY < 0 || targetY >= image.height) continue;
        const std::uint8_t* row = &line.alpha[std::size_t(y) * line.width];
        for (int x = 0; x < line.width; ++x) {
            int targetX = left + x;
            if (targetX < 0 || targetX >= image.width) continue;
            const std::uint8_t alpha = row[x];
            std::uint8_t& target = image.rgba[(std::size_t(targetY) * image.width + targetX) * 4 + 3];
            // The larger coverage wins where lines overlap, so the empty part of a later line does
            // not erase the ink of an earlier one.
            target = std::max(target, alpha);
        }
    }
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, float maxLineWidth,
                            TextHAlignment alignment) {
    auto* label = new Label();
    if (!label->initWithTTF(text, fontFile, fontSize, maxLineWidth, alignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, float maxLineWidth,
                        TextHAlignment alignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_text = text;
    m_fontFile = fontFile;
    m_fontSize = fontSize;
    m_maxLineWidth = maxLineWidth;
    m_alignment = alignment;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile == m_fontFile) return;
    m_fontFile = fontFile;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == m_textColor) return;
    // The picture holds no colour, so a redraw is enough and the texture stays.
    m_textColor = color;
    looksChanged();
}

void Label::setMaxLineWidth(float width) {
    if (width == m_maxLineWidth) return;
    m_maxLineWidth = width;
    relayout();
}

void Label::setAlignment(TextHAlignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    // Alignment moves lines only within the widest one: the breaks and the content size stand, and
    // just the picture is made again.
    m_needsRaster = true;
    looksChanged();
}

void Label::setLineSpacing(float spacing) {
    if (spacing == m_lineSpacing) return;
    m_lineSpacing = spacing;
    relayout();
}

void Label::relayout() {
    m_needsRaster = true;
    looksChanged();
    const FontFace* font = FontCache::getInstance().get(m_fontFile, roundedPixels(m_fontSize));
    if (!font || m_text.empty()) {
        m_lines.clear();
        setContentSize(Size());
        return;
    }
    m_lines = layoutLines(*font, m_text, m_maxLineWidth);
    int width = 0;
    for (const std::string& line : m_lines) width = std::max(width, font->textWidth(line));
    float lines = float(m_lines.size());
    // Spacing goes between lines, not after the last: 3 lines with a skip of 24 and a spacing of 4
    // make 72 + 8 = 80.
    setContentSize(Size(float(width), lines * font->lineSkip() + (lines - 1) * m_lineSpacing));
}

void Label::rasterise(float scale) {
    // Cleared before the early return below, so a label without a font or text is not tried again
    // on each draw at the same scale.
    m_needsRaster = false;
    m_rasterScale = scale;
    m_texture.reset();
    const Size& size = getContentSize();
    const FontFace* font = FontCache::getInstance().get(m_fontFile, roundedPixels(m_fontSize * scale));
    // relayout() empties the size together with m_lines, so this return also keeps m_lines.size()
    // - 1 below from wrapping around.
    if (!font || size.width <= 0 || size.height <= 0) return;
    ++g_rasterisations;

    std::vector<int> widths;
    int pictureWidth = 0;
    for (const std::string& line : m_lines) {
        // Measured again because the larger font's widths need not be exact multiples of the
        // layout's; the line breaks are kept, so the text cannot wrap differently on another
        // screen.
        widths.push_back(font->textWidth(line));
        pictureWidth = std::max(pictureWidth, widths.back());
    }
    // The same layout as the content size, in the raster font's own metrics.
    const float lineStep = font->lineSkip() + m_lineSpacing * scale;
    // Rounds the whole product, not each step, so errors do not add up: a step of 20.4 puts the
    // tops at 0, 20, 41 and 61, where rounded steps would reach only 60.
    auto lineTop = [lineStep](std::size_t i) { return int(std::lround(float(i) * lineStep)); };
    std::vector<LineCoverage> drawn;
    const int boxHeight = std::max(1, lineTop(m_lines.size() - 1) + font->lineSkip());
    int pictureHeight = boxHeight;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        drawn.push_back(font->render(m_lines[i]));
        if (!drawn.back().empty()) pictureHeight = std::max(pictureHeight, lineTop(i) + drawn.back().height);
    }
    // Some fonts draw descenders below the descent they declare: the picture keeps them, and
    // they hang below the box as ink does below a line.
    m_overhang = float(pictureHeight - boxHeight) / scale;
    Image image;
    image.width = pictureWidth;
    image.height = pictureHeight;
    // White everywhere, with only each fourth byte, the alpha, cleared: blitCoverage() writes
    // nothing else.
    image.rgba.assign(std::size_t(image.width) * image.height * 4, 255);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;

    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (drawn[i].empty()) continue;
        int free = pictureWidth - widths[i];
        int left = m_alignment == TextHAlignment::LEFT ? 0 : m_alignment == TextHAlignment::CENTER ? free / 2 : free;
        blitCoverage(drawn[i], left, lineTop(i), image);
    }
    m_texture = Texture::createWithImage(image);
}

void Label::draw(Renderer& renderer, const DrawContext& context) {
    const GLView* view = renderer.getView();
    float scale = view && view->getScaleY() > 0 ? view->getScaleY() : 1.0f;
    // Text is rendered at the view's vertical scale: size 20 at scale 1.5 opens a 30 pixel font. A
    // resized window that changes the scale therefore makes a new picture.
    if (m_needsRaster || scale != m_rasterScale) rasterise(scale);
    if (!m_texture) return;
    DrawContext below = context;
    // The quad starts m_overhang below the box and is taller by the same amount, so its top edge
    // stays on the box's top and the content size need not include the descenders.
    below.transform = AffineTransform{1, 0, 0, 1, 0, -m_overhang}.concat(context.transform);
    const Size& size = getContentSize();
    TexturedQuad::draw(renderer, below, m_texture->getHandle(), Size(size.width, size.height + m_overhang),
                       TexturedQuad::displayedColor(context, m_textColor));
}

long Label::rasterisationCount() { return g_rasterisations; }

void Label::setFallbackFont(const std::string& fullPath) { FontCache::getInstance().setFallbackFont(fullPath); }

}  // namespace reef

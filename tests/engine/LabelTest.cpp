/*
 * Checks how a label measures, wraps, finds its font and redraws, by comparing it with the same
 * font file opened directly through SDL_ttf. Expected sizes are built from that font's text widths
 * and line skip, so they follow the font instead of being fixed pixel numbers. The size tests read
 * the label straight after creating or changing it, without drawing a frame. The last test puts a
 * label in the scene and steps frames, watching a shared counter to see when its text is
 * rasterised.
 */
#include <SDL_ttf.h>

#include <algorithm>

#include "RenderTestSupport.h"
#include "reef/FontCache.h"
#include "reef/Label.h"
#include "reef/Scene.h"

using namespace reef;

namespace {

// The font opened on its own, to check the label against SDL_ttf's metrics.
class FontMetrics {
public:
    FontMetrics(const std::string& path, int size) {
        // SDL_ttf counts its initialisations, so this one and the matching quit leave the library
        // running for the engine if it has it open too.
        TTF_Init();
        m_font = TTF_OpenFont(path.c_str(), size);
    }
    ~FontMetrics() {
        // The font has to be closed while the library is still initialised, hence before TTF_Quit.
        if (m_font) TTF_CloseFont(m_font);
        TTF_Quit();
    }
    float width(const std::string& text) const {
        int w = 0, h = 0;
        // This measures a single line and does not break at a newline, so callers measure each
        // line apart and take the widest.
        TTF_SizeUTF8(m_font, text.c_str(), &w, &h);
        return float(w);
    }
    float lineSkip() const { return float(TTF_FontLineSkip(m_font)); }
    bool isOpen() const { return m_font != nullptr; }

private:
    TTF_Font* m_font = nullptr;
};

class LabelTest : public EngineFixture {};

TEST_F(LabelTest, ContentSizeFollowsTheFontsMetrics) {
    const std::string font = rendertest::gameFont();
    FontMetrics metrics(font, 32);
    ASSERT_TRUE(metrics.isOpen());
    struct Case {
        std::string text;
        float width;
        float lines;
    } cases[] = {
        {"Hi", metrics.width("Hi"), 1},
        {"Hello, reef fish!", metrics.width("Hello, reef fish!"), 1},
        {"Two\nlines here", std::max(metrics.width("Two"), metrics.width("lines here")), 2},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, font, 32);
        // Two lines expect twice the line skip; the empty text expects a size of zero both ways,
        // not the height of one blank line.
        EXPECT_EQ(label->getContentSize(), Size(c.width, c.lines * metrics.lineSkip())) << c.text;
    }
    Label* label = Label::createWithTTF("Hi", font, 32);
    Size shortSize = label->getContentSize();
    label->setString("Hi there, hello");
    EXPECT_GT(label->getContentSize().width, shortSize.width);
    label->setString("Hi\nthere");
    EXPECT_GT(label->getContentSize().height, shortSize.height);
    label->setLineSpacing(10);
    // Spacing goes between lines, not after each: two lines have one gap, so 10 is added once.
    EXPECT_EQ(label->getContentSize().height, 2 * metrics.lineSkip() + 10);
}

TEST_F(LabelTest, WrapWidthWrapsByWordsAndBreaksOverlongWords) {
    const std::string font = rendertest::gameFont();
    FontMetrics metrics(font, 24);
    const std::string sentence = "eat the smaller fish and keep away from the bigger ones";
    // Exactly as wide as the first four words, so the first break must fall after "fish".
    const float maxWidth = metrics.width("eat the smaller fish");
    Label* label = Label::createWithTTF(sentence, font, 24, maxWidth, TextHAlignment::CENTER);
    Size size = label->getContentSize();
    EXPECT_EQ(size.width, maxWidth);  // the first line fills the width exactly
    float lines = size.height / metrics.lineSkip();
    EXPECT_GE(lines, 3);
    // A whole number of line skips shows that wrapping adds no extra height.
    EXPECT_EQ(lines, std::floor(lines));

    // Zero turns wrapping off, and the sentence is one line again.
    label->setMaxLineWidth(0);
    EXPECT_EQ(label->getContentSize(), Size(metrics.width(sentence), metrics.lineSkip()));

    label->setString("Supercalifragilistic");
    // There is no space to break at, so the word itself must be split to stay within 60.
    label->setMaxLineWidth(60);
    EXPECT_LE(label->getContentSize().width, 60);
    EXPECT_GE(label->getContentSize().height, 3 * metrics.lineSkip());
}

TEST_F(LabelTest, MissingFontFallsBackToTheEngineFont) {
    FontMetrics fallback(rendertest::kFallbackFont, 30);
    Label* label = Label::createWithTTF("Still readable", "fonts/no-such-font.ttf", 30);
    EXPECT_EQ(label->getContentSize(), Size(fallback.width("Still readable"), fallback.lineSkip()));
}

TEST_F(LabelTest, FontFileGivenALocationIsReadFromThereNotFromResources) {
    const std::string font = rendertest::gameFont();
    FontMetrics metrics(font, 30);
    // Maps the name to another path; the label below asks for the mapped name but must measure
    // like the font at that path.
    FontCache::getInstance().setFontFileLocation("fonts/installed-elsewhere.ttf", font);
    Label* label = Label::createWithTTF("From the system", "fonts/installed-elsewhere.ttf", 30);
    EXPECT_EQ(label->getContentSize(), Size(metrics.width("From the system"), metrics.lineSkip()));
}

TEST_F(LabelTest, RasterisesOnlyWhenDrawnAfterAChange) {
    // The counter is shared by all labels, so the test compares against its starting value.
    long count = Label::rasterisationCount();
    Label* label = Label::createWithTTF("Score 0", rendertest::gameFont(), 32);
    EXPECT_EQ(Label::rasterisationCount(), count) << "creating a label draws nothing yet";
    runScene()->addChild(label);
    stepFrames(1);
    EXPECT_EQ(Label::rasterisationCount(), count + 1);

    stepFrames(5);
    // Setting the same text again must not count as a change.
    label->setString("Score 0");
    label->setTextColor(Color4B(255, 0, 0, 255));  // colour is applied when drawing
    label->setColor(Color3B(0, 255, 0));
    label->setOpacity(100);
    stepFrames(1);
    EXPECT_EQ(Label::rasterisationCount(), count + 1);

    label->setString("Score 10");
    label->setAlignment(TextHAlignment::RIGHT);
    // Three changes before one frame cost a single rasterisation, so the total rises to count + 2,
    // not count + 4.
    label->setFontSize(40);
    EXPECT_EQ(Label::rasterisationCount(), count + 1) << "rasterised lazily, in the next frame";
    stepFrames(1);
    EXPECT_EQ(Label::rasterisationCount(), count + 2);
}

}  // namespace

/*
 * Lays a label over an image button: the picture sets the button's size, the size sets the label's
 * box, and the same style then serves every later text.
 */
#include "kit/ButtonWithText.h"

#include "reef/Label.h"
#include "kit/TextStyle.h"

namespace {
// The plates end in half circles: a text kept this far in stays off their curve.
constexpr float kSideMargin = 20.0f;
}  // namespace

ButtonWithText* ButtonWithText::create(const char* text, const char* normalImage, const char* selectedImage,
                                       const char* disabledImage, const reef::MenuCallback& callback, int fontSize,
                                       const reef::Vec2& offset, const reef::Color3B& color) {
    return reef::makeAutoreleased<ButtonWithText>(text, normalImage, selectedImage, disabledImage, callback,
                                                  fontSize, offset, color);
}

// The hover picture also serves as the disabled one.
ButtonWithText* ButtonWithText::createPlate(const std::string& text, const reef::MenuCallback& callback) {
    return create(text.c_str(), kPlateImage, kPlateHoverImage, kPlateHoverImage, callback, 30, reef::Vec2(),
                  reef::Color3B::WHITE);
}

bool ButtonWithText::init(const char* text, const char* normalImage, const char* selectedImage,
                          const char* disabledImage, const reef::MenuCallback& callback, int fontSize,
                          const reef::Vec2& offset, const reef::Color3B& color) {
    // The pictures come first, since the label's box and place are measured from the content size
    // they give.
    if (!initWithImages(normalImage, selectedImage, disabledImage, callback)) return false;
    const reef::Size size = getContentSize();
    m_style.fontSize = static_cast<float>(fontSize);
    m_style.color = color;
    // A plate 240 wide leaves 200 for the text.
    m_style.boxWidth = size.width - 2 * kSideMargin;
    m_label = styledLabel(text, m_style);
    m_label->setAnchorPoint(reef::Vec2(0.5f, 0.5f));
    // With the anchor in its middle, the label stays centred on this point whatever the text's
    // length.
    m_label->setPosition(offset.x + size.width / 2, offset.y + size.height / 2);
    addChild(m_label);
    return true;
}

// m_style still holds the box width from init(), so the new text gets the same space.
void ButtonWithText::setText(const std::string& text) { setStyledText(m_label, text, m_style); }

/*
 * Makes labels from a text style and keeps later texts within the style's width by the same
 * shrinking.
 */
#include "screens/kit/TextStyle.h"

#include "screens/kit/GameFont.h"

reef::Label* styledLabel(const std::string& text, const TextStyle& style) {
    const float wrapWidth = style.fit == TextFit::Wrap ? style.boxWidth : 0;
    reef::Label* label = reef::Label::createWithTTF(text, kGameFont, style.fontSize, wrapWidth, style.alignment);
    label->setTextColor(reef::Color4B(style.color, 255));
    if (style.fit == TextFit::Shrink && style.boxWidth > 0) fitToWidth(label, style.boxWidth);
    return label;
}

void setStyledText(reef::Label* label, const std::string& text, const TextStyle& style) {
    // An unchanged text returns early and keeps the scale it has.
    if (label->getString() == text) return;
    label->setString(text);
    if (style.fit == TextFit::Shrink && style.boxWidth > 0) fitToWidth(label, style.boxWidth);
}

void fitToWidth(reef::Label* label, float width) {
    const float textWidth = label->getContentSize().width;
    // A text 300 wide in a width of 200 gets scale 2/3; one that fits returns to 1, undoing an
    // earlier shrink.
    label->setScale(textWidth > width && textWidth > 0 ? width / textWidth : 1.0f);
}

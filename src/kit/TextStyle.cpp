/*
 * Builds labels from a TextStyle: Wrap hands the box width to the label, Shrink scales the
 * finished label instead.
 */
#include "kit/TextStyle.h"

#include "kit/GameFont.h"

reef::Label* styledLabel(const std::string& text, const TextStyle& style) {
    const float wrapWidth = style.fit == TextFit::Wrap ? style.boxWidth : 0;
    reef::Label* label = reef::Label::createWithTTF(text, kGameFont, style.fontSize, wrapWidth, style.alignment);
    label->setTextColor(reef::Color4B(style.color, 255));
    if (style.fit == TextFit::Shrink && style.boxWidth > 0) fitToWidth(label, style.boxWidth);
    return label;
}

void setStyledText(reef::Label* label, const std::string& text, const TextStyle& style) {
    if (label->getString() == text) return;
    label->setString(text);
    // Colour, font size and wrap width stay as styledLabel() set them.
    if (style.fit == TextFit::Shrink && style.boxWidth > 0) fitToWidth(label, style.boxWidth);
}

void fitToWidth(reef::Node* node, float width) {
    const float ownWidth = node->getContentSize().width;
    // A 400-wide node in 300 gets scale 0.75; an earlier scale is replaced, not multiplied.
    node->setScale(ownWidth > width && ownWidth > 0 ? width / ownWidth : 1.0f);
}

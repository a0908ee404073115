#pragma once
// How a text sits in its box, as one value: a screen states the intent, styledLabel() does the
// fitting. Every text is drawn in the game font.
#include <string>

#include "reef/Label.h"
#include "reef/Types.h"

enum class TextFit {
    Shrink,  // one line, scaled down by (box width / its width) when wider than the box
    Wrap,    // lines broken at the box width
};

struct TextStyle {
    float fontSize = 30;
    reef::Color3B color = reef::Color3B::WHITE;
    float boxWidth = 0;  // 0: no limit
    reef::TextHAlignment alignment = reef::TextHAlignment::CENTER;
    TextFit fit = TextFit::Shrink;
};

// A new autoreleased label showing text in style.
reef::Label* styledLabel(const std::string& text, const TextStyle& style);
// Shows text on a label made by styledLabel and fits it again; a text it already shows
// costs nothing.
void setStyledText(reef::Label* label, const std::string& text, const TextStyle& style);
// Scales the node (a label, a box) down so that it is at most width wide; one that fits keeps
// scale 1.
void fitToWidth(reef::Node* node, float width);

#pragma once
// The texts of the statistics tables: number forms and white labels that fit their column.
#include "reef/Label.h"

#include <string>

namespace StatsText {

// Fixed notation with two decimals: 10 / 3 -> "3.33".
std::string fixedTwo(float value);
// The translation of a key of the group "main".
std::string mainText(const std::string& key);
// A white label of the game's font; wrapWidth 0 keeps it on one line.
reef::Label* whiteLabel(const std::string& text, float fontSize, float wrapWidth = 0,
                        reef::TextHAlignment alignment = reef::TextHAlignment::CENTER);
// Scales the node down (never up) so that it is at most maxWidth wide.
void shrinkToWidth(reef::Node* node, float maxWidth);
// Scales a picture to fit a box, keeping its proportions.
void fitInto(reef::Node* picture, const reef::Size& box);

}  // namespace StatsText

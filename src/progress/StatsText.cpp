/*
 * Stateless helpers that turn values and keys into text, and scale nodes from their unscaled size,
 * so repeated calls do not add up.
 */
#include "progress/StatsText.h"

#include "data/TranslateManager.h"
#include "screens/GameFont.h"

#include <algorithm>
#include <cstdio>

namespace StatsText {

std::string fixedTwo(float value) {
    // The largest float has 39 digits before the point; with sign, point, decimals and terminator
    // that is 44 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

std::string mainText(const std::string& key) { return TranslateManager::getInstance()->readTextValue(key, "main"); }

reef::Label* whiteLabel(const std::string& text, float fontSize, float wrapWidth, reef::TextHAlignment alignment) {
    return reef::Label::createWithTTF(text, kGameFont, fontSize, wrapWidth, alignment);
}

void shrinkToWidth(reef::Node* node, float maxWidth) {
    const float width = node->getContentSize().width;
    // A width of 190 with a limit of 95 gives 0.5; a node that fits is set back to 1.
    node->setScale(width > maxWidth ? maxWidth / width : 1.0f);
}

void fitInto(reef::Node* picture, const reef::Size& box) {
    const reef::Size size = picture->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Small pictures grow: 40 x 20 in 80 x 80 gets 2.
    picture->setScale(std::min(box.width / size.width, box.height / size.height));
}

}  // namespace StatsText

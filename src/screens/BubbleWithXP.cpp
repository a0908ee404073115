/*
 * Builds a menu item that uses one bubble picture for its normal, selected and disabled states,
 * then lays a text and an icon on it. The parts are added only after the images have loaded, and
 * the icon's place depends on the text's final width.
 */
#include "screens/BubbleWithXP.h"

#include "reef/Label.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "reef/Sprite.h"
#include "kit/GameFont.h"
#include "kit/TextStyle.h"

#include <algorithm>

namespace {

const char* const kBubbleImage = "images/game/bubble.png";
constexpr float kMaxLabelWidth = 60.0f;
const reef::Vec2 kLabelPosition(2, 15);
const reef::Vec2 kIconPosition(25, 15);
constexpr float kIconScale = 0.2f;
constexpr float kIconGap = 1.0f;

}  // namespace

BubbleWithXP* BubbleWithXP::create(const reef::MenuCallback& callback) {
    auto* bubble = new BubbleWithXP();
    if (!bubble->initWithImages(kBubbleImage, kBubbleImage, kBubbleImage, callback)) {
        delete bubble;
        return nullptr;
    }
    bubble->addParts();
    bubble->autorelease();
    return bubble;
}

void BubbleWithXP::addParts() {
    auto* label = reef::Label::createWithTTF("+100", kGameFont, 10, 90);
    // Anchored at its left edge, so kLabelPosition.x is where the text begins; labelRight below
    // relies on that.
    label->setAnchorPoint(reef::Vec2(0, 0.5f));
    label->setPosition(kLabelPosition);
    label->setTextColor(reef::Color4B(reef::Color3B::BLACK, 255));
    addChild(label);

    auto* icon = reef::Sprite::create("images/game/xp.png");
    icon->setAnchorPoint(reef::Vec2(0.5f, 0.5f));
    icon->setPosition(kIconPosition);
    icon->setScale(kIconScale);
    addChild(icon);

    // The text keeps its size (only a text wider than 60 shrinks); the icon moves right of it
    // instead, so the two never overlap.
    fitToWidth(label, kMaxLabelWidth);
    const float labelRight = kLabelPosition.x + label->getContentSize().width * label->getScaleX();
    const float iconHalfWidth = icon->getContentSize().width * kIconScale / 2;
    // A text 30 wide ends at 32; with an icon 20 wide after scaling, the centre moves to 32 + 1 +
    // 10 = 43. A text 10 wide would give 23, so the icon stays at 25.
    icon->setPositionX(std::max(kIconPosition.x, labelRight + kIconGap + iconHalfWidth));
}

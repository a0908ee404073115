#include "screens/BubbleWithXP.h"

#include "reef/Label.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "reef/Sprite.h"

namespace {

const char* const kBubbleImage = "images/game/bubble.png";
constexpr float kMaxLabelWidth = 60.0f;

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
    auto* label = reef::Label::createWithTTF("+100", "fonts/cherrybombone.ttf", 10, 90);
    label->setAnchorPoint(reef::Vec2(0, 0.5f));
    label->setPosition(2, 15);
    label->setTextColor(reef::Color4B(reef::Color3B::BLACK, 255));
    const float width = label->getContentSize().width;
    if (width > kMaxLabelWidth) label->setScale(kMaxLabelWidth / width);
    addChild(label);

    auto* icon = reef::Sprite::create("images/game/xp.png");
    icon->setAnchorPoint(reef::Vec2(0.5f, 0.5f));
    icon->setPosition(25, 15);
    icon->setScale(0.2f);
    addChild(icon);
}

/*
 * Tiles one picture sideways in an odd number of copies, the unmirrored one in the middle.
 */
#include "kit/WideBackground.h"

#include <algorithm>
#include <cmath>

#include "reef/Sprite.h"
#include "reef/Texture.h"

WideBackground* WideBackground::create(const std::string& picture, float width) {
    return reef::makeAutoreleased<WideBackground>(picture, width);
}

bool WideBackground::init(const std::string& picture, float width) {
    if (!Node::init()) return false;
    m_picture = picture;
    setAnchorPoint(reef::Vec2(0.5f, 0.5f));
    coverWidth(width);
    return true;
}

void WideBackground::coverWidth(float width) {
    // Copies from an earlier layout go first, so a repeated call does not stack them.
    removeAllChildren();
    reef::Texture* texture = reef::TextureCache::getInstance().addImage(m_picture);
    if (!texture || texture->getPixelsWide() == 0) return;
    const reef::Size size = texture->getContentSize();
    // A 1000-wide picture and a width of 2500: ceil(1500 / 2000) = 1 per side, so 3 copies.
    const int perSide = int(std::ceil(std::max(0.0f, width - size.width) / (2 * size.width)));
    const int count = 2 * perSide + 1;
    setContentSize(reef::Size(float(count) * size.width, size.height));
    for (int i = 0; i < count; ++i) {
        reef::Sprite* copy = reef::Sprite::createWithTexture(texture);
        // The remainder keeps its sign, -1 % 2 is -1, so the test is for nonzero.
        copy->setFlippedX((i - perSide) % 2 != 0);  // every other one is a mirror image
        copy->setPosition((float(i) + 0.5f) * size.width, size.height / 2);
        addChild(copy);
    }
}

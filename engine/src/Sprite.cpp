/*
 * Draws a texture as a quad the size of the node, mirrored on request. Every way of giving it a
 * picture ends in setTexture(Texture*), which updates texture and content size together for draw
 * to read. File names go through the texture cache, so sprites of one picture can share a texture.
 */
#include "reef/Sprite.h"

#include "TexturedQuad.h"
#include "reef/Texture.h"

namespace reef {

Sprite* Sprite::create(const std::string& fileName) {
    auto* sprite = new Sprite();
    sprite->initWithFile(fileName);  // a missing picture still gives an (empty) sprite
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    sprite->initWithTexture(texture);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

bool Sprite::init() {
    if (!Node::init()) return false;
    // Positions refer to the middle: a 100 by 40 sprite is placed by its point (50, 20).
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    if (!init()) return false;
    setTexture(fileName);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!init()) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTexture(const std::string& fileName) { setTexture(TextureCache::getInstance().addImage(fileName)); }

void Sprite::setTexture(Texture* texture) {
    // Compared before the assignment, after which the two would always match.
    const bool changed = texture != m_texture.get();
    m_texture = texture;
    // Runs even for the same texture, so a size set by hand is replaced; a null texture gives the
    // default size.
    setContentSize(texture ? texture->getContentSize() : Size());
    if (changed) looksChanged();
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == m_flippedX) return;
    m_flippedX = flipped;
    looksChanged();
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == m_flippedY) return;
    m_flippedY = flipped;
    looksChanged();
}

void Sprite::draw(Renderer& renderer, const DrawContext& context) {
    const Size& size = getContentSize();
    if (!m_texture || size.width <= 0 || size.height <= 0) return;
    TexturedQuad::draw(renderer, context, m_texture->getHandle(), size, TexturedQuad::displayedColor(context),
                       m_flippedX, m_flippedY);
}

}  // namespace reef

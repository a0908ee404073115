#pragma once
// Pictures made in memory, so engine tests do not depend on the game's files.
#include <cstdint>
#include <vector>

#include "reef/Sprite.h"
#include "reef/Texture.h"

inline reef::Sprite* solidSprite(int width, int height) {
    reef::Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(std::size_t(width) * height * 4, 255);
    return reef::Sprite::createWithTexture(reef::Texture::createWithImage(image));
}

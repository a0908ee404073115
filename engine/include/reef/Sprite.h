#pragma once
#include <string>

#include "reef/Node.h"
#include "reef/Ref.h"

namespace reef {

class Texture;

// A picture on the screen; its content size is the picture's size, its anchor the centre.
class Sprite : public Node {
public:
    // A sprite of a picture in the Resources folder. A missing picture still gives a sprite
    // (empty, size 0) so that the game goes on; the texture cache logs it once.
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* create();
    bool init() override;
    bool initWithFile(const std::string& fileName);
    bool initWithTexture(Texture* texture);

    // Swaps the picture (animation frames); the content size follows the new picture.
    void setTexture(const std::string& fileName);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture.get(); }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    RefPtr<Texture> m_texture;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace reef

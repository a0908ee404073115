/*
 * Checks sprites and their pictures without opening a window: PNGs are written to the shared
 * temporary folder, loaded back through Sprite, TextureCache or Image, and compared with what was
 * written. Where drawing matters, the test calls visit itself with a RecordingRenderer and reads
 * the recorded draws. The folder lasts for the whole process, so no test uses another's file
 * names.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RecordingRenderer.h"
#include "RenderTestSupport.h"
#include "reef/Renderer.h"
#include "reef/Sprite.h"

using namespace reef;

namespace {

class SpriteTest : public EngineFixture {};

TEST_F(SpriteTest, ContentSizeIsThePicturesSize) {
    std::string wide = rendertest::writePicture("wide.png", 37, 21, Color4B(200, 10, 10, 255));
    std::string tall = rendertest::writePicture("tall.png", 12, 40, Color4B(10, 10, 200, 128));
    Sprite* sprite = Sprite::create(wide);
    EXPECT_EQ(sprite->getContentSize(), Size(37, 21));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    sprite->setTexture(tall);
    EXPECT_EQ(sprite->getContentSize(), Size(12, 40));
    EXPECT_EQ(TextureCache::getInstance().addImage(tall), sprite->getTexture()) << "loaded once and shared";
}

TEST_F(SpriteTest, MissingPictureGivesAnEmptySpriteThatDrawsNothing) {
    Sprite* sprite = Sprite::create("pictures/not-there.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(TextureCache::getInstance().addImage("pictures/not-there.png"), nullptr);

    RecordingRenderer recorder;
    sprite->visit(recorder, DrawContext());
    EXPECT_TRUE(recorder.draws.empty());
}

TEST_F(SpriteTest, QuadCarriesCornersFlippedUvsAndDisplayedColour) {
    Sprite* sprite = Sprite::create(rendertest::writePicture("quad.png", 20, 10, Color4B(255, 255, 255, 255)));
    // Centred on (100, 50), the 20 x 10 picture spans x 90 to 110 and y 45 to 55; y grows upwards,
    // so the top-left corner is (90, 55).
    sprite->setPosition(100, 50);
    sprite->setColor(Color3B(255, 128, 0));
    DrawContext parent;
    parent.opacity = 128;
    RecordingRenderer recorder;

    struct Case {
        bool flipX, flipY;
        float u, v;  // of the top-left corner
    } cases[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}};
    for (const Case& c : cases) {
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        // Starts the recording afresh; a quad kept from the pass before would break the count of
        // one expected below.
        recorder.beginFrame(Color4B());
        sprite->visit(recorder, parent);
        ASSERT_EQ(recorder.draws.size(), 1u);
        const RecordedDraw& quad = recorder.draws[0];
        ASSERT_EQ(quad.vertices.size(), 4u);
        EXPECT_EQ(quad.texture, sprite->getTexture()->getHandle());
        const Vertex& topLeft = quad.vertices[0];
        const Vertex& bottomRight = quad.vertices[2];
        EXPECT_EQ(topLeft.position, Vec2(90, 55));
        EXPECT_EQ(bottomRight.position, Vec2(110, 45));
        EXPECT_EQ(topLeft.u, c.u);
        EXPECT_EQ(topLeft.v, c.v);
        // Corner 2 lies opposite corner 0, so its coordinates are the complement: flipped in x
        // only, the top-left has (1, 0) and the bottom-right (0, 1).
        EXPECT_EQ(bottomRight.u, 1 - c.u);
        EXPECT_EQ(bottomRight.v, 1 - c.v);
        EXPECT_EQ(topLeft.color, Color4B(255, 128, 0, 128));
    }
}

TEST_F(SpriteTest, PngRoundTripKeepsStraightAlpha) {
    Image image;
    image.width = 2;
    image.height = 2;
    // The faint pixels are the telling ones: premultiplied, blue 255 at alpha 1 would come back as
    // 1, and 10, 20, 30 at alpha 0 as zeros.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 1, 10, 20, 30, 0};
    std::string path = (rendertest::pictureFolder() / "alpha.png").string();
    ASSERT_TRUE(image.saveToPng(path));
    Image loaded = Image::loadFromFile(path);
    EXPECT_EQ(loaded.width, 2);
    EXPECT_EQ(loaded.height, 2);
    EXPECT_EQ(loaded.rgba, image.rgba);
    EXPECT_TRUE(Image::loadFromFile(path + ".missing").empty());
}

// A damaged file is no picture: cut short after its header, cut inside its pixels, or not a PNG.
TEST_F(SpriteTest, ADamagedPictureDecodesEmpty) {
    Image image;
    image.width = 64;
    image.height = 64;
    for (int i = 0; i < 64 * 64 * 4; ++i) image.rgba.push_back(static_cast<std::uint8_t>(i * 7));
    const std::string path = (rendertest::pictureFolder() / "whole.png").string();
    ASSERT_TRUE(image.saveToPng(path));
    std::ifstream in(path, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 100u);
    // The first 33 bytes are the 8-byte PNG signature and the 25-byte IHDR chunk, with no pixel
    // data. Half of a file over 100 bytes reaches past them.
    for (const std::string& damaged : {whole.substr(0, 33), whole.substr(0, whole.size() / 2), std::string("GIF89a")}) {
        const std::string damagedPath = (rendertest::pictureFolder() / "damaged.png").string();
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the load below.
        std::ofstream(damagedPath, std::ios::binary) << damaged;
        EXPECT_TRUE(Image::loadFromFile(damagedPath).empty()) << damaged.size() << " bytes";
    }
}

}  // namespace

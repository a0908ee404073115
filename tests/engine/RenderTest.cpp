#include <algorithm>
#include <cmath>
#include <vector>

#include "RenderTestSupport.h"
#include "reef/Label.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"

using namespace reef;
using rendertest::pixelAt;

namespace {

// Compares red, green and blue and leaves alpha out. The channels widen to int before the
// subtraction, so a negative difference does not wrap.
bool near(Color4B a, Color4B b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixel of a design point on a 768-pixel-high frame.
Color4B atDesign(const Image& frame, float x, float y) {
    // The scale comes from the height, so a probe hits the same design point at another window
    // size. The design's y runs up and the rows run down: (200, 200) is row 568 of a 768-pixel
    // frame, and column 300, row 852 of a 1152-pixel one.
    float scale = frame.height / 768.0f;
    return pixelAt(frame, int(x * scale), int(frame.height - y * scale));
}

// Red on the left half, blue on the right.
std::string writeTwoTone() {
    Image image = rendertest::filledImage(60, 40, Color4B(255, 0, 0, 255));
    for (int y = 0; y < 40; ++y)
        for (int x = 30; x < 60; ++x) {
            // Four bytes per pixel in rows of 60. The picture starts red, so swapping red for blue
            // is enough; green stays 0 and alpha 255.
            std::uint8_t* p = &image.rgba[(std::size_t(y) * 60 + x) * 4];
            p[0] = 0;
            p[2] = 255;
        }
    std::string path = (rendertest::pictureFolder() / "two-tone.png").string();
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(image.saveToPng(path));
    return path;
}

// A creature-like picture: a soft-edged oval whose colour runs across it, clear around it.
std::string writeSoftOval(const std::string& name) {
    Image image = rendertest::filledImage(64, 48, Color4B(0, 0, 0, 0));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = (x - 31.5f) / 32.0f, dy = (y - 23.5f) / 24.0f;
            const float inside = 1.0f - std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = &image.rgba[(std::size_t(y) * 64 + x) * 4];
            p[0] = std::uint8_t(x * 4);
            p[1] = std::uint8_t(200 - y * 3);
            p[2] = 90;
            p[3] = std::uint8_t(std::clamp(inside * 4.0f, 0.0f, 1.0f) * 255);
        }
    std::string path = (rendertest::pictureFolder() / name).string();
    EXPECT_TRUE(image.saveToPng(path));
    return path;
}

class RenderTest : public rendertest::SoftwareRenderFixture {
protected:
    Scene* scene() { return runningScene(); }

    Sprite* addSprite(const std::string& picture, Vec2 position) {
        Sprite* sprite = Sprite::create(picture);
        sprite->setPosition(position);
        scene()->addChild(sprite);
        return sprite;
    }
};

TEST_F(RenderTest, SpritesAndALabelMakeARealPicture) {
    const std::string white = rendertest::writePicture("white.png", 100, 100, Color4B(255, 255, 255, 255));
    const std::string red = rendertest::writePicture("red.png", 100, 100, Color4B(255, 0, 0, 255));
    const std::string halfGreen = rendertest::writePicture("half-green.png", 80, 80, Color4B(0, 255, 0, 128));
    addSprite(red, Vec2(200, 200));
    addSprite(white, Vec2(500, 200))->setColor(Color3B(0, 255, 255));
    addSprite(white, Vec2(800, 200))->setOpacity(128);
    addSprite(halfGreen, Vec2(250, 250));  // over the red sprite's top-right corner
    Sprite* turned = addSprite(red, Vec2(1100, 400));
    turned->setRotation(45);
    Label* label = Label::createWithTTF("GILLCREST", rendertest::gameFont(), 64);
    label->setPosition(683, 600);
    scene()->addChild(label);

    Image frame = captureFrame();
    ASSERT_EQ(frame.width, 1366);
    ASSERT_EQ(frame.height, 768);
    Color4B background = atDesign(frame, 5, 5);
    EXPECT_TRUE(near(atDesign(frame, 170, 170), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(atDesign(frame, 500, 200), Color4B(0, 255, 255, 255))) << "tinted by the node colour";
    Color4B halfWhite = atDesign(frame, 800, 200);
    EXPECT_TRUE(near(halfWhite, Color4B(128, 128, 128, 255), 40)) << "half opacity";
    EXPECT_FALSE(near(halfWhite, background, 20));
    // The red square covers 150 to 250 and the half-green one 210 to 290, so (230, 230) lies in
    // both. Alpha 128 gives green 255 * 128 / 255 = 128 and leaves red 127. The earlier probe at
    // (170, 170) sees red alone.
    EXPECT_TRUE(near(atDesign(frame, 230, 230), Color4B(127, 128, 0, 255), 10)) << "blended with straight alpha";
    // Turned by 45 degrees: the centre is red, the unturned box's corner is not.
    EXPECT_TRUE(near(atDesign(frame, 1100, 400), Color4B(255, 0, 0, 255)));
    // 47 is inside the unturned half-width of 50, but turned by 45 degrees the square reaches only
    // to where both offsets add up to about 70.7, and 47 + 47 is 94.
    EXPECT_TRUE(near(atDesign(frame, 1100 - 47, 400 + 47), background));
    // The other way round: 68 straight up is outside the unturned square but just inside the
    // turned corner at 70.7. The tolerance is wide because the tip is close.
    EXPECT_TRUE(near(atDesign(frame, 1100, 400 + 68), Color4B(255, 0, 0, 255), 40));

    int bright = 0;
    // The label is a direct child of the scene, so its box is already in design units and can be
    // probed as it is.
    Rect box = label->getBoundingBox();
    for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y)
        for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x)
            if (near(atDesign(frame, float(x), float(y)), Color4B(255, 255, 255, 255), 30)) ++bright;
    EXPECT_GT(bright, int(box.size.width * box.size.height / 20)) << "the label's glyphs are on screen";
}

TEST_F(RenderTest, MirroredSpritesShowTheirPictureTheOtherWayRound) {
    const std::string twoTone = writeTwoTone();
    addSprite(twoTone, Vec2(200, 300));
    addSprite(twoTone, Vec2(400, 300))->setFlippedX(true);
    addSprite(twoTone, Vec2(600, 300))->setScaleX(-1);
    // The halves are plain from top to bottom, so a half turn looks the same as a mirror image.
    addSprite(twoTone, Vec2(800, 300))->setRotation(180);
    const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255);
    struct Case {
        float x;
        Color4B left, right;
    } cases[] = {{200, red, blue}, {400, blue, red}, {600, blue, red}, {800, blue, red}};
    Image frame = captureFrame();
    for (const Case& c : cases) {
        EXPECT_TRUE(near(atDesign(frame, c.x - 15, 300), c.left)) << c.x;
        EXPECT_TRUE(near(atDesign(frame, c.x + 15, 300), c.right)) << c.x;
        // The box reaches 30 to each side and 20 up and down, so these two probes sit near
        // opposite corners and fail if only part of the picture is drawn.
        EXPECT_TRUE(near(atDesign(frame, c.x - 25, 315), c.left)) << c.x << ": the whole box is drawn";
        EXPECT_TRUE(near(atDesign(frame, c.x + 25, 285), c.right)) << c.x;
    }
}

TEST_F(RenderTest, ClipRectangleIsInDesignCoordinates) {
    // Two triangles over the whole design space, sent straight to the renderer without a scene.
    // With texture 0 and the default vertex colour they are expected to come out white.
    const Vertex screen[4] = {{{0, 768}, 0, 0, {}}, {{1366, 768}, 0, 0, {}}, {{1366, 0}, 0, 0, {}}, {{0, 0}, 0, 0, {}}};
    const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    // 200 units high from the bottom. If y were taken from the top, the strip would cover 568 to
    // 768 and the probe at (100, 100) would stay black.
    const Rect bottomLeft(0, 0, 683, 200);
    // The capture is asked for before the frame begins, and the pixels are read after it has
    // ended.
    m_renderer->setCaptureNextFrame(true);
    m_renderer->beginFrame(Color4B(0, 0, 0, 255));
    m_renderer->setClipRect(&bottomLeft);
    m_renderer->drawTriangles(0, screen, 4, indices, 6);
    m_renderer->setClipRect(nullptr);
    m_renderer->endFrame();
    Image frame;
    ASSERT_TRUE(m_renderer->readPixels(frame));
    EXPECT_TRUE(near(atDesign(frame, 100, 100), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(near(atDesign(frame, 100, 300), Color4B(0, 0, 0, 255))) << "above the clip";
    EXPECT_TRUE(near(atDesign(frame, 900, 100), Color4B(0, 0, 0, 255))) << "right of the clip";
}

TEST_F(RenderTest, LabelLinesFollowTheAlignment) {
    struct Case {
        TextHAlignment alignment;
        float minCentre, maxCentre;  // of the short first line, as a fraction of the label's width
    } cases[] = {{TextHAlignment::LEFT, 0, 0.2f}, {TextHAlignment::CENTER, 0.4f, 0.6f}, {TextHAlignment::RIGHT, 0.8f, 1}};
    // Two lines of very different length: the long one sets the label's width, and the single
    // letter above it has room to move.
    Label* label = Label::createWithTTF("I\nIIIIIIIIIIII", rendertest::gameFont(), 48);
    label->setPosition(683, 384);
    scene()->addChild(label);
    for (const Case& c : cases) {
        label->setAlignment(c.alignment);
        Image frame = captureFrame();
        Rect box = label->getBoundingBox();
        // With two lines, a quarter of the height below the top edge is the middle of the first
        // line.
        float firstLineY = box.getMaxY() - box.size.height / 4;
        // The bounds start crossed over. If no pixel is bright they stay so, and the assertion
        // below stops the test before a centre is worked out from them.
        float inkLeft = box.getMaxX(), inkRight = box.getMinX();
        for (float x = box.getMinX(); x < box.getMaxX(); ++x) {
            if (atDesign(frame, x, firstLineY).r > 128) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
        ASSERT_LE(inkLeft, inkRight) << "no ink on the first line";
        // 0 is the left edge of the box and 1 the right, so the limits in the cases hold whatever
        // width the font gives.
        float centre = ((inkLeft + inkRight) / 2 - box.getMinX()) / box.size.width;
        EXPECT_GE(centre, c.minCentre) << int(c.alignment);
        EXPECT_LE(centre, c.maxCentre) << int(c.alignment);
    }
}

// The game font draws its descenders below the descent it declares: the last line's "g" and
// "y" still show whole, hanging below the label's box as ink does below a line.
TEST_F(RenderTest, DescendersOfTheLastLineShowWhole) {
    Label* label = Label::createWithTTF("up\ngyp", rendertest::gameFont(), 40);
    // With the anchor at the corner, the bottom of the box is at y 300 and does not depend on the
    // label's size.
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(600, 300);
    scene()->addChild(label);
    Image frame = captureFrame();
    const Rect box = label->getBoundingBox();
    int inkBelow = 0;
    // Four rows just under the box, at 296.5 to 299.5. The half unit puts each probe in the middle
    // of a pixel row, as this frame has one pixel per unit.
    for (float y = box.getMinY() - 3.5f; y < box.getMinY(); y += 1)
        for (float x = box.getMinX(); x < box.getMaxX(); ++x) inkBelow += atDesign(frame, x, y).r > 128;
    EXPECT_GT(inkBelow, 0) << "the descenders are cut at the box";
}

TEST_F(RenderTest, LargerWindowScalesTheDesignSpace) {
    openWindow(2049, 1152);  // 1.5 pixels per design unit
    const std::string red = rendertest::writePicture("red.png", 100, 100, Color4B(255, 0, 0, 255));
    addSprite(red, Vec2(200, 200));
    Image frame = captureFrame();
    ASSERT_EQ(frame.height, 1152);
    Color4B background = pixelAt(frame, 5, 5);
    // The centre at 200 units lands on pixel 300, and 100 units become 150 pixels, 75 to each
    // side. An offset of 70 is therefore inside and 80 outside.
    EXPECT_TRUE(near(pixelAt(frame, 300 - 70, 1152 - 300 + 70), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixelAt(frame, 300 - 80, 1152 - 300 + 80), background)) << "the sprite is 150 pixels wide";
    EXPECT_TRUE(near(pixelAt(frame, 300 + 80, 1152 - 300 - 80), background));
}

// In software the frame is the window's own surface, which SDL replaces when the window
// changes size: every picture made before must still draw on the new one.
TEST_F(RenderTest, PicturesStillDrawAfterTheWindowChangesSize) {
    const std::string red = rendertest::writePicture("red.png", 100, 100, Color4B(255, 0, 0, 255));
    addSprite(red, Vec2(200, 200));
    // Draws once in the old window, so the picture is already on its surface before the size
    // changes.
    captureFrame();
    const long long pictureBytes = m_renderer->getStats().textureBytes;
    SDL_SetWindowSize(m_window, 2049, 1152);
    // The window and the engine are told the new size separately here; the next capture needs both
    // to agree.
    setFrameSize(Size(2049, 1152));
    Image frame = captureFrame();
    ASSERT_EQ(frame.width, 2049);
    EXPECT_TRUE(near(pixelAt(frame, 300 - 70, 1152 - 300 + 70), Color4B(255, 0, 0, 255)));
    // Equal bytes show that the picture was not kept twice, once for each surface.
    EXPECT_EQ(m_renderer->getStats().textureBytes, pictureBytes) << "the picture moved to the new surface";
}

// Pictures shown at another size, mirrored or turned are drawn from versions made at that
// size once the size held for two frames: the picture is the same as the stretched one but
// for filtering, and the versions' memory goes once they are no longer drawn.
TEST_F(RenderTest, PicturesShownScaledMirroredOrTurnedLookTheSameFromTheirPrescaledVersions) {
    openWindow(1920, 1080);
    Director::getInstance()->setDrawEveryFrame(true);  // as moving pictures are: a still one keeps no version
    const std::string twoTone = writeTwoTone();
    addSprite(twoTone, Vec2(200, 300))->setScale(2.3f);
    addSprite(twoTone, Vec2(500, 300))->setFlippedX(true);
    addSprite(twoTone, Vec2(800, 300))->setScale(-0.7f, 1.6f);
    addSprite(twoTone, Vec2(200, 550))->setRotation(30);
    Sprite* turnedAndMirrored = addSprite(twoTone, Vec2(500, 550));
    turnedAndMirrored->setScale(-1.7f, 1.2f);
    turnedAndMirrored->setRotation(-75);
    turnedAndMirrored->setOpacity(160);
    Image stretched = captureFrame();
    const long long bytesBefore = m_renderer->getStats().textureBytes;
    ASSERT_EQ(bytesBefore, 60 * 40 * 4) << "the picture, and no version yet";
    stepFrames(1);
    Image prescaled = captureFrame();
    EXPECT_GT(m_renderer->getStats().textureBytes, bytesBefore) << "versions were made";
    ASSERT_EQ(stretched.rgba.size(), prescaled.rgba.size());
    long differing = 0;
    for (std::size_t i = 0; i < stretched.rgba.size(); i += 4) {
        Color4B a = pixelAt(stretched, int(i / 4 % 1920), int(i / 4 / 1920));
        Color4B b = pixelAt(prescaled, int(i / 4 % 1920), int(i / 4 / 1920));
        if (!near(a, b, 40)) ++differing;
    }
    EXPECT_LT(differing, 2000) << "only edge pixels may differ, by filtering";

    scene()->removeAllChildren();
    stepFrames(200);  // versions go once unused for two seconds
    EXPECT_EQ(m_renderer->getStats().textureBytes, bytesBefore) << "only the picture itself is left";
}

// A 100 x 100 picture, transparent but for an opaque square of 40 x 40 in its middle.
std::string writeSquareInClearWater() {
    Image image = rendertest::filledImage(100, 100, Color4B(0, 0, 0, 0));
    for (int y = 30; y < 70; ++y)
        for (int x = 30; x < 70; ++x) {
            std::uint8_t* p = &image.rgba[(std::size_t(y) * 100 + x) * 4];
            p[0] = 255;
            p[3] = 255;
        }
    std::string path = (rendertest::pictureFolder() / "square-in-clear-water.png").string();
    EXPECT_TRUE(image.saveToPng(path));
    return path;
}

// A creature swimming by fractions of a pixel keeps one version, whichever way its edges
// round, and that version costs what SDL keeps of it: its runs, not its transparent pixels.
TEST_F(RenderTest, AMovingPictureKeepsOneVersionHeldAsItsRuns) {
    openWindow(1920, 1080);
    Director::getInstance()->setDrawEveryFrame(true);
    Sprite* creature = addSprite(writeSquareInClearWater(), Vec2(300, 300));
    creature->setScale(1.37f);
    stepFrames(3);  // made, then copied once (which encodes it)
    const long long held = m_renderer->getStats().prescaledBytes;
    const long long shown = 193 * 193 * 4;  // 100 x 1.37 design units at 1080 / 768
    EXPECT_GT(held, 0);
    EXPECT_LT(held, shown / 4) << "the transparent water costs nothing once encoded";
    for (int frame = 0; frame < 20; ++frame) {
        creature->setPositionX(300 + 0.3f * float(frame + 1));
        stepFrames(1);
        ASSERT_EQ(m_renderer->getStats().prescaledBytes, held) << "frame " << frame;
    }
}

// The versions' budget follows what the frames draw: a screen whose versions need more than
// any fixed share of the frame keeps them all, and when it changes, what it no longer draws
// goes within a second, before versions age out on their own.
TEST_F(RenderTest, PrescaledVersionsKeepWhatTheFramesDrawAndLetTheRestGo) {
    Director::getInstance()->setDrawEveryFrame(true);
    const std::string blue = rendertest::writePicture("blue.png", 100, 100, Color4B(0, 0, 255, 255));
    long long allBytes = 0;
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 12; ++i) {
        const int side = 500 + 10 * i;
        sprites.push_back(addSprite(blue, Vec2(300 + 60 * i, 384)));
        sprites.back()->setScale(float(side) / 100);
        allBytes += 4LL * side * side;
    }
    ASSERT_GT(allBytes, 3LL * 1366 * 768 * 4) << "more than three frames' worth";
    stepFrames(12);  // made over a few frames, half a frame's worth more each
    EXPECT_EQ(m_renderer->getStats().prescaledBytes, allBytes);
    stepFrames(30);
    EXPECT_EQ(m_renderer->getStats().prescaledBytes, allBytes) << "none dropped and made again";

    for (std::size_t i = 1; i < sprites.size(); ++i) sprites[i]->removeFromParent();
    stepFrames(40);
    EXPECT_LE(m_renderer->getStats().prescaledBytes, 4LL * 500 * 500 + 1366LL * 768 * 4 / 2)
        << "the one still drawn, and half a frame's worth at most";
}

// A sea behind the frame keeps a version of the part that shows; when its size changes (at a
// level-up), the earlier size's version goes as soon as the new one is made.
TEST_F(RenderTest, APictureLargerThanTheFrameKeepsOneSize) {
    Director::getInstance()->setDrawEveryFrame(true);
    const std::string sea = rendertest::writePicture("sea.png", 200, 100, Color4B(0, 90, 160, 255));
    Sprite* background = addSprite(sea, Vec2(683, 384));
    background->setScale(8);
    stepFrames(3);
    const long long oneFrame = 1366LL * 768 * 4;
    EXPECT_EQ(m_renderer->getStats().prescaledBytes, oneFrame) << "only the part that shows";
    background->setScale(8.5f);
    stepFrames(3);
    EXPECT_EQ(m_renderer->getStats().prescaledBytes, oneFrame);
}

// Only what changed since the last frame is drawn again: every frame must still be, pixel for
// pixel, the frame drawn whole, whatever moved, turned, grew, faded, changed its text, came or
// went, over a background that covers part of the window (the rest shows the clear colour).
TEST_F(RenderTest, FramesDrawnOnlyWhereTheyChangedAreTheFramesDrawnWhole) {
    auto play = [this](const std::string& run, bool whole, long long& pixelsDrawn) {
        Director::getInstance()->setDrawEveryFrame(whole);
        const std::string oval = writeSoftOval(run + "-oval.png");
        addSprite(rendertest::writePicture(run + "-sea.png", 300, 200, Color4B(20, 60, 160, 255)), Vec2(700, 400))
            ->setScale(2.2f);
        Sprite* swimmer = addSprite(oval, Vec2(100, 300));
        swimmer->setScale(1.5f);
        Sprite* turner = addSprite(oval, Vec2(400, 300));
        Sprite* grower = addSprite(oval, Vec2(700, 480));
        Sprite* fader = addSprite(oval, Vec2(430, 320));
        fader->setFlippedX(true);
        Sprite* leaver = addSprite(oval, Vec2(1000, 200));
        Label* label = Label::createWithTTF("0", rendertest::gameFont(), 40);
        label->setPosition(300, 600);
        scene()->addChild(label);
        std::vector<Image> frames;
        pixelsDrawn = 0;
        for (int step = 0; step < 10; ++step) {
            swimmer->setPosition(100 + 37.3f * float(step), 300 + 5.1f * float(step));
            turner->setRotation(15.0f * float(std::min(step, 5)));  // turns, then holds still
            grower->setScale(1.0f + 0.07f * float(step));
            fader->setOpacity(step % 3 ? 255 : 120);
            label->setString(std::to_string(step / 2));
            if (step == 4) leaver->removeFromParent();
            if (step == 8) fader->setLocalZOrder(-2);  // under the sea, and nothing else changed in it
            if (step == 6) {  // under the others, and still: from its second frame it has a version
                Sprite* late = Sprite::create(oval);
                late->setPosition(420, 300);
                late->setScale(1.7f);
                scene()->addChild(late, -1);
            }
            const long long before = m_renderer->getStats().pixelsDrawn;
            frames.push_back(captureFrame());
            pixelsDrawn += m_renderer->getStats().pixelsDrawn - before;
        }
        return frames;
    };
    long long pixelsPartly = 0;
    long long pixelsWhole = 0;
    const std::vector<Image> partly = play("partly", false, pixelsPartly);
    scene()->removeAllChildren();
    openWindow(1366, 768);
    const std::vector<Image> whole = play("whole", true, pixelsWhole);
    for (std::size_t step = 0; step < partly.size(); ++step) {
        ASSERT_EQ(partly[step].rgba.size(), whole[step].rgba.size());
        long differing = 0;
        for (std::size_t i = 0; i < partly[step].rgba.size(); ++i) differing += partly[step].rgba[i] != whole[step].rgba[i];
        EXPECT_EQ(differing, 0) << "step " << step;
    }
    EXPECT_EQ(pixelsWhole, 10 * 1366 * 768);
    EXPECT_LT(pixelsPartly, pixelsWhole / 2) << "what did not change was not drawn again";
}

}  // namespace

// A still scene is drawn once and then left on screen; whatever changes it is shown by the
// very next frame. Read from the window's own surface, i.e. what was presented last.
#include <SDL.h>

#include <cstring>
#include <functional>

#include "RenderTestSupport.h"
#include "reef/Actions.h"
#include "reef/Label.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"

using namespace reef;

namespace {

// Every test starts from a picture already on screen: a red 60 x 60 sprite centred at (200, 200)
// and a green label with no text. The tests compare the renderer's frame count before and after
// stepping, and read pixels back from the window.
class StillFrameTest : public rendertest::SoftwareRenderFixture {
protected:
    void SetUp() override {
        SoftwareRenderFixture::SetUp();
        const std::string red = rendertest::writePicture("still-red.png", 60, 60, Color4B(255, 0, 0, 255));
        m_sprite = Sprite::create(red);
        m_sprite->setPosition(200, 200);
        runningScene()->addChild(m_sprite);
        m_label = Label::createWithTTF("", rendertest::gameFont(), 80);
        m_label->setTextColor(Color4B(0, 255, 0, 255));
        m_label->setPosition(900, 500);
        runningScene()->addChild(m_label);
        // Gets the new nodes presented before a test takes its first count; otherwise their own
        // first frame would be counted as a change.
        stepFrames(2);
    }

    long presented() const { return m_renderer->getStats().frames; }

    // The presented pixel at a design point of a 768-high window.
    Color4B shownAt(float x, float y) {
        // Asked for on every call, because SDL invalidates the window surface when the window is
        // resized.
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        // Design y grows upwards and surface rows downwards, hence the flip. At 1080 rows the
        // scale is 1.40625, so (200, 200) is read at column 281, row 1079 - 281 = 798.
        const float scale = float(surface->h) / 768.0f;
        const int px = int(x * scale), py = surface->h - 1 - int(y * scale);
        Uint32 pixel = 0;
        std::memcpy(&pixel, static_cast<std::uint8_t*>(surface->pixels) + py * surface->pitch + px * 4, 4);
        Color4B colour;
        SDL_GetRGBA(pixel, surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
        return colour;
    }

    // Pixels of the label's colour in its box, as presented.
    int greenShown() {
        const Rect box = m_label->getBoundingBox();
        int green = 0;
        for (float y = box.getMinY(); y < box.getMaxY(); y += 2)
            for (float x = box.getMinX(); x < box.getMaxX(); x += 2) green += shownAt(x, y).g > 200;
        return green;
    }

    Sprite* m_sprite = nullptr;
    Label* m_label = nullptr;
};

TEST_F(StillFrameTest, AStillSceneIsPresentedOnceAndLeftOnScreen) {
    const long before = presented();
    stepFrames(60);
    EXPECT_EQ(presented(), before) << "a second of nothing changing presents nothing";
    EXPECT_EQ(shownAt(200, 200), Color4B(255, 0, 0, 255)) << "the last picture stays";
    // A setter that changes nothing is no change.
    m_sprite->setPosition(200, 200);
    m_label->setString("");
    stepFrames(1);
    EXPECT_EQ(presented(), before);
}

TEST_F(StillFrameTest, TheFrameAfterAChangeShowsIt) {
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shown;
    };
    // The move covers 400 units in 30 frames, about 13 a frame, so one step takes the sprite's
    // span from 170-230 to about 183-243: x 174 loses its red and 236 gains it.
    const Case cases[] = {
        {"a label's new text", [this] { m_label->setString("WWW"); }, [this] { return greenShown() > 50; }},
        {"an action started", [this] { m_sprite->runAction(MoveTo::create(0.5f, Vec2(600, 200))); },
         [this] { return shownAt(174, 200) != Color4B(255, 0, 0, 255) && shownAt(236, 200).r == 255; }},
        {"a resized window",
         [this] {
             SDL_SetWindowSize(m_window, 1920, 1080);
             setFrameSize(Size(1920, 1080));
         },
         [this] { return SDL_GetWindowSurface(m_window)->h == 1080 && shownAt(m_sprite->getPositionX(), 200).r == 255; }},
    };
    // The cases share one scene and run in order. The move is still under way when the window is
    // resized, so that case looks for red at the sprite's current x.
    for (const Case& c : cases) {
        stepFrames(5);
        const long before = presented();
        c.make();
        stepFrames(1);
        EXPECT_EQ(presented(), before + 1) << c.change;
        EXPECT_TRUE(c.shown()) << c.change;
    }
}

TEST_F(StillFrameTest, AnActionIsPresentedEveryFrameUntilItEnds) {
    m_sprite->runAction(MoveTo::create(0.5f, Vec2(600, 200)));
    const long before = presented();
    stepFrames(30);
    // Half a second is 30 frames here, each with a step of its own, and the thirtieth lands on x
    // 600.
    EXPECT_EQ(presented(), before + 30);
    EXPECT_EQ(shownAt(600, 200), Color4B(255, 0, 0, 255)) << "the last step is shown";
    stepFrames(30);
    EXPECT_EQ(presented(), before + 30) << "nothing moves once it is over";
}

}  // namespace

// The engine showcase through the real run loop: a picture offscreen, a clean headless run.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "kit/GameFont.h"
#include "showcase/ShowcaseApp.h"
#include "reef/FileUtils.h"
#include "reef/Ref.h"
#include "reef/Texture.h"

namespace {

class ShowcaseTest : public ::testing::Test {
protected:
    // The engine looks up pictures and fonts under this root, so it must be set before an app is
    // run.
    void SetUp() override { reef::FileUtils::getInstance().setResourceRoot(GILLCREST_TEST_RESOURCES); }
};

TEST_F(ShowcaseTest, OffscreenScreenshotIsARealPicture) {
    const std::string path = ::testing::TempDir() + "showcase-screenshot.png";
    // A picture left by an earlier run must not pass for this one.
    std::remove(path.c_str());
    reef::RunOptions options;
    options.frames = 30;
    options.screenshotPath = path;
    ShowcaseApp app("Gillcrest", kGameFont);
    ASSERT_EQ(app.run(options), 0);

    reef::Image picture = reef::Image::loadFromFile(path);
    ASSERT_EQ(picture.width, 1366);
    ASSERT_EQ(picture.height, 768);
    // The sea gradient alone gives dozens of colours; sprites and text add many more.
    std::set<std::uint32_t> colours;
    // Every fourth pixel both ways is enough: 342 x 192 samples. For x = 8, y = 4 the offset is (4
    // * 1366 + 8) * 4 = 21888, and alpha is left out of the colour.
    for (int y = 0; y < picture.height; y += 4) {
        for (int x = 0; x < picture.width; x += 4) {
            const std::uint8_t* p = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
            colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    }
    EXPECT_GT(colours.size(), 200u);
}

TEST_F(ShowcaseTest, HeadlessRunEndsWithNothingLeftAlive) {
    // Counted before the app is built and again while it still exists, so the run itself must
    // release its objects rather than leave them to the app's destructor.
    const long before = reef::Ref::liveCount();
    reef::RunOptions options;
    options.headless = true;
    options.frames = 120;
    ShowcaseApp app("Gillcrest", kGameFont);
    ASSERT_EQ(app.run(options), 0);
    EXPECT_EQ(reef::Ref::liveCount(), before);
}

}  // namespace

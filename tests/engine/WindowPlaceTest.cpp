// The window's remembered place: read back only when it is one, and fitted to the displays
// of the run so that the window opens whole on a display, frame included.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reef/WindowPlace.h"
#include "support/TempDir.h"

using reef::ScreenRect;
using reef::WindowFrame;
using reef::WindowPlace;

namespace {

// A 1366 x 768 laptop screen with a 40-point panel at the bottom, and a second screen to its right.
const ScreenRect kLaptop{0, 0, 1366, 728};
const ScreenRect kSecond{1366, 0, 1920, 1080};
const WindowFrame kTitleBar{30, 1, 1, 1};

TEST(WindowPlaceTest, OnlyAWholePlaceIsReadBack) {
    struct TextCase {
        const char* text;
        bool isPlace;
    };
    const TextCase cases[] = {
        {"x=10\ny=20\nwidth=800\nheight=600\nmaximized=0\n", true},
        {"x=-1500\ny=20\nwidth=800\nheight=600\n", true},  // a display to the left
        {"x=10\ny=20\nwidth=800\n", false},
        {"x=10\ny=20\nwidth=100\nheight=600\n", false},  // smaller than any window
        {"x=10\ny=20\nwidth=800\nheight=6e2\n", false},
        {"x=10\ny=20\nwidth=99999999\nheight=600\n", false},
        {"", false},
        {"\x01\x02garbage", false},
    };
    for (const TextCase& c : cases) EXPECT_EQ(WindowPlace::parse(c.text).has_value(), c.isPlace) << c.text;

    WindowPlace place;
    place.rect = ScreenRect{-20, 35, 1000, 700};
    place.maximized = true;
    TempDir folder;
    ASSERT_TRUE(place.write(folder.file("window.txt")));
    std::optional<WindowPlace> back = WindowPlace::read(folder.file("window.txt"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text(), place.text());
    EXPECT_FALSE(WindowPlace::read(folder.file("none.txt")));
}

TEST(WindowPlaceTest, TheDefaultWindowFitsTheUsableAreaWithItsTitleBar) {
    WindowPlace place = WindowPlace::centred(1366, 768, {kLaptop, kSecond}, kTitleBar);
    EXPECT_EQ(place.rect.width, 1364);
    EXPECT_EQ(place.rect.height, 728 - 31);
    EXPECT_EQ(place.rect.x, 1);
    EXPECT_EQ(place.rect.y, 30);
    // On a large screen it keeps its size, in the middle.
    place = WindowPlace::centred(1366, 768, {kSecond}, kTitleBar);
    EXPECT_EQ(place.rect.width, 1366);
    EXPECT_EQ(place.rect.height, 768);
    EXPECT_EQ(place.rect.x, 1366 + 1 + (1918 - 1366) / 2);
}

TEST(WindowPlaceTest, ARememberedPlaceStaysOnItsDisplayAndComesBackWhenItIsGone) {
    struct FitCase {
        const char* what;
        ScreenRect remembered;
        std::vector<ScreenRect> displays;
        ScreenRect expected;
    };
    const FitCase cases[] = {
        {"where it was", {1500, 100, 1200, 800}, {kLaptop, kSecond}, {1500, 100, 1200, 800}},
        {"partly off the edge: moved in", {3000, 500, 1200, 800}, {kLaptop, kSecond}, {3285 - 1200, 1079 - 800, 1200, 800}},
        {"its display unplugged: back on the first", {1500, 100, 1200, 800}, {kLaptop}, {83, 30, 1200, 697}},
        {"larger than the display now", {0, 0, 1920, 1080}, {kLaptop}, {1, 30, 1364, 697}},
    };
    for (const FitCase& c : cases) {
        WindowPlace place;
        place.rect = c.remembered;
        const ScreenRect got = place.fitted(c.displays, kTitleBar).rect;
        EXPECT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_EQ(got.y, c.expected.y) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

}  // namespace

#pragma once
// Where the window was and how big (in screen points), kept in a small text file between runs,
// and fitted to the displays of this run: a window never opens larger than a display's usable
// area (the desktop minus its panels, and minus the window's own frame) nor off every display.
#include <optional>
#include <string>
#include <vector>

namespace reef {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The window's frame around what it shows (title bar at the top).
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

class WindowPlace {
public:
    static constexpr int kMinimumWidth = 320;
    static constexpr int kMinimumHeight = 180;

    ScreenRect rect;      // what the window shows, without its frame
    bool maximized = false;
    bool positioned = true;  // false: centre it on the first display

    // The place kept in the file, or nothing when there is none or it is not one.
    static std::optional<WindowPlace> read(const std::string& path);
    // Replaces the file as a whole (written atomically); false when it could not be written.
    bool write(const std::string& path) const;
    static std::optional<WindowPlace> parse(const std::string& text);
    std::string text() const;

    // A window of that size centred on the first display, shrunk to its usable area.
    static WindowPlace centred(int width, int height, const std::vector<ScreenRect>& usable, const WindowFrame& frame);
    // This place fitted to the displays: shrunk to the usable area of the display it is most
    // on and moved inside it; centred on the first one when it is on none.
    WindowPlace fitted(const std::vector<ScreenRect>& usable, const WindowFrame& frame) const;
};

}  // namespace reef

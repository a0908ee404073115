/*
 * Turns a window's saved place into text and back, and makes it fit the displays that are there
 * now. read hands a file's text to parse, and write stores what text builds, in the same
 * name=value lines. fitted moves and shrinks a place into the display it covers most, and falls
 * back to centred when it covers none. The rectangle is that of the window's content, so both go
 * through insideFrame to leave room for the frame around it.
 */
#include "reef/WindowPlace.h"

#include <algorithm>
#include <sstream>

#include "reef/FileUtils.h"

namespace reef {

namespace {

// Beyond any screen: a larger number in the file is not a place.
constexpr long kLargestCoordinate = 100000;

bool readNumber(const std::string& text, long low, long high, int& out) {
    // Seven characters are enough for the longest number in range, -100000, and too few for
    // std::stol to overflow. On failure out keeps its old value.
    if (text.empty() || text.size() > 7) return false;
    std::size_t start = text[0] == '-' ? 1 : 0;
    // A lone minus sign would pass the digit loop and make std::stol throw.
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    long value = std::stol(text);
    if (value < low || value > high) return false;
    out = int(value);
    return true;
}

long overlap(const ScreenRect& a, const ScreenRect& b) {
    long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both sides are checked because two negative ones, from rectangles apart in x and y, would
    // multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

// The part of a display's usable area that the window's content may fill.
ScreenRect insideFrame(const ScreenRect& usable, const WindowFrame& frame) {
    // The minimum size wins on a display too small for it, so the room may then reach past the
    // display's edge.
    return ScreenRect{usable.x + frame.left, usable.y + frame.top,
                      std::max(WindowPlace::kMinimumWidth, usable.width - frame.left - frame.right),
                      std::max(WindowPlace::kMinimumHeight, usable.height - frame.top - frame.bottom)};
}

}  // namespace

std::optional<WindowPlace> WindowPlace::read(const std::string& path) {
    FileUtils::SaveFileRead file = FileUtils::readSaveFile(path);
    if (file.status != FileUtils::SaveFileRead::Status::ok) return std::nullopt;
    return parse(file.bytes);
}

bool WindowPlace::write(const std::string& path) const { return FileUtils::writeFileAtomically(path, text()); }

// Lines of "name=value": x, y, width, height, maximized. All four numbers must be there.
std::optional<WindowPlace> WindowPlace::parse(const std::string& text) {
    WindowPlace place;
    int found = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
        bool ok = true;
        if (name == "x") ok = readNumber(value, -kLargestCoordinate, kLargestCoordinate, place.rect.x);
        else if (name == "y") ok = readNumber(value, -kLargestCoordinate, kLargestCoordinate, place.rect.y);
        else if (name == "width") ok = readNumber(value, kMinimumWidth, kLargestCoordinate, place.rect.width);
        else if (name == "height") ok = readNumber(value, kMinimumHeight, kLargestCoordinate, place.rect.height);
        else if (name == "maximized") place.maximized = value == "1";
        else continue;
        // One bad number rejects the whole text, so a place is not pieced together from read and
        // default values.
        if (!ok) return std::nullopt;
        // maximized is not counted: a text without it is still accepted and keeps the default.
        if (name != "maximized") ++found;
    }
    if (found != 4) return std::nullopt;
    return place;
}

std::string WindowPlace::text() const {
    return "x=" + std::to_string(rect.x) + "\ny=" + std::to_string(rect.y) + "\nwidth=" + std::to_string(rect.width) +
           "\nheight=" + std::to_string(rect.height) + "\nmaximized=" + (maximized ? "1" : "0") + "\n";
}

WindowPlace WindowPlace::centred(int width, int height, const std::vector<ScreenRect>& usable,
                                 const WindowFrame& frame) {
    WindowPlace place;
    place.rect = ScreenRect{0, 0, std::max(kMinimumWidth, width), std::max(kMinimumHeight, height)};
    place.positioned = false;
    // With no display to measure, the result has a size but no position, which positioned = false
    // tells the caller.
    if (usable.empty()) return place;
    const ScreenRect room = insideFrame(usable.front(), frame);
    place.rect.width = std::min(place.rect.width, room.width);
    place.rect.height = std::min(place.rect.height, room.height);
    // In a room that starts at x 8 and is 1904 wide, a 1366 wide window gets x = 8 + 538 / 2 =
    // 277.
    place.rect.x = room.x + (room.width - place.rect.width) / 2;
    place.rect.y = room.y + (room.height - place.rect.height) / 2;
    place.positioned = true;
    return place;
}

WindowPlace WindowPlace::fitted(const std::vector<ScreenRect>& usable, const WindowFrame& frame) const {
    const ScreenRect outer{rect.x - frame.left, rect.y - frame.top, rect.width + frame.left + frame.right,
                           rect.height + frame.top + frame.bottom};
    const ScreenRect* home = nullptr;
    long most = 0;
    for (const ScreenRect& display : usable) {
        long shared = overlap(outer, display);
        // Strictly greater, so the earlier display wins a tie and one without overlap is not
        // chosen.
        if (shared > most) {
            most = shared;
            home = &display;
        }
    }
    if (!home) {
        WindowPlace place = centred(rect.width, rect.height, usable, frame);
        place.maximized = maximized;
        return place;
    }
    const ScreenRect room = insideFrame(*home, frame);
    WindowPlace place = *this;
    place.rect.width = std::min(rect.width, room.width);
    place.rect.height = std::min(rect.height, room.height);
    // The size was cut to the room first, so the upper bound cannot fall below the lower one. In a
    // room from 0 to 1920, an 800 wide window saved at x 1500 moves to 1120.
    place.rect.x = std::clamp(rect.x, room.x, room.x + room.width - place.rect.width);
    place.rect.y = std::clamp(rect.y, room.y, room.y + room.height - place.rect.height);
    place.positioned = true;
    return place;
}

}  // namespace reef

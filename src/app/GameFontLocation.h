#pragma once
// Where the game font is read from. The build tree's Resources carry a copy of it; an
// installed game carries none and reads the font package's file (Debian's fonts-cherrybomb),
// whose place was found when the game was configured. When neither is there the engine's
// fallback font stands in, and says so once.
namespace GameFontLocation {

// Points the font cache at the system's copy when Resources has no font of its own. Call it
// after the Resources folder is set.
void useSystemCopyUnlessBundled();

}  // namespace GameFontLocation

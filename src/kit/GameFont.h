#pragma once
// The one typeface of every text the game draws (relative to Resources).
inline constexpr const char* kGameFont = "fonts/cherrybombone.ttf";
// What the engine draws a text with when the game font cannot be opened: a system font.
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

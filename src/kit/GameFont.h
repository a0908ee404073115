#pragma once
// The one typeface of every text the game draws (relative to Resources).
inline constexpr const char* kGameFont = "fonts/cherrybombone.ttf";

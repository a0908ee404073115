#pragma once

namespace reef {

// Frame times add up in floats: 12 steps of 1/60 s miss 0.2 s by a few ulps. Anything due
// within this margin counts as due, so actions and timers end on the frame they should.
constexpr float FRAME_TIME_EPSILON = 1e-4f;

}  // namespace reef

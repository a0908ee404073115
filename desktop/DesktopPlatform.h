#pragma once
// The platform side on a desktop: registers with the engine's bridge an implementation of
// every method the game calls (sign-in, saved games, achievements, leaderboards, local
// notifications, rating, device language, analytics). Call once at start-up.
#include "desktop/DesktopOptions.h"

namespace desktop {

void registerPlatformServices(const DesktopOptions& options);

}  // namespace desktop

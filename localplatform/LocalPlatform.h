#pragma once
// The platform side on a desktop: registers with the engine's bridge an implementation of
// every method the game calls (sign-in, saved games, achievements, leaderboards, local
// notifications, rating, device language, analytics). Call once at start-up.
#include "localplatform/DesktopOptions.h"

namespace desktop {

void registerPlatformServices(const DesktopOptions& options);

// The player's analytics choice: on only when GILLCREST_ANALYTICS is "1" (off by default).
bool analyticsOptedIn();

}  // namespace desktop

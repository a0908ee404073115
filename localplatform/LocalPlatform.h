#pragma once
// The platform side without a phone (the desktop and the browser builds): registers with the
// engine's bridge an implementation of every method the game calls (sign-in, saved games,
// achievements, leaderboards, local notifications, rating, device language, analytics), kept
// in local files. Call once at start-up.
#include "localplatform/LocalPlatformOptions.h"

namespace localplatform {

void registerPlatformServices(const LocalPlatformOptions& options);

// The player's analytics choice: on only when GILLCREST_ANALYTICS is "1" (off by default).
bool analyticsOptedIn();

}  // namespace localplatform

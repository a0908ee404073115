#pragma once
// How experience turns into growth, in one place for every screen that shows or applies it.
// Within a game the fish's sizes: 50 n (n + 1) from nothing to the end of size n, counted from
// the size the game started at ("start_level" + 1). Across games the permanent player levels,
// whose thresholds of lifetime experience ("total_xp") come from the player-level catalogue.
#include <optional>

class ExperienceCurve {
public:
    // The experience upgrade's multiplier grows by this much per level.
    static constexpr float kBoostStep = 0.5f;

    // Experience from nothing to the end of size n; 0 for n <= 0. In double, so that any
    // stored size is safe.
    static double toEndOfSize(int size);
    // Experience a game that started at `startLevel` needs to finish `size`.
    static double neededToFinishSize(int size, int startLevel);
    // The share of `size` already done with `experience`, in percent (not clamped); 0 for a
    // size that has no span (before the fish has a size).
    static float percentOfSize(int size, int experience, int startLevel);
    // 1 + 0.5 per level of the experience upgrade.
    static float boostFactor(int boostLevel);
    // `points` multiplied by the boost, computed in float and cut towards zero (saturating).
    static int boostedGain(int points, int boostLevel);
    // Lifetime experience that reaches the permanent level after `playerLevel`; nothing when
    // the level table ends there.
    static std::optional<int> nextPlayerLevelXP(int playerLevel);

    // The same for the game in progress (GameManager) and the upgrades in the store.
    static double neededToFinishCurrentSize();
    static float percentOfCurrentSize();
    static bool currentSizeFinished();
    static int boostedGainNow(int points);
    // For the stored "player_level".
    static std::optional<int> nextPlayerLevelXPNow();
};

/*
 * Turns experience into sizes, percentages and boosted gains. The functions that take all their
 * numbers as arguments hold the arithmetic, and their "current" and "Now" counterparts feed them
 * from GameManager and the settings store. All of it rests on one cumulative curve, so a size's
 * share is a difference of two curve values.
 */
#include "data/ExperienceCurve.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/PlayerLevelInfo.h"
#include "data/PlayerLevelManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int storedInt(const IntKey& key) { return CloudSaveManager::getInstance()->get(key); }

int startLevel() { return storedInt(keys::startLevel); }

}  // namespace

double ExperienceCurve::toEndOfSize(int size) { return size <= 0 ? 0.0 : 50.0 * size * (size + 1.0); }

double ExperienceCurve::neededToFinishSize(int size, int startLevel) {
    // Starting at level 1, finishing size 3 takes 600 - 100 = 500.
    return toEndOfSize(size) - toEndOfSize(startLevel);
}

float ExperienceCurve::percentOfSize(int size, int experience, int startLevel) {
    const double span = toEndOfSize(size) - toEndOfSize(size - 1);
    if (span <= 0) return 0;
    // The skipped sizes are credited first: size 3, experience 350 and start level 1 give 350 +
    // 100 - 300 = 150 of a span of 300, so 50 percent.
    const double done = experience + toEndOfSize(startLevel) - toEndOfSize(size - 1);
    return float(done / span * 100);
}

float ExperienceCurve::boostFactor(int boostLevel) { return 1.0f + kBoostStep * static_cast<float>(boostLevel); }

int ExperienceCurve::boostedGain(int points, int boostLevel) {
    // Boost level 1 turns 5 points into 7.5, returned as 7.
    const float gain = boostFactor(boostLevel) * static_cast<float>(points);
    if (std::isnan(gain)) return 0;
    // The stored boost may be any number: a gain beyond the int range saturates.
    return static_cast<int>(std::clamp<double>(gain, INT_MIN, INT_MAX));
}

std::optional<int> ExperienceCurve::nextPlayerLevelXP(int playerLevel) {
    // Tested first because adding 1 to INT_MAX would overflow.
    if (playerLevel == INT_MAX) return std::nullopt;
    const PlayerLevelInfo* next = PlayerLevelManager::getInstance()->getInfoByID(playerLevel + 1);
    if (!next) return std::nullopt;
    return next->xp;
}

double ExperienceCurve::neededToFinishCurrentSize() {
    return neededToFinishSize(GameManager::getInstance()->playerSize(), startLevel());
}

float ExperienceCurve::percentOfCurrentSize() {
    const GameManager* game = GameManager::getInstance();
    return percentOfSize(game->playerSize(), game->currentXP(), startLevel());
}

bool ExperienceCurve::currentSizeFinished() {
    // Compared in double, as the bar counts it: the fish grows exactly when the bar is full.
    return GameManager::getInstance()->currentXP() >= neededToFinishCurrentSize();
}

int ExperienceCurve::boostedGainNow(int points) { return boostedGain(points, storedInt(keys::xpBoost)); }

std::optional<int> ExperienceCurve::nextPlayerLevelXPNow() { return nextPlayerLevelXP(storedInt(keys::playerLevel)); }

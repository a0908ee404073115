/*
 * Turns the game's counters into achievement unlocks and, the other way round, a serial into the
 * goal behind it. Each group of achievements is a threshold array plus the serial of its lowest
 * entry, and the serials follow the array's order, so the checks and goalOf work from the same
 * tables. Unlocks go through open, which maps the serial to an identifier text and hands that to
 * the platform helper.
 */
#include "game/AchievementRules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "platform/AchievementHelper.h"
#include "platform/GameServiceIds.h"

namespace {

constexpr int kCaughtSerial = 60;
// Upper end of the identifier table, here the last distance serial (62 + 4). A serial added above
// it needs this raised, or identifierOf answers with the empty text and open does nothing.
constexpr int kLastSerial = 66;


constexpr int kEatenFishes[] = {5, 25, 100, 500, 5000};
constexpr int kImmortality[] = {5, 10, 50};
// Shared by two groups that sit side by side: serials 12 to 15 for slow and 16 to 19 for speed,
// with the sizes starting at 20. A fifth threshold would run into the next group's serials.
constexpr int kSlowOrSpeed[] = {5, 10, 50, 100};
constexpr int kPerSize[] = {5, 25, 100, 500};
constexpr float kDistances[] = {1000.0f, 5000.0f, 10000.0f, 100000.0f, 1000000.0f};
// Serial of each group's lowest threshold; the rest of the group follow in order.
constexpr int kFirstEatenSerial = 2;
constexpr int kFirstImmortalitySerial = 8;
constexpr int kFirstSlowSerial = 12;
constexpr int kFirstSpeedSerial = 16;
// Four serials per size, size after size: 20 to 23 for size 0, up to 48 to 51 for size 7.
constexpr int kFirstSizeSerial = 20;
constexpr int kFirstDistanceSerial = 62;
constexpr int kSizesWithAchievements = 8;  // sizes 0 to 7

// Within a group the thresholds (lowest first) are tested in turn; the first one not reached
// ends it.
template <std::size_t N>
void openReached(int counter, const int (&thresholds)[N], int firstSerial) {
    // The thresholds must ascend. A counter of 30 against 5, 25, 100 opens the first two serials
    // and stops at 100.
    for (std::size_t i = 0; i < N && counter >= thresholds[i]; ++i)
        AchievementRules::open(firstSerial + static_cast<int>(i));
}

// The identifier texts, looked up once: achievements are opened at every meal and step.
const std::string& identifierOf(int serial) {
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid. Slot 0 stays empty because serials start at 1.
    static const std::array<std::string, kLastSerial + 1> identifiers = [] {
        std::array<std::string, kLastSerial + 1> table;
        for (int s = 1; s <= kLastSerial; ++s) table[static_cast<std::size_t>(s)] = GameServiceIds::identifier(s);
        return table;
    }();
    static const std::string none;
    return serial >= 1 && serial <= kLastSerial ? identifiers[static_cast<std::size_t>(serial)] : none;
}

// The goal of the serial within one group of thresholds, if it is one of the group's.
template <class T, std::size_t N>
bool goalIn(int serial, const T (&thresholds)[N], int firstSerial, AchievementRules::GoalKind kind,
            AchievementRules::Goal& goal) {
    // goal is written only on a match, so goalOf can try group after group on the same object.
    // Serial 4 in the group starting at 2 has index 2, hence 100 fish.
    const int index = serial - firstSerial;
    if (index < 0 || index >= static_cast<int>(N)) return false;
    goal = {kind, static_cast<int>(thresholds[index]), 0};
    return true;
}

}  // namespace

AchievementRules::Goal AchievementRules::goalOf(int serial) {
    Goal goal;
    if (goalIn(serial, kEatenFishes, kFirstEatenSerial, GoalKind::EatFish, goal) ||
        goalIn(serial, kImmortality, kFirstImmortalitySerial, GoalKind::EatStars, goal) ||
        goalIn(serial, kSlowOrSpeed, kFirstSlowSerial, GoalKind::EatSnails, goal) ||
        goalIn(serial, kSlowOrSpeed, kFirstSpeedSerial, GoalKind::EatTurtles, goal) ||
        goalIn(serial, kDistances, kFirstDistanceSerial, GoalKind::Swim, goal))
        return goal;
    const int perSize = static_cast<int>(std::size(kPerSize));
    // Undoes the numbering used in checkMeals: serial 29 gives index 9, so 9 % 4 = 1 picks 25 fish
    // and 9 / 4 = 2 is the size.
    const int sizeIndex = serial - kFirstSizeSerial;
    if (sizeIndex >= 0 && sizeIndex < perSize * kSizesWithAchievements)
        return {GoalKind::EatKind, kPerSize[sizeIndex % perSize], sizeIndex / perSize};
    if (serial == kCaughtSerial) return {GoalKind::Caught, 0, 0};
    if (serial == GameServiceIds::kGameWonSerial) return {GoalKind::Won, 0, 0};
    const int level = serial - GameServiceIds::kLevelSerialBase;
    if (level >= 1 && level <= GameServiceIds::kLastLevelWithAchievement) return {GoalKind::PlayerLevel, level, 0};
    return goal;
}

void AchievementRules::open(int serial) {
    const std::string& identifier = identifierOf(serial);
    if (!identifier.empty()) AchievementHelper::openAchievement(identifier);
}

void AchievementRules::checkMeals() {
    GameManager* game = GameManager::getInstance();
    // The counters are all read before the first unlock, so whatever an unlock sets off cannot
    // change the values this check works with.
    int eaten = CloudSaveManager::getInstance()->get(keys::totalEatenFishes);
    int immortality = game->getStatsPlayerBonusImmortalityEatenTotal();
    int slow = game->getStatsPlayerBonusSlowEatenTotal();
    int speed = game->getStatsPlayerBonusSpeedEatenTotal();
    std::array<int, kSizesWithAchievements> perSize{};
    for (int id = 0; id < kSizesWithAchievements; ++id)
        perSize[static_cast<std::size_t>(id)] = game->getStatsTotalFishesEatenWithID(id);

    openReached(eaten, kEatenFishes, kFirstEatenSerial);
    openReached(immortality, kImmortality, kFirstImmortalitySerial);
    openReached(slow, kSlowOrSpeed, kFirstSlowSerial);
    openReached(speed, kSlowOrSpeed, kFirstSpeedSerial);
    const int serialsPerSize = static_cast<int>(std::size(kPerSize));
    for (int id = 0; id < kSizesWithAchievements; ++id)
        openReached(perSize[static_cast<std::size_t>(id)], kPerSize, kFirstSizeSerial + serialsPerSize * id);
}

int AchievementRules::checkDistance(float allTimeMeters, int opened) {
    for (int i = 0; i < static_cast<int>(std::size(kDistances)); ++i) {
        if (allTimeMeters < kDistances[i]) continue;
        // With 12000 m and opened at 1, the 1000 m goal is reached but not sent, serials 63 and 64
        // are opened and 3 is returned. Starting from 0 sends every reached one again.
        if (i >= opened) open(kFirstDistanceSerial + i);
        opened = std::max(opened, i + 1);
    }
    return opened;
}

void AchievementRules::openCaught() { open(kCaughtSerial); }

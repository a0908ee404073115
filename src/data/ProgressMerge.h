#pragma once
// Two computers' progress made one, when both save to one synchronised cloud folder: nothing
// either of them earned is lost.
//   - counters and totals, which only grow, take the larger value; a record takes the better
//     one (the shortest game time, the earliest first start);
//   - unlocked achievements, known enemies, seen tutorials and finished calendar days (every
//     true flag) are kept from both;
//   - the game in progress (and the daily challenge being played) is the one saved last;
//   - this computer's language, sound and options stay as they are.
#include <string_view>

class CloudSaveManager;

class ProgressMerge {
public:
    // Merges the other computer's snapshot into the store; the later "game_saved_at" (stamped
    // by each save of the game in progress) tells which game in progress is kept.
    static void mergeInto(CloudSaveManager& store, std::string_view otherSnapshot);
};

#pragma once
// A stand-in for the enemy counter of the statistics screens until its own class is in the
// game: replaced by EnemyStat::create with the same arguments.
namespace reef {
class Node;
}  // namespace reef

namespace ProgressStandIns {

// The enemy's small picture (a lock when never met) over the number eaten.
reef::Node* enemyStat(int kind, int count, bool known);

}  // namespace ProgressStandIns

#pragma once
// Stand-ins for the progression widgets the results show (the enemy counter, the player-level
// button, the upgrade box) until their own classes are in the game. Each is replaced by the
// real create() of the same arguments.
#include "reef/MenuItem.h"

namespace reef {
class Node;
}  // namespace reef

namespace ProgressStandIns {

// The enemy's small picture (a lock when never met) over the number eaten.
reef::Node* enemyStat(int kind, int count, bool known);
// The player's fish and account-wide level on a button.
reef::MenuItem* levelButton(const reef::MenuCallback& callback);
// An empty upgrade box with its close button.
reef::Node* upgradeBox(const reef::MenuCallback& closeCallback);

}  // namespace ProgressStandIns

#pragma once
// How the HUD draws creatures. The creatures belong to the game layer, which sits above the
// screens, so the game hands the HUD these makers (game/GameCreatureArt.h).
#include <functional>
#include <string>

#include "reef/Types.h"

namespace reef {
class Node;
}  // namespace reef

// A picture-only creature that never touches anything on the field, and the size of its picture.
struct CreatureIcon {
    reef::Node* node = nullptr;  // autoreleased; null when there is no such creature
    reef::Size pictureSize;
};

struct CreatureArt {
    // The pictures of an enemy fish of that size, without the ending ("_small.png", ...).
    std::function<std::string(int size)> enemyPicturePrefix;
    std::function<CreatureIcon(int size)> enemyIcon;
    std::function<CreatureIcon(int size)> playerIcon;
};

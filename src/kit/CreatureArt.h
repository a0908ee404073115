#pragma once
// How screens below the game (the HUD, the calendar) draw creatures: the creatures belong to
// the game layer above them, so the game hands them these makers (game/GameCreatureArt.h).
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
    // A swimming fish paddles; one that does not keeps still.
    std::function<CreatureIcon(int size, bool swimming)> playerIcon;
};

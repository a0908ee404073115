#pragma once
// The button that shows the player's fish and permanent level and, while an upgrade point is
// unspent, a warning icon. Built once: spending points does not rebuild it (removeWarning does).
#include "reef/MenuItem.h"

#include <string>

namespace reef {
class Label;
class Sprite;
}  // namespace reef

class PlayerLevelButton : public reef::MenuItemImage {
public:
    // The warning icon's tag.
    static constexpr int kWarningTag = 10;
    static constexpr int kLevelTextTag = 11;
    // The plate's frame, all round its picture.
    static constexpr float kFrameWidth = 14;

    static PlayerLevelButton* create(const reef::MenuCallback& callback);
    bool init(const reef::MenuCallback& callback);

    // Takes the warning icon away, if it is there.
    void removeWarning();

    // The fish of a permanent level ("images/game/player/<level>.png"), scaled down to at most
    // 100 wide; the popup's player plate shows the same picture.
    static reef::Sprite* createPlayerPicture(int playerLevel);
    // A level text at the foot of a player plate of that width, shrunk to keep 10 clear of
    // each side.
    static reef::Label* createLevelLabel(const std::string& text, float plateWidth);

private:
    void build();
};

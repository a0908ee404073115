#pragma once
// The experience bubble a fish sometimes blows: a tappable bubble marked "+100" with the
// experience icon. What a tap gives is the game scene's business (the callback).
#include "reef/MenuItem.h"

class BubbleWithXP : public reef::MenuItemImage {
public:
    // The callback runs with the bubble as the sender when the player taps it.
    static BubbleWithXP* create(const reef::MenuCallback& callback);

private:
    void addParts();
};

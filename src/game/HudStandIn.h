#pragma once
// TEMPORARY stand-ins for the HUD widgets (information bar, tutorial page, experience bubble)
// until the real ones land in screens/: the same names and calls the game scene uses, with
// the least behaviour play needs (a tutorial page records itself as shown and has a close
// button; a bubble is tappable). Delete this file pair when screens/ provides them.
#include "reef/MenuItem.h"
#include "reef/Sprite.h"

class TutorialInfo;

class GameInfoBox : public reef::Sprite {
public:
    static GameInfoBox* create();
    bool initBar();
    void showEnemies(int count);
    void updateScore();
};

class TutorialBox : public reef::Sprite {
public:
    static TutorialBox* create(TutorialInfo* info, const reef::MenuCallback& callback);
    bool init(TutorialInfo* info, const reef::MenuCallback& callback);
};

class BubbleWithXP : public reef::MenuItemImage {
public:
    static BubbleWithXP* create(const reef::MenuCallback& callback);
    bool init(const reef::MenuCallback& callback);
};

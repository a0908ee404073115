#pragma once
// The catalogue "xml/player_level.xml" (root "levels"), loaded on the first getInstance() and kept for ever.
#include "data/CatalogueList.h"
#include "data/PlayerLevelInfo.h"

class PlayerLevelManager : public CatalogueList<PlayerLevelInfo> {
public:
    static PlayerLevelManager* getInstance();
    // Tests: forget the catalogue; the next getInstance() reads the file again.
    static void resetForTests();

private:
    PlayerLevelManager();
    static PlayerLevelManager* pInstance;
};

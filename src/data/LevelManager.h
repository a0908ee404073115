#pragma once
// The catalogue "xml/level.xml" (root "levels"), loaded on the first getInstance() and kept for ever.
#include "data/CatalogueList.h"
#include "data/LevelInfo.h"

class LevelManager : public CatalogueList<LevelInfo> {
public:
    static LevelManager* getInstance();
    // Tests: forget the catalogue; the next getInstance() reads the file again.
    static void resetForTests();

private:
    LevelManager();
    static LevelManager* pInstance;
};

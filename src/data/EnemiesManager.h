#pragma once
// The catalogue "xml/enemies.xml" (root "enemies"), loaded on the first getInstance() and kept for ever.
#include "data/CatalogueList.h"
#include "data/EnemyInfo.h"

class EnemiesManager : public CatalogueList<EnemyInfo> {
public:
    static EnemiesManager* getInstance();
    // Tests: forget the catalogue; the next getInstance() reads the file again.
    static void resetForTests();

private:
    EnemiesManager();
    static EnemiesManager* pInstance;
};

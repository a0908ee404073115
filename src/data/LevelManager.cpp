#include "data/LevelManager.h"

#include "data/CatalogueInstance.h"

LevelManager* LevelManager::pInstance = nullptr;

LevelManager::LevelManager() : CatalogueList("xml/level.xml", "levels") {}

LevelManager* LevelManager::getInstance() {
    return CatalogueInstance::getOrLoad(pInstance, [] { return new LevelManager(); });
}

void LevelManager::resetForTests() { CatalogueInstance::release(pInstance); }

#include "data/LevelManager.h"

LevelManager* LevelManager::pInstance = nullptr;

LevelManager::LevelManager() : CatalogueList("xml/level.xml", "levels") {}

LevelManager* LevelManager::getInstance() {
    if (!pInstance) {
        pInstance = new LevelManager();
        pInstance->readXMLData();
        pInstance->readInfos();
    }
    return pInstance;
}

void LevelManager::resetForTests() {
    if (pInstance) pInstance->release();
    pInstance = nullptr;
}

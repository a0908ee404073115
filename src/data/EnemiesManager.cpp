#include "data/EnemiesManager.h"

EnemiesManager* EnemiesManager::pInstance = nullptr;

EnemiesManager::EnemiesManager() : CatalogueList("xml/enemies.xml", "enemies") {}

EnemiesManager* EnemiesManager::getInstance() {
    if (!pInstance) {
        pInstance = new EnemiesManager();
        pInstance->readXMLData();
        pInstance->readInfos();
    }
    return pInstance;
}

void EnemiesManager::resetForTests() {
    if (pInstance) pInstance->release();
    pInstance = nullptr;
}

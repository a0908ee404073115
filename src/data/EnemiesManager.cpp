#include "data/EnemiesManager.h"

#include "data/CatalogueInstance.h"

EnemiesManager* EnemiesManager::pInstance = nullptr;

EnemiesManager::EnemiesManager() : CatalogueList("xml/enemies.xml", "enemies") {}

EnemiesManager* EnemiesManager::getInstance() {
    return CatalogueInstance::getOrLoad(pInstance, [] { return new EnemiesManager(); });
}

void EnemiesManager::resetForTests() { CatalogueInstance::release(pInstance); }

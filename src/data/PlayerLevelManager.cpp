#include "data/PlayerLevelManager.h"

#include "data/CatalogueInstance.h"

PlayerLevelManager* PlayerLevelManager::pInstance = nullptr;

PlayerLevelManager::PlayerLevelManager() : CatalogueList("xml/player_level.xml", "levels") {}

PlayerLevelManager* PlayerLevelManager::getInstance() {
    return CatalogueInstance::getOrLoad(pInstance, [] { return new PlayerLevelManager(); });
}

void PlayerLevelManager::resetForTests() { CatalogueInstance::release(pInstance); }

#include "data/PlayerLevelManager.h"

PlayerLevelManager* PlayerLevelManager::pInstance = nullptr;

PlayerLevelManager::PlayerLevelManager() : CatalogueList("xml/player_level.xml", "levels") {}

PlayerLevelManager* PlayerLevelManager::getInstance() {
    if (!pInstance) {
        pInstance = new PlayerLevelManager();
        pInstance->readXMLData();
        pInstance->readInfos();
    }
    return pInstance;
}

void PlayerLevelManager::resetForTests() {
    if (pInstance) pInstance->release();
    pInstance = nullptr;
}

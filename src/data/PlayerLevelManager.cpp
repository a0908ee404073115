/*
 * Binds the permanent-level catalogue to its own file and shared instance; loading and release go
 * through CatalogueInstance.
 */
#include "data/PlayerLevelManager.h"

#include "data/CatalogueInstance.h"
#include "data/SingletonRegistry.h"

PlayerLevelManager* PlayerLevelManager::pInstance = nullptr;

PlayerLevelManager::PlayerLevelManager() : CatalogueList("xml/player_level.xml", "levels") {}

PlayerLevelManager* PlayerLevelManager::getInstance() {
    return CatalogueInstance::getOrLoad(pInstance, [] { return new PlayerLevelManager(); });
}

namespace {
// Registers the reset before main() uses the game; marked LoadedFiles because the content can be
// read from the file again.
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&PlayerLevelManager::resetForTests,
                                                                  SingletonRegistry::Holds::LoadedFiles);
}  // namespace

void PlayerLevelManager::resetForTests() { CatalogueInstance::release(pInstance); }

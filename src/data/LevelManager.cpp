/*
 * Ties the player-size catalogue's file and root name to one shared instance, which
 * CatalogueInstance creates on demand and releases on reset.
 */
#include "data/LevelManager.h"

#include "data/CatalogueInstance.h"
#include "data/SingletonRegistry.h"

LevelManager* LevelManager::pInstance = nullptr;

LevelManager::LevelManager() : CatalogueList("xml/level.xml", "levels") {}

LevelManager* LevelManager::getInstance() {
    return CatalogueInstance::getOrLoad(pInstance, [] { return new LevelManager(); });
}

namespace {
// Runs during static initialisation; the LoadedFiles mark includes this catalogue in
// resetLoadedFiles().
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&LevelManager::resetForTests,
                                                                  SingletonRegistry::Holds::LoadedFiles);
}  // namespace

void LevelManager::resetForTests() { CatalogueInstance::release(pInstance); }

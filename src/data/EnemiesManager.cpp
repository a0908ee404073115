/*
 * Builds the enemy catalogue on the first request through CatalogueInstance, and during static
 * initialisation hands its reset function to SingletonRegistry, marked as holding loaded files, so
 * that a reset can drop it.
 */
#include "data/EnemiesManager.h"

#include "data/CatalogueInstance.h"
#include "data/SingletonRegistry.h"

EnemiesManager* EnemiesManager::pInstance = nullptr;

EnemiesManager::EnemiesManager() : CatalogueList("xml/enemies.xml", "enemies") {}

EnemiesManager* EnemiesManager::getInstance() {
    return CatalogueInstance::getOrLoad(pInstance, [] { return new EnemiesManager(); });
}

namespace {
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&EnemiesManager::resetForTests,
                                                                  SingletonRegistry::Holds::LoadedFiles);
}  // namespace

void EnemiesManager::resetForTests() { CatalogueInstance::release(pInstance); }

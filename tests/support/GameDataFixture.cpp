/*
 * Gives a test empty data singletons, its own data folder and the real resources, and puts these
 * back afterwards. The singletons are reset at both ends, so records do not pass from one test to
 * the next.
 */
#include "support/GameDataFixture.h"

#include "data/SingletonRegistry.h"
#include "reef/AutoreleasePool.h"
#include "reef/Clock.h"
#include "reef/FileUtils.h"
#include "reef/Notices.h"
#include "reef/UserDefault.h"

GameDataFixture::GameDataFixture() {
    resetDataSingletons();
    reef::UserDefault::getInstance().setDataFolder(dataDir.path());
    reef::Notices::getInstance().resetForTests();
    useResources(GILLCREST_TEST_RESOURCES);
}

GameDataFixture::~GameDataFixture() {
    resetDataSingletons();
    // What a frame would do: records and quests made during the test go with the pool.
    reef::AutoreleasePool::getInstance().clear();
    reef::UserDefault::getInstance().clearForTests();
    reef::UserDefault::getInstance().setDataFolder("");
    reef::FileUtils::getInstance().setResourceRoot(GILLCREST_TEST_RESOURCES);
    reef::Clock::getInstance().useSystemTime();
}

void GameDataFixture::useResources(const std::string& folder) {
    reef::FileUtils::getInstance().setResourceRoot(folder);
    // Without this, data read from the previous folder would stay in use after the switch.
    forgetLoadedFiles();
}

void GameDataFixture::forgetLoadedFiles() { SingletonRegistry::resetLoadedFiles(); }

void GameDataFixture::resetDataSingletons() { SingletonRegistry::resetAll(); }

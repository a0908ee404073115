#include "support/GameDataFixture.h"

#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/EnemiesManager.h"
#include "data/GameManager.h"
#include "data/LevelManager.h"
#include "data/PlayerLevelManager.h"
#include "data/QuestManager.h"
#include "data/QuestXMLReader.h"
#include "data/TranslateManager.h"
#include "data/TutorialManager.h"
#include "platform/AnalyticsSdk.h"
#include "reef/AutoreleasePool.h"
#include "reef/Clock.h"
#include "reef/FileUtils.h"
#include "reef/UserDefault.h"

GameDataFixture::GameDataFixture() {
    resetDataSingletons();
    reef::UserDefault::getInstance().setDataFolder(dataDir.path());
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
    forgetLoadedFiles();
}

void GameDataFixture::forgetLoadedFiles() {
    EnemiesManager::resetForTests();
    LevelManager::resetForTests();
    PlayerLevelManager::resetForTests();
    TutorialManager::resetForTests();
    TranslateManager::resetForTests();
    QuestXMLReader::resetForTests();
}

void GameDataFixture::resetDataSingletons() {
    forgetLoadedFiles();
    CloudSaveManager::resetForTests();
    GameManager::resetForTests();
    CalendarManager::resetForTests();
    QuestManager::resetForTests();
    AnalyticsSdk::resetForTests();
}

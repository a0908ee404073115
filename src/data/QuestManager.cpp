#include "data/QuestManager.h"

#include "data/QuestXMLReader.h"
#include "platform/AnalyticsHelper.h"

#include <cstdlib>

QuestManager* QuestManager::pInstance = nullptr;
const char* const QuestManager::kQuestFile = "quest/quests.xml";

QuestManager* QuestManager::getInstance() {
    if (!pInstance) pInstance = new QuestManager();
    return pInstance;
}

void QuestManager::resetForTests() {
    if (pInstance) pInstance->release();
    pInstance = nullptr;
}

void QuestManager::setRandomForDay(int year, int month, int day) {
    long long seed = year * 10000LL + month * 100LL + day;
    std::srand(static_cast<unsigned>(seed));
    AnalyticsHelper::logEvent("ui", "button_press", "challenge_play", seed);
}

Quest* QuestManager::generateRandomDailyQuest(int year, int month, int day) {
    setRandomForDay(year, month, day);
    m_dailyQuest = drawQuest();
    return m_dailyQuest.get();
}

Quest* QuestManager::generateRandomQuest() {
    m_currentQuest = drawQuest();
    return m_currentQuest.get();
}

// The first draw picks the quest; a ranged target takes the second. No quests, no quest.
Quest* QuestManager::drawQuest() {
    QuestXMLReader* reader = QuestXMLReader::getInstance(kQuestFile);
    int count = reader->readQuestsCount();
    if (count <= 0) return nullptr;
    return reader->getQuestById(static_cast<unsigned>(std::rand() % count));
}

/*
 * Draws quests at random from the quest file and holds on to the latest daily and the latest
 * ordinary one. Daily quests use their own generator, reseeded from the date on each call, so the
 * same date starts the same sequence of draws; ordinary quests draw from the shared game generator
 * and leave the daily one alone.
 */
#include "data/QuestManager.h"

#include "data/QuestXMLReader.h"
#include "data/SingletonRegistry.h"

#include <cstdint>

QuestManager* QuestManager::pInstance = nullptr;
const char* const QuestManager::kQuestFile = "quest/quests.xml";

QuestManager* QuestManager::getInstance() {
    if (!pInstance) pInstance = new QuestManager();
    return pInstance;
}

namespace {
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&QuestManager::resetForTests);
}  // namespace

void QuestManager::resetForTests() {
    if (pInstance) pInstance->release();
    pInstance = nullptr;
}

// Two decimal places each for month and day keep dates apart: year 7, month 3, day 9 gives 70309.
long long QuestManager::daySeed(int year, int month, int day) { return year * 10000LL + month * 100LL + day; }

void QuestManager::setRandomForDay(int year, int month, int day) {
    m_dayRandom.seed(static_cast<std::uint64_t>(daySeed(year, month, day)));
}

Quest* QuestManager::generateRandomDailyQuest(int year, int month, int day) {
    setRandomForDay(year, month, day);
    m_dailyQuest = drawQuest(m_dayRandom);
    return m_dailyQuest.get();
}

Quest* QuestManager::generateRandomQuest() {
    m_currentQuest = drawQuest(SeededRandom::game());
    return m_currentQuest.get();
}

// The first draw picks the quest; a ranged target takes the second. No quests, no quest.
Quest* QuestManager::drawQuest(SeededRandom& random) {
    QuestXMLReader* reader = QuestXMLReader::getInstance(kQuestFile);
    int count = reader->readQuestsCount();
    // Leaving here keeps the range passed to below() positive and the generator unadvanced.
    if (count <= 0) return nullptr;
    return reader->getQuestById(static_cast<unsigned>(random.below(count)), random);
}

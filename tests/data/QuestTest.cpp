// Quests: a date always gives the same quest and target, ranged targets stay in their range,
// and a missing quest gives none.
#include "data/QuestManager.h"
#include "data/QuestXMLReader.h"
#include "support/GameDataFixture.h"

#include <cstdlib>
#include <set>

namespace {

constexpr const char* kAnalytics = "com/quorvexlabs/analytics/AnalyticsHelper";

class QuestTest : public GameDataFixture {
protected:
    void useQuests(const std::string& quests) {
        resources.write("quest/quests.xml", "<quests>" + quests + "</quests>");
        useResources(resources.path());
    }
    QuestManager& quests = *QuestManager::getInstance();
    TempDir resources;
};

// Drawing a day's quest reports nothing: the calendar draws days to show them, and only
// playing one reports "challenge_play" (the flow does).
TEST_F(QuestTest, TheSeedIsTheDateAndDrawingReportsNothing) {
    bridge.answer(kAnalytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V");
    EXPECT_EQ(QuestManager::daySeed(2021, 5, 3), 20210503);
    quests.setRandomForDay(2024, 12, 31);
    int drawn = std::rand();
    std::srand(20241231);
    EXPECT_EQ(drawn, std::rand());
    EXPECT_TRUE(bridge.calls.empty());
}

TEST_F(QuestTest, ADateAlwaysGivesTheSameQuestAndTarget) {
    useQuests(R"(<q id="0" category="time" count="7"/>
                 <q id="1" category="enemy" mission="1,5" count="range:3-5"/>
                 <q id="2" category="swim" count="range:3-5"/>)");
    std::set<int> ids;
    for (int day = 1; day <= 28; ++day) {
        Quest* quest = quests.generateRandomDailyQuest(2021, 2, day);
        ASSERT_NE(quest, nullptr);
        int id = quest->m_id;
        int target = quest->m_count;
        ids.insert(id);
        EXPECT_EQ(quest->m_progress, 0.0f);
        if (id == 0) {
            EXPECT_EQ(target, 7);
        } else {
            EXPECT_TRUE(target >= 3 && target <= 5) << target;
        }
        if (id == 1) {
            EXPECT_EQ(quest->m_mission, "1,5");
        }

        Quest* again = quests.generateRandomDailyQuest(2021, 2, day);
        EXPECT_EQ(again->m_id, id);
        EXPECT_EQ(again->m_count, target);
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2}));
}

TEST_F(QuestTest, GeneratingLeavesTheCurrentQuestToTheCaller) {
    useQuests(R"(<q id="0" category="xp" count="100"/>)");
    EXPECT_EQ(quests.m_currentQuest.get(), nullptr);
    Quest* daily = quests.generateRandomDailyQuest(2021, 5, 3);
    EXPECT_EQ(quests.m_dailyQuest.get(), daily);
    EXPECT_EQ(quests.m_currentQuest.get(), nullptr);
    quests.m_currentQuest = quests.m_dailyQuest;
    quests.generateRandomDailyQuest(2021, 5, 4);
    EXPECT_EQ(quests.m_currentQuest.get(), daily);
}

TEST_F(QuestTest, NoQuestFileOrNoSuchIdGivesNoQuest) {
    useQuests(R"(<q id="0" count="range:9-2"/><q id="1" count="range:"/><q id="2"/>)");
    QuestXMLReader* reader = QuestXMLReader::getInstance(QuestManager::kQuestFile);
    EXPECT_EQ(reader->readQuestsCount(), 3);
    EXPECT_EQ(reader->getQuestById(5), nullptr);
    EXPECT_EQ(reader->getQuestById(0)->m_count, 9);  // a backwards range gives its minimum
    EXPECT_EQ(reader->getQuestById(1)->m_count, 0);
    EXPECT_EQ(reader->getQuestById(2)->m_category, "");
    EXPECT_EQ(reader->getQuestById(2)->m_count, 0);

    useQuests(R"(<q id="7" count="1"/>)");  // ids that do not run from 0
    EXPECT_EQ(quests.generateRandomDailyQuest(2021, 5, 3), nullptr);
    TempDir empty;
    useResources(empty.path());
    EXPECT_EQ(quests.generateRandomDailyQuest(2021, 5, 3), nullptr);
    EXPECT_EQ(quests.generateRandomQuest(), nullptr);
}

TEST_F(QuestTest, TheShippedQuestsAreNumberedFromZeroAndMeasureSomething) {
    QuestXMLReader* reader = QuestXMLReader::getInstance(QuestManager::kQuestFile);
    int count = reader->readQuestsCount();
    EXPECT_GE(count, 24);
    std::set<std::string> categories;
    for (int id = 0; id < count; ++id) {
        Quest* quest = reader->getQuestById(static_cast<unsigned>(id));
        ASSERT_NE(quest, nullptr) << id;
        categories.insert(quest->m_category);
        EXPECT_GT(quest->m_count, 0) << id;
        if (quest->m_category == "enemy") {
            // Sizes 0 to 7 only: the fish never grows past 8, so it never eats an 8.
            EXPECT_EQ(quest->m_mission.find_first_not_of("01234567,"), std::string::npos) << id;
        }
    }
    EXPECT_EQ(categories, (std::set<std::string>{"time", "swim", "xp", "enemy"}));
}

}  // namespace

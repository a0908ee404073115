// Quests: a date always gives the same quest and target, ranged targets stay in their range,
// a missing quest gives none, and a category is read into the measures it names.
#include "data/QuestManager.h"
#include "data/QuestXMLReader.h"
#include "data/SeededRandom.h"
#include "support/GameDataFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr const char* kAnalytics = "com/quorvexlabs/analytics/AnalyticsHelper";

class QuestTest : public GameDataFixture {
protected:
    // Each call overwrites the same quest/quests.xml in the temporary folder and then points the
    // resources at it again, so a test can change its quests halfway. The file is written first
    // because the folder is only useful to the reader once it holds the quests.
    void useQuests(const std::string& quests) {
        resources.write("quest/quests.xml", "<quests>" + quests + "</quests>");
        useResources(resources.path());
    }
    QuestManager& quests = *QuestManager::getInstance();
    TempDir resources;
};

// Drawing a day's quest in the data layer reports nothing (the daily challenge reports each
// draw as "challenge_play"). The quest and its target are the first
// two draws of our own generator seeded with the date.
TEST_F(QuestTest, TheSeedIsTheDateAndDrawingReportsNothing) {
    // With logEvent answered, the empty call list at the end means that the draw made no report.
    bridge.answer(kAnalytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V");
    // The seed is the date read as one number: 2021 * 10000 + 5 * 100 + 3 = 20210503.
    EXPECT_EQ(QuestManager::daySeed(2021, 5, 3), 20210503);
    useQuests(R"(<q id="0" count="range:0-1000000"/><q id="1" count="range:0-1000000"/>)");
    // These lines repeat by hand what the manager must do, so the order matters: first the quest
    // among two, then the target. below() excludes its bound, so the range 0-1000000 needs
    // below(1000001). The wide range makes a match by luck very unlikely.
    SeededRandom day(20241231);
    const int id = day.below(2);
    const int target = day.below(1000001);
    Quest* quest = quests.generateRandomDailyQuest(2024, 12, 31);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->m_id, id);
    EXPECT_EQ(quest->m_count, target);
    EXPECT_TRUE(bridge.calls.empty());
}

// The shipped quests of a few dates, the same on every build: the browser test checks the
// same table (tests/data/daily_quests.txt) in the browser build.
TEST_F(QuestTest, ShippedDatesGiveTheirPinnedQuests) {
    useResources(GILLCREST_TEST_RESOURCES);
    std::ifstream table(std::string(GILLCREST_SOURCE_DIR) + "/tests/data/daily_quests.txt");
    ASSERT_TRUE(table) << "tests/data/daily_quests.txt";
    int year = 0, month = 0, day = 0, id = 0, target = 0, dates = 0;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        // All five fields must be read, or the test stops and shows the line. The dashes are
        // matched as text, so a line like "2021-05-03 4 10" gives month 5 and not -5.
        ASSERT_EQ(std::sscanf(line.c_str(), "%d-%d-%d %d %d", &year, &month, &day, &id, &target), 5) << line;
        Quest* quest = quests.generateRandomDailyQuest(year, month, day);
        ASSERT_NE(quest, nullptr) << line;
        EXPECT_EQ(quest->m_id, id) << line;
        EXPECT_EQ(quest->m_count, target) << line;
        ++dates;
    }
    // A table that is empty or all comments would skip every check in the loop; this makes it
    // fail.
    EXPECT_GE(dates, 4);
}

TEST_F(QuestTest, ADateAlwaysGivesTheSameQuestAndTarget) {
    useQuests(R"(<q id="0" category="time" count="7"/>
                 <q id="1" category="enemy" mission="1,5" count="range:3-5"/>
                 <q id="2" category="swim" count="range:3-5"/>)");
    // The seeds are fixed by the dates, so the ids collected are the same on every run. The 28
    // days must between them draw all three quests, which shows that no quest is out of reach.
    std::set<int> ids;
    for (int day = 1; day <= 28; ++day) {
        Quest* quest = quests.generateRandomDailyQuest(2021, 2, day);
        ASSERT_NE(quest, nullptr);
        // Id and target are copied before the second draw, because that draw replaces the daily
        // quest and quest is only a raw pointer to it.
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
    // Making the daily quest current is the caller's step. The draw for 4 May then replaces
    // m_dailyQuest, while m_currentQuest must still point at the quest of 3 May.
    quests.m_currentQuest = quests.m_dailyQuest;
    quests.generateRandomDailyQuest(2021, 5, 4);
    EXPECT_EQ(quests.m_currentQuest.get(), daily);
}

TEST_F(QuestTest, NoQuestFileOrNoSuchIdGivesNoQuest) {
    // Three entries with faulty or absent attributes: a range whose ends are swapped, a range
    // without numbers, and a quest with neither category nor count. All three still count as
    // quests and can be looked up by id.
    useQuests(R"(<q id="0" count="range:9-2"/><q id="1" count="range:"/><q id="2"/>)");
    QuestXMLReader* reader = QuestXMLReader::getInstance(QuestManager::kQuestFile);
    EXPECT_EQ(reader->readQuestsCount(), 3);
    EXPECT_EQ(reader->getQuestById(5), nullptr);
    EXPECT_EQ(reader->getQuestById(0)->m_count, 9);  // a backwards range gives its minimum
    EXPECT_EQ(reader->getQuestById(1)->m_count, 0);
    EXPECT_TRUE(reader->getQuestById(2)->m_category.empty());
    EXPECT_EQ(reader->getQuestById(2)->m_count, 0);

    // A draw takes a number below the quest count and looks it up as an id. With one quest that
    // number can only be 0, and the file holds only id 7, so no quest is found.
    useQuests(R"(<q id="7" count="1"/>)");  // ids that do not run from 0
    EXPECT_EQ(quests.generateRandomDailyQuest(2021, 5, 3), nullptr);
    TempDir empty;
    useResources(empty.path());
    EXPECT_EQ(quests.generateRandomDailyQuest(2021, 5, 3), nullptr);
    EXPECT_EQ(quests.generateRandomQuest(), nullptr);
}

// The category's words count anywhere in the text and case-sensitively; a text may name two.
TEST(QuestCategoryTest, EveryWordInTheTextIsAMeasure) {
    using M = QuestMeasure;
    struct Case {
        const char* text;
        std::vector<M> measures;
    } cases[] = {
        {"time", {M::Time}},         {"swim", {M::Swim}},
        {"xp", {M::Xp}},             {"enemy", {M::Enemy}},
        {"", {}},                    {"Time", {}},
        {"time_swim", {M::Time, M::Swim}}, {"enemy_xp", {M::Xp, M::Enemy}},
        {"overtimes", {M::Time}},    {"distance", {}},
    };
    for (const Case& c : cases) {
        QuestCategory category = QuestCategory::parse(c.text);
        // The measures are collected in the loop's order, not the text's, so the expected lists
        // must follow Time, Swim, Xp, Enemy: "enemy_xp" is held as Xp, then Enemy.
        std::vector<M> held;
        for (M m : {M::Time, M::Swim, M::Xp, M::Enemy})
            if (category.has(m)) held.push_back(m);
        EXPECT_EQ(held, c.measures) << c.text;
        EXPECT_EQ(category.empty(), c.measures.empty()) << c.text;
    }
    // firstOf goes by the order of its argument, not of the text. "swim and time" names swim
    // first, yet asking for Enemy, Time, Swim gives Time.
    QuestCategory both = QuestCategory::parse("swim and time");
    EXPECT_EQ(both.firstOf({M::Enemy, M::Time, M::Swim}), M::Time);
    EXPECT_EQ(both.firstOf({M::Swim, M::Time}), M::Swim);
    EXPECT_EQ(both.firstOf({M::Xp, M::Enemy}), std::nullopt);
}

TEST_F(QuestTest, TheMissionNamesTheEnemiesThatCountAndTheIcon) {
    // The icon follows the last entry of the mission, whatever size is asked about: "1,5" gives 5
    // even when size 2 does not count. In "2,x" the last entry is no number, so there is no icon,
    // although size 2 still counts.
    struct Case {
        const char* mission;
        int size;
        bool counts;
        std::optional<int> icon;
    } cases[] = {
        {"1,5", 5, true, 5}, {"1,5", 2, false, 5}, {"3", 3, true, 3}, {"", 0, false, std::nullopt},
        {"2,x", 2, true, std::nullopt},
    };
    for (const Case& c : cases) {
        Quest* quest = Quest::create(1, "enemy", c.mission, 3);
        EXPECT_EQ(quest->missionCounts(c.size), c.counts) << c.mission << " " << c.size;
        EXPECT_EQ(quest->missionIconSize(), c.icon) << c.mission;
    }
}

TEST_F(QuestTest, TheShippedQuestsAreNumberedFromZeroAndMeasureSomething) {
    QuestXMLReader* reader = QuestXMLReader::getInstance(QuestManager::kQuestFile);
    int count = reader->readQuestsCount();
    EXPECT_GE(count, 24);
    const QuestCategory kinds[] = {QuestCategory::parse("time"), QuestCategory::parse("swim"),
                                   QuestCategory::parse("xp"), QuestCategory::parse("enemy")};
    std::set<int> kindsSeen;
    // Ids must run from 0 without a gap, since a daily draw uses a number below the count as the
    // id; a gap would leave some dates without a quest.
    for (int id = 0; id < count; ++id) {
        Quest* quest = reader->getQuestById(static_cast<unsigned>(id));
        ASSERT_NE(quest, nullptr) << id;
        // The whole category is compared with the four single ones, so a quest naming two
        // measures, such as "time_swim", matches none of them and fails here.
        const auto kind = std::find(std::begin(kinds), std::end(kinds), quest->m_category);
        ASSERT_NE(kind, std::end(kinds)) << "quest " << id << " measures one thing";
        kindsSeen.insert(static_cast<int>(kind - std::begin(kinds)));
        EXPECT_GT(quest->m_count, 0) << id;
        if (quest->m_category.has(QuestMeasure::Enemy)) {
            // Sizes 0 to 7 only: the fish never grows past 8, so it never eats an 8.
            EXPECT_EQ(quest->m_mission.find_first_not_of("01234567,"), std::string::npos) << id;
        }
    }
    EXPECT_EQ(kindsSeen, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace

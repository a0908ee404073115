// The four catalogues: lookups by id on small fixture files, the failure cases, and the
// shipped files the game relies on.
#include "data/EnemiesManager.h"
#include "data/LevelManager.h"
#include "data/PlayerLevelManager.h"
#include "data/TutorialManager.h"
#include "support/GameDataFixture.h"

namespace {

// Each test but the last writes small XML files into its own temporary folder, points the resource
// lookup there with useResources, and only then asks a catalogue for a record. Keep that order
// when adding a test: the files have to be in place before a catalogue is first used. The last
// test skips the folder and checks the shipped files instead.
class CataloguesTest : public GameDataFixture {
protected:
    TempDir resources;
};

TEST_F(CataloguesTest, LookupsFindTheFirstRecordWithTheId) {
    std::string enemies = "<enemies>";
    // Every field is derived from the id, so a record can be told from its neighbours: id 3 gets
    // xp 30, hitSize 23 and hit point (-3, 4).
    for (int id = 0; id <= 8; ++id) {
        enemies += "<enemy id=\"" + std::to_string(id) + "\" xp=\"" + std::to_string(id * 10) +
                   "\" hitSize=\"" + std::to_string(20 + id) + "\" hitPointX=\"-" + std::to_string(id) +
                   "\" hitPointY=\"4\"/>";
    }
    // A second record with id 3 goes at the end. A lookup that let later records win would return
    // 999.
    enemies += "<enemy id=\"3\" xp=\"999\"/></enemies>";
    resources.write("xml/enemies.xml", enemies);
    resources.write("xml/level.xml", "<levels><level id=\"1\" hitSize=\"oops\" hitPointX=\"2.9\"/></levels>");
    resources.write("xml/player_level.xml",
                    "<levels><level id=\"1\" xp=\"500\" hitSize=\"9\" hitPointX=\"1\" hitPointY=\"2\"/></levels>");
    useResources(resources.path());

    EnemyInfo* three = EnemiesManager::getInstance()->getInfoByID(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->xp, 30);  // the first of two with id 3
    EXPECT_EQ(three->hitSize, 23);
    EXPECT_EQ(three->hitPoint, reef::Vec2(-3, 4));
    // The ids stop at 8, so 9 is the first one past the end, and an unknown id gives null rather
    // than a default record.
    EXPECT_EQ(EnemiesManager::getInstance()->getInfoByID(9), nullptr);
    // Nine ids plus the duplicate: the list keeps both records with id 3, and only the lookup
    // prefers the first.
    EXPECT_EQ(EnemiesManager::getInstance()->getInfos().size(), 10u);

    LevelInfo* level = LevelManager::getInstance()->getInfoByID(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->hitSize, 0);                      // not a number
    // "2.9" is read as an integer and loses its fraction, and the missing hitPointY becomes 0.
    EXPECT_EQ(level->hitPoint, reef::Vec2(2, 0));      // integers only, then floats
    PlayerLevelInfo* first = PlayerLevelManager::getInstance()->getInfoByID(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->xp, 500);
}

// Three kinds of failure in one go: level.xml breaks off inside a tag, tutorial.xml is empty, and
// the enemy and player level files do not exist. Each lookup must still answer with null.
TEST_F(CataloguesTest, MissingOrBrokenFilesGiveEmptyCatalogues) {
    resources.write("xml/level.xml", "<levels><level id=\"1\" xp=");
    resources.write("xml/tutorial.xml", "");
    useResources(resources.path());
    EXPECT_EQ(EnemiesManager::getInstance()->getInfoByID(0), nullptr);
    EXPECT_EQ(LevelManager::getInstance()->getInfoByID(1), nullptr);
    EXPECT_EQ(PlayerLevelManager::getInstance()->getInfoByID(1), nullptr);
    EXPECT_EQ(TutorialManager::getInstance()->getInfoByID("move"), nullptr);
}

TEST_F(CataloguesTest, ATutorialPageTakesItsTextFromItsFirstChild) {
    // "bare" has text directly inside the page but no child element, so its text stays empty. The
    // second "move" shows that the first page with an id wins here too.
    resources.write("xml/tutorial.xml",
                    "<tutorial>"
                    "<page id=\"move\" title=\"move_title\" image=\"a.png\"><text>move_text</text></page>"
                    "<page id=\"bare\" title=\"t\">text without a child</page>"
                    "<page id=\"move\" title=\"second\"><text>x</text></page>"
                    "</tutorial>");
    useResources(resources.path());
    TutorialInfo* move = TutorialManager::getInstance()->getInfoByID("move");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->title, "move_title");
    EXPECT_EQ(move->text, "move_text");
    EXPECT_EQ(move->image, "a.png");
    TutorialInfo* bare = TutorialManager::getInstance()->getInfoByID("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->text, "");
    // Ids are compared with case.
    EXPECT_EQ(TutorialManager::getInstance()->getInfoByID("Move"), nullptr);
}

TEST_F(CataloguesTest, TheShippedLevelsAndPagesAreWhatTheGameAsksFor) {
    // Starting at -1 allows the first level a threshold of 0, and from there each level must need
    // strictly more than the one before.
    int previous = -1;
    for (int id = 1; id <= 30; ++id) {
        PlayerLevelInfo* level = PlayerLevelManager::getInstance()->getInfoByID(id);
        ASSERT_NE(level, nullptr) << id;
        EXPECT_GT(level->xp, previous) << id;
        previous = level->xp;
    }
    std::vector<std::string> pages = {"move", "bonus", "fisherman"};
    for (int size = 1; size <= 8; ++size) pages.push_back("level" + std::to_string(size));
    for (const std::string& id : pages) {
        TutorialInfo* page = TutorialManager::getInstance()->getInfoByID(id);
        ASSERT_NE(page, nullptr) << id;
        // Title and text are keys built from the id, such as "level3_title" and "level3_text", and
        // the picture's file name follows the same pattern. A new page has to keep to it.
        EXPECT_EQ(page->title, id + "_title");
        EXPECT_EQ(page->text, id + "_text");
        EXPECT_EQ(page->image, "images/game/tutorial/" + id + ".png");
    }
}

}  // namespace

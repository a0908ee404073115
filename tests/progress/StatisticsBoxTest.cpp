// The statistics box: its tabs, the new-game question and what its tables show for stores of
// known values, and that no text leaves its cell, button or box in any language.
#include "app/GameFlow.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "progress/CalendarStatsTableView.h"
#include "progress/EnemyStat.h"
#include "progress/EnemyStatsTableView.h"
#include "progress/MathStatsTableView.h"
#include "progress/PlayerStatsTableView.h"
#include "progress/StatisticsBox.h"
#include "reef/FileUtils.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/TableView.h"
#include "reef/Texture.h"
#include "reef/UserDefault.h"
#include "support/ScreenFixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the statistics box in a running scene, drives it with taps, drags, the wheel and the back
// key, and reads back texts, textures, rectangles, scroll offsets and analytics. Tests that need
// known numbers put them into the store, directly or through the game manager, before they open
// the box. The close callback here just counts, so the box stays in the scene after a press on
// close, and the language loops remove it themselves. Answering "yes" to the new-game question is
// recorded by the navigator; the reset itself is then run through GameFlow. The layout tests
// repeat the same measurements in every language.
class StatisticsBoxTest : public ScreenFixture {
protected:
    void SetUp() override { runScene(); }

    // References to the singletons, not copies: what a test writes here is what the box reads when
    // it builds its tables.
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    GameManager& game = *GameManager::getInstance();

    StatisticsBox* openBox() {
        // Counts the presses and leaves the box open, so one test can press close and then the
        // back key on the same box and see 1, then 2.
        StatisticsBox* box = StatisticsBox::create([this](reef::Ref*) { ++closes; });
        box->setPosition(683, 384);
        runningScene()->addChild(box);
        stepFrames(1);
        return box;
    }

    // The six buttons in their order: the four tabs, new game, close.
    static reef::MenuItem* button(StatisticsBox* box, int i) {
        // Index 0 to 3 are the tabs, 4 is new game and 5 is close. The index is checked by at(),
        // and a child that is not a menu item comes back as null.
        return dynamic_cast<reef::MenuItem*>(box->getTabMenu()->getChildren().at(std::size_t(i)));
    }

    // In the order of the tabs, so that all[i] is the table that tab i opens. The tab test depends
    // on this match.
    static std::vector<reef::Node*> tables(StatisticsBox* box) {
        return {box->getMathTable(), box->getPlayerTable(), box->getEnemyTable(), box->getCalendarTable()};
    }

    // The question's "yes" and "no" buttons.
    static std::vector<reef::MenuItem*> answers(reef::Node* question) {
        std::vector<reef::MenuItem*> items;
        // Looks at the question's direct children and takes the items of each menu among them, in
        // menu order: "no" comes first and "yes" second, which the tests rely on when they index 0
        // and 1.
        for (reef::Node* child : question->getChildren())
            if (auto* menu = dynamic_cast<reef::Menu*>(child))
                for (reef::Node* item : menu->getChildren()) items.push_back(dynamic_cast<reef::MenuItem*>(item));
        return items;
    }

    // Gives a readable placeholder when the parent is null, the tag is missing or the child is not
    // a label, so a wrong tag fails a comparison instead of crashing the test.
    static std::string textOf(reef::Node* parent, int tag) {
        auto* label = dynamic_cast<reef::Label*>(parent ? parent->getChildByTag(tag) : nullptr);
        return label ? label->getString() : "<no label>";
    }

    // A null parent, a missing child or a child that is not a sprite counts as not showing the
    // picture. Otherwise the textures are compared, so the cache has to return the same object for
    // the same path.
    static bool shows(reef::Node* parent, int tag, const std::string& picture) {
        auto* sprite = dynamic_cast<reef::Sprite*>(parent ? parent->getChildByTag(tag) : nullptr);
        return sprite && sprite->getTexture() == reef::TextureCache::getInstance().addImage(picture);
    }

    // Every text and picture of a cell lies inside its row of the table: the cell's height and
    // the view's width (a per-size row reaches past its 500-wide cell, as far as the view). The
    // overall table's bonus pictures are 40 wide, a little taller than its 35-high rows: a
    // picture may reach 3 points over its row's edges.
    static void expectCellsHoldTheirTexts(StatsTableView* table, std::size_t rows) {
        const float width = table->getTableView()->getViewSize().width;
        for (std::size_t row = 0; row < rows; ++row) {
            reef::TableViewCell* cell = table->getCell(row);
            // A child's bounding box is given in the coordinates of its parent, the cell, so the
            // row's rectangle starts at (0, 0) in that same space and no conversion is needed.
            const reef::Rect inRow(0, 0, width, cell->getContentSize().height);
            for (reef::Node* child : cell->getChildren()) {
                const reef::Rect box = child->getBoundingBox();
                // The wider margin applies to the top and bottom alone; sideways a picture gets
                // 0.5 like a label. A picture 40 high centred in a 35-high row sticks out 2.5 at
                // either edge, just within the 3.
                const float over = dynamic_cast<reef::Label*>(child) ? 0.5f : 3.0f;
                EXPECT_TRUE(box.getMinX() >= inRow.getMinX() - 0.5f && box.getMaxX() <= inRow.getMaxX() + 0.5f &&
                            box.getMinY() >= inRow.getMinY() - over && box.getMaxY() <= inRow.getMaxY() + over)
                    << "row " << row << ": " << box.getMinX() << ".." << box.getMaxX() << ", " << box.getMinY()
                    << ".." << box.getMaxY();
            }
        }
    }

    int closes = 0;
};

TEST_F(StatisticsBoxTest, EachTabShowsExactlyItsTableAndTheOthersKeepTheirScrollPosition) {
    StatisticsBox* box = openBox();
    // Fetched once and used through all the taps: switching tabs shows and hides these tables and
    // does not build new ones. The scroll position survives for the same reason.
    const std::vector<reef::Node*> all = tables(box);
    EXPECT_TRUE(all[0]->isVisible());
    EXPECT_FALSE(all[1]->isVisible() || all[2]->isVisible() || all[3]->isVisible());
    EXPECT_TRUE(box->isTabShownOpen(0));

    reef::TableView* math = box->getMathTable()->getTableView();
    const reef::Rect mathBox = screenBox(math);
    scrollWheel(mathBox.getMidX(), mathBox.getMidY(), -3);
    const reef::Vec2 scrolled = math->getContentOffset();
    // The minimum offset is the top of the table, so this proves that the wheel really moved it.
    // Without that, the comparison at the end would also hold for a table that cannot scroll.
    EXPECT_NE(scrolled, math->minContainerOffset());

    const char* labels[] = {"open_stats:math", "open_stats:player", "open_stats:enemy", "open_stats:calendar"};
    // Starts from tab 0, opens the other three, returns to 0 and then jumps straight to 2. The
    // overall table is thus hidden, shown and hidden again before its offset is compared.
    for (int tab : {1, 2, 3, 0, 2}) {
        SCOPED_TRACE(labels[tab]);
        tap(button(box, tab));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(all[std::size_t(i)]->isVisible(), i == tab);
            EXPECT_EQ(box->isTabShownOpen(i), i == tab) << "the open tab shows it is open, the others do not";
        }
        EXPECT_EQ(analyticsLabels().back(), labels[tab]);
    }
    EXPECT_EQ(math->getContentOffset(), scrolled);

    tap(button(box, 5));
    EXPECT_EQ(closes, 1);
    pressBack();  // the back key is the close button
    EXPECT_EQ(closes, 2);
}

TEST_F(StatisticsBoxTest, TablesScrollByDragAndWheelOnlyWhileShown) {
    StatisticsBox* box = openBox();
    reef::TableView* player = box->getPlayerTable()->getTableView();
    const reef::Rect area = screenBox(player);
    const reef::Vec2 top = player->getContentOffset();
    EXPECT_EQ(top, player->minContainerOffset());  // size 1 shows first
    // The wheel turns over the same spot of the screen where the player table lies hidden. Its
    // offset has to stay at the top, although the table has its place there.
    scrollWheel(area.getMidX(), area.getMidY(), -1);  // hidden under the overall table
    EXPECT_EQ(player->getContentOffset(), top);

    tap(button(box, 1));
    touchDown(area.getMidX(), area.getMinY() + 20);
    // Ten steps of 10 points, from 20 to 120 above the lower edge, make a drag of exactly 100
    // upwards.
    for (int step = 1; step <= 10; ++step) touchMove(area.getMidX(), area.getMinY() + 20 + 10 * step);
    // The finger rests for 30 frames before it lifts, and 60 more frames pass before the check.
    // The expected offset is the bare 100 of the drag, so any coasting after the release would
    // show.
    stepFrames(30);
    touchUp(area.getMidX(), area.getMinY() + 120);
    stepFrames(60);
    EXPECT_FLOAT_EQ(player->getContentOffset().y, top.y + 100);
    // Ten steps back are more than the 100 points scrolled, so the table has to stop at its top
    // instead of running past it.
    scrollWheel(area.getMidX(), area.getMidY(), 10);
    EXPECT_EQ(player->getContentOffset(), top);
}

TEST_F(StatisticsBoxTest, NoClosesTheQuestionAndLeavesTheStoreUntouched) {
    // Gives the store something that a reset would wipe, so that the comparisons with the earlier
    // snapshot mean something.
    game.increaseStatsPlayerOnLevelTimes(2);
    store.setIntegerForKey("games_played", 4);
    StatisticsBox* box = openBox();
    // Taken after the box is open, because reading a statistic that was never stored writes its
    // default. A snapshot from before openBox would differ for that reason alone.
    const std::string before = store.serializeToString();

    tap(button(box, 4));
    auto* question = box->getChildByTag(StatisticsBox::kNewGameQuestionTag);
    ASSERT_NE(question, nullptr);
    // The box's own menu is disabled while the question is open, which is what keeps the tap on
    // close below without effect.
    EXPECT_FALSE(box->getTabMenu()->isEnabled());
    tap(button(box, 5));  // close does not react while the question is open
    EXPECT_EQ(closes, 0);

    const std::vector<reef::MenuItem*> noYes = answers(question);
    // Both assertions stop the test early, since the lines below index the two answers and take
    // the first one for "no".
    ASSERT_EQ(noYes.size(), 2u);
    ASSERT_EQ(noYes[0]->getTag(), StatisticsBox::kNoTag);
    // "No" on the left, as on the cloud-save question: the answer that changes nothing.
    EXPECT_LT(screenBox(noYes[0]).getMaxX(), screenBox(noYes[1]).getMinX());
    tap(noYes[0]);
    stepFrames(1);
    EXPECT_EQ(box->getChildByTag(StatisticsBox::kNewGameQuestionTag), nullptr);
    EXPECT_TRUE(box->getTabMenu()->isEnabled());
    EXPECT_EQ(store.serializeToString(), before);
    // A backup file or a recorded visit would mean that the reset had begun, so both are checked
    // besides the unchanged store.
    EXPECT_FALSE(reef::FileUtils::getInstance().isFileExist(CloudSaveManager::resetBackupPath()));
    EXPECT_TRUE(navigator.visits.empty());
    EXPECT_EQ(analyticsLabels().back(), "new_game:close");

    tap(button(box, 4));  // the back key closes the whole box, question and all, untouched
    pressBack();
    stepFrames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(store.serializeToString(), before);
    // Leaving with the back key is not booked as a "no": that label appears when the answer itself
    // is tapped.
    EXPECT_NE(analyticsLabels().back(), "new_game:close");
}

TEST_F(StatisticsBoxTest, TheWheelDoesNotScrollTheTableUnderTheQuestion) {
    StatisticsBox* box = openBox();
    reef::TableView* math = box->getMathTable()->getTableView();
    const reef::Rect area = screenBox(math);
    tap(button(box, 4));
    const reef::Vec2 before = math->getContentOffset();
    // Tries near the bottom edge, the middle and near the top edge, so that the wheel is seen to
    // be blocked over the height of the table and not just at one point.
    for (float y : {area.getMinY() + 10, area.getMidY(), area.getMaxY() - 10}) scrollWheel(area.getMidX(), y, -3);
    EXPECT_EQ(math->getContentOffset(), before);

    tap(answers(box->getChildByTag(StatisticsBox::kNewGameQuestionTag)).at(0));  // no
    stepFrames(1);
    // The same wheel step as before, now with the question gone. It proves that the step can move
    // the table, so the unchanged offset above was due to the question.
    scrollWheel(area.getMidX(), area.getMidY(), -3);
    EXPECT_NE(math->getContentOffset(), before) << "once the question is gone the table scrolls again";
}

TEST_F(StatisticsBoxTest, YesKeepsTheLanguageAndTheCalendarResetsTheRestAndKeepsABackup) {
    // The language and the three calendar keys have to survive the reset. The size record, the
    // upgrade, the music setting, the started game and the count for size 2 have to go.
    store.setStringForKey("language", "de");
    store.setFloatForKey("calendar_statistics__score2021_5_3", 120.0f);
    store.setBoolForKey("calendar_challange_finished2021_5_3", true);
    store.setIntegerForKey("calendar_challange_currentDay", 3);
    store.setIntegerForKey("max_player_level", 5);
    store.setIntegerForKey("upgrade_speed", 2);
    store.setBoolForKey("music_on", false);
    store.setBoolForKey("game_started", true);
    game.increaseStatsPlayerOnLevelTimes(2);
    StatisticsBox* box = openBox();
    // Read after openBox, so it includes the defaults that building the tables wrote. The backup
    // is later compared with this text character by character.
    const std::string before = store.serializeToString();

    tap(button(box, 4));
    tap(answers(box->getChildByTag(StatisticsBox::kNewGameQuestionTag)).at(1));  // yes
    // The navigator of the fixture just records the request, so at this point the store must still
    // be complete.
    EXPECT_EQ(navigator.last(), "startOverAndShowMainMenu");
    EXPECT_EQ(analyticsLabels().back(), "new_game:accepted");
    EXPECT_EQ(store.serializeToString(), before) << "the box only asks";

    GameFlow flow;  // where "yes" goes
    flow.startOverAndShowMainMenu();
    // Each entry ends with a comma and each kind of value with a semicolon, in the order bool,
    // int, float, an empty group, then string. The empty group is the reason for the double
    // semicolon before the language. True is written as 1 and 120.0f as 120.
    const std::string kept =
        "calendar_challange_finished2021_5_3:1,;calendar_challange_currentDay:3,;"
        "calendar_statistics__score2021_5_3:120,;;language:de,;";
    // What was saved before the menu (whose reads fill in their defaults) was built.
    EXPECT_EQ(reef::UserDefault::getInstance().getStringForKey("data"), kept);
    // The backup has to hold the whole store as it was before the reset, including the keys that
    // the reset keeps.
    EXPECT_EQ(reef::FileUtils::readFile(CloudSaveManager::resetBackupPath()), before);
    EXPECT_FALSE(game.isGameStarted()) << "the menu offers no game to continue";
}

// A row's index in the overall table and the full text expected in it.
struct MathRow {
    std::size_t row;
    std::string text;
};

TEST_F(StatisticsBoxTest, OverallTableShowsTheStoreAndAveragesOverTheGamesPlayed) {
    store.setIntegerForKey("games_played", 10);
    store.setIntegerForKey("total_games_won", 2);
    store.setIntegerForKey("max_fishes_eaten", 25);
    store.setIntegerForKey("stats_player_total_fishes_eaten", 95);
    // Whatever the key's name suggests, this value feeds the total distance row and, divided by
    // the games played, the average one.
    store.setFloatForKey("stats_player_level_in_game_meters_swimmed", 1234.5f);
    store.setFloatForKey("stats_player_in_game_max_meters_swimmed", 300.25f);
    store.setFloatForKey("stats_game_total_time", 755.0f);
    store.setFloatForKey("stats_player_in_game_min_time", 12.5f);
    store.setFloatForKey("stats_player_in_game_max_time", 3725.25f);
    store.setIntegerForKey("total_xp", 1005);
    store.setIntegerForKey("max_xp", 400);
    store.setIntegerForKey("max_player_level", 6);
    for (int i = 0; i < 3; ++i) game.increaseStatsPlayerBonusDeathEatenTotal();
    game.increaseStatsPlayerBonusImmortalityEatenTotal();
    // Averages divide by the 10 games. Whole numbers are cut, not rounded: 95 / 10 shows 9 and
    // 1005 / 10 shows 100. Distances keep two decimals: 1234.5 / 10 is 123.45. Times split into
    // hours, minutes and seconds: 755 / 10 is 75.5 s, or 00:01:15.50, and 3725.25 s is 01:02:5.25,
    // where seconds below 10 get no leading zero.
    const std::vector<MathRow> rows = {
        {0, "3x"}, {1, "0x"}, {3, "1x"},
        {4, "Average distance: 123.45m"}, {5, "Longest distance: 300.25m"},
        {6, "Total distance: 1234.50m"},
        {7, "Average fish eaten: 9"},  // the total of 95 over 10 games, not the best game's 25
        {8, "Most fish eaten: 25"}, {9, "Total fish eaten: 95"},
        {10, "Shortest game: 00:00:12.50"}, {11, "Average time: 00:01:15.50"},
        {12, "Longest game: 01:02:5.25"}, {13, "Total time: 00:12:35.00"},
        {14, "Average XP: 100"}, {15, "Max XP: 400"}, {16, "Total XP: 1005"},
        {17, "Max size: 6"}, {18, "Games won: 2"}, {19, "Games played: 10"},
    };
    MathStatsTableView* table = openBox()->getMathTable();
    for (const MathRow& row : rows) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(textOf(table->getCell(row.row), MathStatsTableView::kTextTag), row.text);
    }
    EXPECT_TRUE(shows(table->getCell(0), MathStatsTableView::kPictureTag, "images/game/bonus/blowfish.png"));
    EXPECT_TRUE(shows(table->getCell(3), MathStatsTableView::kPictureTag, "images/game/bonus/star.png"));
}

// Totals are stored but no number of games, so the divisor is 0. Each average has to come out as 0
// and not as the result of a division by zero.
TEST_F(StatisticsBoxTest, OverallTableBeforeTheFirstGameShowsZeroAverages) {
    store.setFloatForKey("stats_player_level_in_game_meters_swimmed", 50.0f);
    store.setIntegerForKey("stats_player_total_fishes_eaten", 7);
    store.setFloatForKey("stats_game_total_time", 80.0f);
    store.setIntegerForKey("total_xp", 30);
    MathStatsTableView* table = openBox()->getMathTable();
    // A zero distance prints as "0m" without decimals, while a zero time keeps them as "0.00".
    const std::vector<MathRow> rows = {{4, "Average distance: 0m"},
                                       {7, "Average fish eaten: 0"},
                                       {11, "Average time: 00:00:0.00"},
                                       {14, "Average XP: 0"}};
    for (const MathRow& row : rows) EXPECT_EQ(textOf(table->getCell(row.row), MathStatsTableView::kTextTag), row.text);
    // The table reads as every read of the store does: a statistic never stored is kept as 0.
    EXPECT_EQ(store.getIntegerForKey("games_played"), std::optional<int>(0));
    // The read without a default returns an optional, so a stored 0 can be told apart from a key
    // that does not exist.
    EXPECT_EQ(store.getFloatForKey("stats_player_in_game_max_time"), std::optional<float>(0.0f));
    // Each bonus picture is 40 wide.
    for (std::size_t row = 0; row < 4; ++row)
        EXPECT_FLOAT_EQ(table->getCell(row)->getChildByTag(MathStatsTableView::kPictureTag)->getBoundingBox().size.width,
                        40.0f);
}

// With one game the average, the record and the total are the same number, so each group of rows
// must end in the same value. The divisor of 1 would expose an average taken from the wrong key.
TEST_F(StatisticsBoxTest, OverallTableAfterOneGameShowsItsRecordsAsAveragesAndTotals) {
    store.setIntegerForKey("games_played", 1);
    store.setIntegerForKey("max_fishes_eaten", 12);
    store.setIntegerForKey("stats_player_total_fishes_eaten", 12);
    for (const char* key : {"stats_player_level_in_game_meters_swimmed", "stats_player_in_game_max_meters_swimmed"})
        store.setFloatForKey(key, 40.5f);
    for (const char* key : {"stats_game_total_time", "stats_player_in_game_min_time", "stats_player_in_game_max_time"})
        store.setFloatForKey(key, 61.25f);
    // Reads rowText directly and looks for the part after the colon, so the wording in front of it
    // does not matter. The 61.25 s turn into one minute and 1.25 s.
    MathStatsTableView* table = openBox()->getMathTable();
    for (std::size_t row : {4u, 5u, 6u}) EXPECT_NE(table->rowText(row).find(": 40.50m"), std::string::npos) << row;
    for (std::size_t row : {7u, 8u, 9u}) EXPECT_NE(table->rowText(row).find(": 12"), std::string::npos) << row;
    for (std::size_t row : {10u, 11u, 12u, 13u})
        EXPECT_NE(table->rowText(row).find(": 00:01:1.25"), std::string::npos) << row;
}

TEST_F(StatisticsBoxTest, PlayerTableShowsEachSizeWithItsAveragesAndLocksTheSizesNotReached) {
    store.setIntegerForKey("max_player_level", 3);
    // Three games at size 2 are the divisor for all the averages of that row.
    for (int i = 0; i < 3; ++i) game.increaseStatsPlayerOnLevelTimes(2);
    for (int i = 0; i < 10; ++i) game.increaseStatsPlayerOnLevelFishesEaten(2);
    game.increaseStatsPlayerOnLevelTotalXP(2, 100);
    game.increaseStatsPlayerOnLevelTotalMetersSwimmed(2, 37.5f);
    game.increaseStatsPlayerOnLevelTotalTime(2, 226.5f);
    game.increaseStatsPlayerOnLevelTotalMetersSwimmed(5, 4.0f);  // never reached, yet swum (a hand-edited store)
    PlayerStatsTableView* table = openBox()->getPlayerTable();

    reef::TableViewCell* played = table->createRowWithPlayerLevel(2);
    // The index runs against the size: cell 8 - 2 = 6 holds size 2, and size 1 is in cell 7.
    // Asking by size and asking by index have to give the same cell.
    EXPECT_EQ(played, table->getCell(6));  // size 1 on top, size 8 at the bottom
    // Totals alternate with averages over the 3 games: 10 fish give 3.33, 100 XP give 33.33, 37.5
    // m give 12.50, and 226.5 s, or 3:46.50, give 75.5 s, or 1:15.50.
    const std::vector<std::string> playedValues = {"3x", "10", "3.33", "100", "33.33", "37.50 m", "12.50 m",
                                                   "00:03:46.50", "00:01:15.50"};
    // No game at this size means a divisor of 0, so the averages stay 0 even though 4 m were swum.
    // A whole distance prints without decimals, as "4 m".
    const std::vector<std::string> neverValues = {"0x", "0", "0", "0", "0", "4 m", "0 m", "00:00:0.00", "00:00:0.00"};
    reef::TableViewCell* never = table->createRowWithPlayerLevel(5);
    // The column tags start at 1 and the vectors at 0, hence the column - 1 in both lookups.
    for (int column = 1; column <= 9; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(textOf(played, PlayerStatsTableView::kValueTag + column), playedValues[std::size_t(column - 1)]);
        EXPECT_EQ(textOf(never, PlayerStatsTableView::kValueTag + column), neverValues[std::size_t(column - 1)]);
    }
    for (int size = 1; size <= 8; ++size) {
        // The record size of 3 decides the picture: sizes 1 to 3 show the player, 4 to 8 the lock.
        // The distance stored for size 5 does not unlock it.
        const std::string picture = size <= 3 ? "images/game/player/" + std::to_string(size) + ".png" : "images/game/lock.png";
        EXPECT_TRUE(shows(table->createRowWithPlayerLevel(size), PlayerStatsTableView::kPictureTag, picture)) << size;
    }
}

TEST_F(StatisticsBoxTest, EnemyTableShowsWhatWasEatenAndByWhomPerPlayerSize) {
    store.setIntegerForKey("max_player_level", 3);
    game.openKnownEnemy(2);
    // The player's size comes first and the enemy second: four fish of enemy 2 eaten at size 3.
    // The next call books one death at size 1 by the same enemy.
    for (int i = 0; i < 4; ++i) game.increaseStatsPlayerOnLevelFishesEatenWithID(3, 2);
    game.increaseStatsPlayerEatenByFishWithID(1, 2);
    EnemyStatsTableView* table = openBox()->getEnemyTable();

    // Nine enemy sizes, 0 to 8, fill the rows from the top down, so enemy 2 sits in cell 8 - 2 =
    // 6.
    reef::TableViewCell* known = table->createRowWithEnemyLevel(2);
    EXPECT_EQ(known, table->getCell(6));  // enemy size 0 on top, 8 at the bottom
    EXPECT_TRUE(shows(known, EnemyStatsTableView::kPictureTag, "images/game/enemies/2.png"));
    EXPECT_TRUE(shows(table->createRowWithEnemyLevel(4), EnemyStatsTableView::kPictureTag, "images/game/lock.png"));
    for (int size = 1; size <= 8; ++size) {
        SCOPED_TRACE(size);
        // One column for each player size. The 4x belongs in column 3 and the 1x in column 1; all
        // other columns show 0x, so a count booked under a wrong size fails here.
        EXPECT_EQ(textOf(known, EnemyStatsTableView::kEatenTag + size), size == 3 ? "4x" : "0x");
        EXPECT_EQ(textOf(known, EnemyStatsTableView::kEatenByTag + size), size == 1 ? "1x" : "0x");
        const std::string header = size <= 3 ? "images/game/player/" + std::to_string(size) + ".png" : "images/game/lock.png";
        // The headers are children of the table, not of a cell, and their tags count from 0,
        // unlike the value tags above that count from 1.
        EXPECT_TRUE(shows(table, EnemyStatsTableView::kHeaderTag + size - 1, header));
    }
}

TEST_F(StatisticsBoxTest, EnemyStatCountsUpAtTenStepsASecondAndPicksItsPicture) {
    // Set before the three stats are created, so that they pick their pictures for a player of
    // size 4.
    GameWriter::forTests().setPlayerSize(4);
    EnemyStat* eaten = EnemyStat::create(3, 25, true);
    EnemyStat* bigger = EnemyStat::create(4, 1, false);
    EnemyStat* unknown = EnemyStat::create(5, 0, false);
    for (EnemyStat* stat : {eaten, bigger, unknown}) runningScene()->addChild(stat);
    EXPECT_EQ(eaten->getCountLabel()->getString(), "0\n");
    // The shown count rises by 10 a second: 10 after 1.0 s and 25 after 2.5 s. The extra second at
    // the end shows that it stops at its target and does not climb to 35.
    stepSeconds(1.0f);
    EXPECT_EQ(eaten->getShownCount(), 10);
    stepSeconds(1.5f);
    EXPECT_EQ(eaten->getCountLabel()->getString(), "25\n");
    stepSeconds(1.0f);
    EXPECT_EQ(eaten->getShownCount(), 25);
    EXPECT_TRUE(shows(eaten, EnemyStat::kPictureTag, "images/game/enemies/3_small.png"));
    EXPECT_TRUE(shows(bigger, EnemyStat::kPictureTag, "images/game/enemies/4_small_off.png"));
    EXPECT_TRUE(shows(unknown, EnemyStat::kPictureTag, "images/game/lock.png"));
    // The stat for enemy 3 was created first, so its event is the first one. It reports the full
    // 25 at once, although the label still starts from 0.
    const AnalyticsEvent event = analyticsEvents().at(0);
    EXPECT_EQ(event.label, "enemy_stat_eaten:3");
    EXPECT_EQ(event.value, 25);
}

TEST_F(StatisticsBoxTest, NoTextLeavesItsCellButtonOrBoxInAnyLanguage) {
    // Large values make for long texts. 359999 s is one second short of 100 hours, 99:59:59, so
    // the hours fill both digits.
    store.setIntegerForKey("games_played", 123456);
    store.setFloatForKey("stats_player_level_in_game_meters_swimmed", 987654.25f);
    store.setFloatForKey("stats_game_total_time", 359999.0f);
    // Raises the count of each size to one game, so averages are as long as totals and no row
    // falls back to short zeros.
    for (int size = 1; size <= 8; ++size) {
        game.increaseStatsPlayerOnLevelTimes(size);
        game.increaseStatsPlayerOnLevelTotalMetersSwimmed(size, 98765.43f);
        game.increaseStatsPlayerOnLevelTotalTime(size, 359999.0f);
        game.increaseStatsPlayerOnLevelTotalXP(size, 9999999);
    }
    runInEveryLanguage([this](const std::string& language) {
        StatisticsBox* box = openBox();
        expectCellsHoldTheirTexts(box->getMathTable(), MathStatsTableView::kRowCount);
        expectCellsHoldTheirTexts(box->getPlayerTable(), PlayerStatsTableView::kRowCount);
        expectCellsHoldTheirTexts(box->getEnemyTable(), EnemyStatsTableView::kRowCount);
        // The casts give the three tables one common type, which the braced list needs for its
        // element type to be deduced.
        for (StatsTableView* table : {static_cast<StatsTableView*>(box->getMathTable()),
                                      static_cast<StatsTableView*>(box->getPlayerTable()),
                                      static_cast<StatsTableView*>(box->getEnemyTable())}) {
            expectInside(table->getTableView(), box);
            for (reef::Node* header : table->getChildren()) expectInside(header, box);
        }
        expectInside(box->getCalendarTable()->getTableView(), box);
        // The question is measured in the same open box, so its lines and answers are checked in
        // each language as well.
        tap(button(box, 4));
        reef::Node* question = box->getChildByTag(StatisticsBox::kNewGameQuestionTag);
        expectInside(question, box);
        for (reef::Node* child : question->getChildren()) {
            if (dynamic_cast<reef::Label*>(child)) expectInside(child, question);
        }
        // The question's lines stand clear of the picture's frame (10 in), not over it.
        const reef::Rect picture = screenBox(question);
        const reef::Rect text = screenBox(question->getChildByTag(StatisticsBox::kQuestionTextTag));
        // The margin of 20 is the 10 of the frame plus 10 of clear space on either side.
        EXPECT_GE(text.getMinX(), picture.getMinX() + 20) << language;
        EXPECT_LE(text.getMaxX(), picture.getMaxX() - 20) << language;
        for (reef::MenuItem* answer : answers(question)) {
            expectInside(answer, question);
            for (reef::Node* label : answer->getChildren())
                if (dynamic_cast<reef::Label*>(label)) expectInside(label, answer);
        }
        // The close callback does not remove the box, so without this line the boxes of earlier
        // languages would stay in the scene beneath the next one.
        box->removeFromParent();
    });
}

}  // namespace

namespace {

float middleY(const reef::Rect& box) { return box.getMidY(); }

// The per-size tables stand where they belong, 130 and 100 high, their view clear of the box's
// frame (no row is cut by the border); their headers keep apart in every language, and the
// last column stays clear of the box's right edge.
TEST_F(StatisticsBoxTest, SizeTablesStandClearOfTheFrameWithHeadersApartInAnyLanguage) {
    // The expected place of one table and the range of tags its headers use: firstHeaderTag up to,
    // but not including, firstHeaderTag + headerCount.
    struct SizeTable {
        StatsTableView* table;
        float height, y;
        int firstHeaderTag;
        int headerCount;
    };
    runInEveryLanguage([this](const std::string& language) {
        StatisticsBox* box = openBox();
        const SizeTable sizeTables[] = {
            {box->getPlayerTable(), 130, 100, PlayerStatsTableView::kHeaderTag, 1},
            {box->getEnemyTable(), 100, 70, EnemyStatsTableView::kHeaderTag, EnemyStatsTableView::kPlayerSizes},
        };
        const reef::Rect frame = screenBox(box);
        constexpr float kFrame = 15;
        for (const SizeTable& sizeTable : sizeTables) {
            StatsTableView* table = sizeTable.table;
            EXPECT_EQ(table->getTableView()->getViewSize().height, sizeTable.height);
            EXPECT_EQ(table->getPositionY(), sizeTable.y);
            // The right-edge check below adds the table's x to a position inside a cell, which
            // works because the view starts at x 0 in its table.
            EXPECT_EQ(table->getTableView()->getPosition(), reef::Vec2(0, 10));
            EXPECT_EQ(table->getCell(0)->getContentSize(), reef::Size(500, 100));
            const reef::Rect view = screenBox(table->getTableView());
            EXPECT_GE(view.getMinY(), frame.getMinY() + kFrame) << "rows cut by the border";
            std::vector<reef::Rect> headers;
            for (reef::Node* child : table->getChildren()) {
                const int tag = child->getTag();
                // The table's children include more than headers, the view among them, so the tag
                // range picks out the ones to compare.
                if (tag < sizeTable.firstHeaderTag || tag >= sizeTable.firstHeaderTag + sizeTable.headerCount) continue;
                EXPECT_GE(screenBox(child).getMinY(), view.getMaxY()) << "a header over the rows";
                headers.push_back(screenBox(child));
            }
            // Makes sure the headers were found at all; with an empty list the gap check below
            // would pass without comparing anything.
            EXPECT_GE(int(headers.size()), sizeTable.headerCount);
            // Compares each header with the one before it, so it relies on the children being
            // listed from left to right. With a single header, as in the player table, the loop
            // does not run.
            for (std::size_t i = 1; i < headers.size(); ++i)
                EXPECT_GE(headers[i].getMinX() - headers[i - 1].getMaxX(), 4.0f) << language << ": headers touch";
            float right = 0;
            // Asks the data source for the number of rows and builds each cell, so rows scrolled
            // out of view are measured too.
            for (std::size_t row = 0; row < table->getTableView()->getDataSource()->numberOfCellsInTableView(
                                                 table->getTableView());
                 ++row)
                for (reef::Node* child : table->getCell(row)->getChildren()) {
                    const reef::Rect inBox = child->getBoundingBox();
                    right = std::max(right, table->getPositionX() + inBox.getMaxX());
                }
            // Two frame widths, 30 points, must stay free between the widest row content and the
            // right edge of the box.
            EXPECT_LE(right, box->getContentSize().width - 2 * kFrame) << language << ": the last column touches the box";
        }
        box->removeFromParent();
    });
}

// On the daily-records tab a row's title stands level with its values, and the experience
// picture level with its number.
TEST_F(StatisticsBoxTest, DailyRecordRowsStandOnOneLine) {
    StatisticsBox* box = openBox();
    // Calls the tab's handler directly instead of tapping, so the daily records are the open table
    // when their rows are measured.
    box->openCalendarStatsTableView(nullptr);
    for (int i = 0; i < CalendarStatsTableView::kRows; ++i) {
        reef::TableViewCell* row = box->getCalendarTable()->getCell(std::size_t(i));
        std::vector<reef::Label*> labels;
        for (reef::Node* child : row->getChildren())
            if (auto* label = dynamic_cast<reef::Label*>(child)) labels.push_back(label);
        // Must hold before labels[2] is read below, and it also notices a column that was added or
        // lost.
        ASSERT_EQ(labels.size(), 6u);
        // All values are compared with the first label, the row's title, and may differ by 2
        // points in height, which leaves room for glyphs of different heights.
        for (reef::Label* value : labels)
            EXPECT_NEAR(middleY(screenBox(value)), middleY(screenBox(labels.front())), 2.0f)
                << "row " << i << ": " << value->getString();
        // The third label is the score, and its single child is the experience picture. The child
        // is placed relative to the label, so both are converted to the screen before their
        // middles are compared.
        reef::Label* score = labels[2];
        ASSERT_EQ(score->getChildren().size(), 1u);
        EXPECT_NEAR(middleY(screenBox(score->getChildren().front())), middleY(screenBox(score)), 2.0f) << "row " << i;
    }
}

}  // namespace

// Play as a new player meets it: tutorial pages hold the whole game still (also over the
// hatching egg), and the keys cannot hide the fish above or below the screen.
#include <functional>
#include <ostream>
#include <string>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/Enemy.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "screens/TutorialBox.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }
GameManager& game() { return *GameManager::getInstance(); }

// Named for the test's name and its messages.
struct PageCase {
    const char* name;
    int pages;  // opened one after another before play may go on
    // Builds the scene up to the moment the first page is open.
    std::function<void(GameFixture&)> start;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class PagesHoldPlay : public GameFixture, public ::testing::WithParamInterface<PageCase> {
public:
    // A saved game of that size and experience; of all pages only "level<page>" is still to show.
    void continueWithPageToShow(int size, int xp, int page) {
        skipTutorials();
        store().setBoolForKey("tutorial_level" + std::to_string(page), false);
        store().setBoolForKey("game_started", true);
        store().setIntegerForKey("player_size", size);
        store().setIntegerForKey("current_xp", xp);
        runScene(loadedGameScene());
        gameScene()->setRandomSpawning(false);
    }
    void newGame() {
        runScene(loadedGameScene());
        gameScene()->setRandomSpawning(false);
    }
    // Size 1 one point short of size 2: the next second's point grows the fish and opens a page.
    void growUnderPlay() {
        continueWithPageToShow(1, 99, 2);
        stepSeconds(1.1f);
    }

protected:
    float playTime() const { return store().getFloatForKey("stats_player_in_game_current_time", 0.0f); }
    TutorialBox* page() const { return findByTag<TutorialBox>(GameScene::TUTORIAL_TAG); }
};

TEST_P(PagesHoldPlay, NothingRunsUntilTheLastPageIsClosedByItsButton) {
    const PageCase& c = GetParam();
    c.start(*this);
    GameScene* scene = gameScene();
    ASSERT_NE(page(), nullptr);
    const int xp = game().currentXP();
    const float time = playTime();

    // A big fish waits where the fish is (or will hatch) and the down key is held.
    reef::Vec2 centre = reef::Director::getInstance()->getVisibleOrigin() +
                        reef::Vec2(reef::Director::getInstance()->getVisibleSize().width / 2, 384);
    Player* fish = scene->getPlayer();
    reef::Vec2 fishAt = fish ? fish->getPosition() : centre;
    Enemy* killer = place(NPC::ENEMY, 8, fishAt, 1.0f);
    holdKey(reef::KeyCode::KEY_DOWN_ARROW);
    stepSeconds(5.0f);  // long enough for the egg to hatch and fade
    letGoKey(reef::KeyCode::KEY_DOWN_ARROW);

    EXPECT_FALSE(game().isGameRunning());
    EXPECT_EQ(game().currentXP(), xp) << "points scored under the page";
    EXPECT_FLOAT_EQ(playTime(), time) << "time counted under the page";
    EXPECT_EQ(killer->getPosition(), fishAt);
    if (fish) {
        EXPECT_EQ(fish->getPosition(), fishAt) << "the fish swam under the page";
        EXPECT_EQ(fish->getParent(), scene) << "the fish was eaten under the page";
    } else {
        EXPECT_EQ(scene->getPlayer(), nullptr) << "the fish hatched under the page";
    }

    // The big fish swims off the left edge at the first step of play.
    killer->setPosition(-1000, fishAt.y);
    killer->setSpeed(reef::Vec2(-1, 0));
    for (int opened = 0; opened < c.pages; ++opened) {
        ASSERT_NE(page(), nullptr) << "page " << opened + 1 << " of " << c.pages;
        stepSeconds(0.5f);  // the page has grown to its size
        tap(page()->getCloseButton());
        stepFrames(1);
    }
    EXPECT_EQ(page(), nullptr);
    ASSERT_NE(scene->getPlayer(), nullptr);
    EXPECT_TRUE(game().isGameRunning());
    stepSeconds(1.1f);
    EXPECT_GT(game().currentXP(), xp);
    EXPECT_GT(playTime(), time);
    // The fish answers the finger at once.
    tap(300, 200);
    EXPECT_EQ(scene->getPlayer()->getTarget(), reef::Vec2(300, 200));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PagesHoldPlay,
    ::testing::Values(PageCase{"EggHatchesUnderTheFirstOfFourPages", 4, [](GameFixture& f) {
                                   static_cast<PagesHoldPlay&>(f).newGame();
                               }},
                      PageCase{"ContinuedGameOpensItsSizePage", 1,
                               [](GameFixture& f) { static_cast<PagesHoldPlay&>(f).continueWithPageToShow(3, 0, 3); }},
                      PageCase{"GrowingOpensTheNextSizePage", 1,
                               [](GameFixture& f) { static_cast<PagesHoldPlay&>(f).growUnderPlay(); }}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

struct EdgeCase {
    const char* name;
    int size;
    reef::KeyCode key;
    bool down;
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

class KeysKeepTheFishInSight : public GameFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(KeysKeepTheFishInSight, HoldingAKeyStopsTheFishAtTheEdge) {
    const EdgeCase& c = GetParam();
    GameScene* scene = continueGame(c.size);
    stepSeconds(0.5f);  // the fish has grown in
    Player* fish = scene->getPlayer();
    holdKey(c.key);
    stepSeconds(4.0f);  // 1200 points of swimming, far more than the screen is high
    letGoKey(c.key);

    const reef::Rect visible(reef::Director::getInstance()->getVisibleOrigin(),
                             reef::Director::getInstance()->getVisibleSize());
    const reef::Rect body = screenBox(fish->getImage());
    const float tolerance = 0.5f;
    EXPECT_GE(body.getMinY(), visible.getMinY() - tolerance);
    EXPECT_LE(body.getMaxY(), visible.getMaxY() + tolerance);
    // It went as far as it could, and no further.
    if (c.down) EXPECT_NEAR(body.getMinY(), visible.getMinY(), 1.0f);
    else EXPECT_NEAR(body.getMaxY(), visible.getMaxY(), 1.0f);
    EXPECT_TRUE(game().isGameRunning());
}

INSTANTIATE_TEST_SUITE_P(Edges, KeysKeepTheFishInSight,
                         ::testing::Values(EdgeCase{"SmallFishDown", 1, reef::KeyCode::KEY_DOWN_ARROW, true},
                                           EdgeCase{"SmallFishUp", 1, reef::KeyCode::KEY_W, false},
                                           EdgeCase{"BiggestFishDown", 8, reef::KeyCode::KEY_S, true},
                                           EdgeCase{"BiggestFishUp", 8, reef::KeyCode::KEY_UP_ARROW, false}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

class FingerOffTheField : public GameFixture {};

TEST_F(FingerOffTheField, FishFollowsItOnlyToTheBottomEdge) {
    GameScene* scene = continueGame(4);
    stepSeconds(0.5f);
    Player* fish = scene->getPlayer();
    // A finger dragged off the bottom of the window aims below the field.
    touchDown(300, 100);
    touchMove(300, -400);
    stepSeconds(3.0f);
    touchUp(300, -400);
    const reef::Rect body = screenBox(fish->getImage());
    EXPECT_NEAR(body.getMinY(), 0.0f, 0.5f);
}

}  // namespace

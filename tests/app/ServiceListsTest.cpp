// The achievements and leaderboard lists the desktop's game services show over the game, as a
// phone's do: opened from the menu's buttons through the bridge, every achievement with its
// picture and text in the player's language and how many are unlocked, each board's best scores
// with their days and the best marked; scrolled and closed by touch, keys and pad.
#include <string>
#include <vector>

#include "app/ServiceLists.h"
#include "app/ServiceListPopup.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "localplatform/LocalPlatform.h"
#include "platform/AchievementHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/TableView.h"
#include "screens/MainMenuScene.h"
#include "support/FixedToday.h"
#include "support/ScreenFixture.h"

namespace {

class ServiceListsTest : public ScreenFixture {
protected:
    ServiceListsTest() {
        fixToday(2027, 1, 2);
        localplatform::LocalPlatformOptions platform;
        platform.dataDir = dataDir().path();
        platform.useDesktopTools = false;
        localplatform::registerPlatformServices(platform);
        ServiceLists::start();
    }

    MainMenuScene* showMenu() {
        GameWriter::forTests().loadGame();
        reef::Director::getInstance()->replaceScene(MainMenuScene::scene());
        stepFrames(1);
        return findByTag<MainMenuScene>(MainMenuScene::kLayerTag);
    }
    // The menu's achievements (5), leaderboard (6) or daily leaderboard (7) button, pressed.
    ServiceListPopup* open(MainMenuScene* menu, std::size_t button) {
        tap(menu->getMenu()->getChildren()[button]);
        stepFrames(1);
        return findByTag<ServiceListPopup>(ServiceListPopup::kTag);
    }
    // The title, the line under it and any other text of the box itself, top first.
    static std::vector<std::string> boxTexts(const ServiceListPopup* popup) {
        std::vector<std::string> texts;
        for (reef::Node* child : popup->getChildren())
            if (auto* label = dynamic_cast<reef::Label*>(child)) texts.push_back(label->getString());
        return texts;
    }
};

TEST_F(ServiceListsTest, TheAchievementsListShowsEveryOneUnlockedFirstInThePlayersLanguage) {
    AchievementHelper::openAchievement(GameServiceIds::identifier(60));
    AchievementHelper::openAchievement(GameServiceIds::identifier(2));
    MainMenuScene* menu = showMenu();
    ServiceListPopup* list = open(menu, 5);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(boxTexts(list), (std::vector<std::string>{"Achievements", "2 of 63 unlocked"}));
    const std::vector<ServiceListPopup::Row>& rows = list->getRows();
    ASSERT_EQ(rows.size(), 63u);
    EXPECT_EQ(rows[0].text, "Eat 5 fish");
    EXPECT_EQ(rows[0].note, "1/2/2027") << "the day as the language writes it";
    EXPECT_EQ(rows[1].text, "Caught on a hook or a harpoon");
    EXPECT_FALSE(rows[1].locked);
    EXPECT_EQ(rows[2].text, "Eat 25 fish");
    EXPECT_TRUE(rows[2].locked);
    EXPECT_EQ(rows[33].icon, "images/game/enemies/4_small.png") << rows[33].text;  // serial 36
    EXPECT_FALSE(menu->getMenu()->isEnabled()) << "nothing under the list can be pressed";

    // The back key closes the list, not the game.
    pressBack();
    stepFrames(1);
    EXPECT_EQ(findByTag(ServiceListPopup::kTag), nullptr);
    EXPECT_TRUE(menu->getMenu()->isEnabled());
    EXPECT_TRUE(navigator.visits.empty());

    CloudSaveManager::getInstance()->setStringForKey("language", "de");
    list = open(showMenu(), 5);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(boxTexts(list), (std::vector<std::string>{"Erfolge", "2 von 63 freigeschaltet"}));
    EXPECT_EQ(list->getRows()[0].note, "2.1.2027");
}

// The pad's up and down come as the arrow keys, its A as Enter and its B as the back key.
TEST_F(ServiceListsTest, ArrowsScrollTheListAndEnterOrItsButtonCloseIt) {
    ServiceListPopup* list = open(showMenu(), 5);
    ASSERT_NE(list, nullptr);
    reef::TableView* table = list->getTable();
    const std::size_t shown = std::size_t(table->getViewSize().height / ServiceListPopup::kRowHeight);
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(shown), nullptr);
    pressKey(reef::KeyCode::KEY_UP_ARROW);  // already at the top
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    pressKey(reef::KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_NE(table->cellAtIndex(shown), nullptr);
    for (int i = 0; i < 100; ++i) pressKey(reef::KeyCode::KEY_DOWN_ARROW);
    EXPECT_NE(table->cellAtIndex(list->getRows().size() - 1), nullptr) << "the last row comes into view";

    pressKey(reef::KeyCode::KEY_ENTER);
    stepFrames(1);
    EXPECT_EQ(findByTag(ServiceListPopup::kTag), nullptr);

    list = open(showMenu(), 5);
    ASSERT_NE(list, nullptr);
    for (reef::Node* child : list->getChildren())
        if (auto* buttons = dynamic_cast<reef::Menu*>(child)) tap(buttons->getChildren().front());
    stepFrames(1);
    EXPECT_EQ(findByTag(ServiceListPopup::kTag), nullptr);
}

TEST_F(ServiceListsTest, ABoardShowsTheBestScoresWithTheirDaysTheBestMarked) {
    const std::string experience = GameServiceIds::identifier(GameServiceIds::kExperienceLeaderboardSerial);
    QuorvexLeaderboardHelper::submitScore(120, experience);
    fixToday(2027, 1, 5);
    QuorvexLeaderboardHelper::submitScore(300, experience);
    QuorvexLeaderboardHelper::submitScore(57, experience);
    MainMenuScene* menu = showMenu();
    ServiceListPopup* list = open(menu, 6);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(boxTexts(list), (std::vector<std::string>{"Best games", "Your best: 300 XP"}));
    const std::vector<ServiceListPopup::Row>& rows = list->getRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "1.  300 XP");
    EXPECT_TRUE(rows[0].marked);
    EXPECT_EQ(rows[0].note, "Your best\n1/5/2027");
    EXPECT_EQ(rows[1].text, "2.  120 XP");
    EXPECT_EQ(rows[1].note, "1/2/2027");
    EXPECT_FALSE(rows[1].marked);
    EXPECT_EQ(rows[2].text, "3.  57 XP");
    pressBack();
    stepFrames(1);

    // No daily challenge completed yet: the board says so.
    list = open(menu, 7);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(boxTexts(list), (std::vector<std::string>{"Daily challenges", "", "No scores yet"}));
}

}  // namespace

// The main menu: its row with and without a game in progress, every button's handler and
// event, the popups and the back key, the sound switch, the music and the calendar.
#include "support/ScreenFixture.h"

#include <set>
#include <string>
#include <vector>

#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "platform/AchievementHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "platform/VisibleRect.h"
#include "progress/CalendarScene.h"
#include "progress/PlayerLevelButton.h"
#include "reef/Audio.h"
#include "reef/Clock.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"
#include "screens/MainMenuScene.h"
#include "kit/ButtonWithText.h"
#include "kit/ModalPopup.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

// Works the menu by taps, the back key and direct callbacks, then reads what came out of it: the
// flow's visits in navigator, platform calls and analytics on the bridge, and sound calls in the
// audio record. These records grow until they are cleared, so a test clears them just before the
// action it measures.
class MainMenuTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Both platform methods are registered with their exact JNI signatures: one takes nothing,
        // the other a single string, and neither returns a value.
        bridge.answer(AchievementHelper::mAchievementsClassName, "showAchievements", "()V");
        bridge.answer(QuorvexLeaderboardHelper::mLeaderboardsClassName, "openLeaderboard", "(Ljava/lang/String;)V");
        expectNoLeaks();
    }

    // The menu as the flow shows it: the saved game loaded first.
    MainMenuScene* showMenu(bool gameInProgress = false) {
        // The order matters: the flag is stored first, loadGame reads the store, and the scene is
        // built after that, since the row of buttons depends on whether a game is in progress.
        store().setBoolForKey("game_started", gameInProgress);
        GameWriter::forTests().loadGame();
        reef::Director::getInstance()->replaceScene(MainMenuScene::scene());
        stepFrames(1);
        // Building the menu may itself send calls, so they are dropped here and the tests see just
        // what follows. Visits and sound calls are not cleared.
        bridge.calls.clear();
        return findByTag<MainMenuScene>(MainMenuScene::kLayerTag);
    }

    reef::Node* button(int tag) const { return findByTag(tag); }
    // Analytics travel over the same bridge as logEvent calls. They are left out here because the
    // tests compare them separately by label.
    static std::vector<std::string> methodsCalled(const BridgeRecorder& recorder) {
        std::vector<std::string> methods;
        for (const BridgeRecorder::Call& call : recorder.calls)
            if (call.method != "logEvent") methods.push_back(call.method);
        return methods;
    }
};

TEST_F(MainMenuTest, TheRowStartsFurtherLeftWithAGameToContinue) {
    // Tags are listed from left to right, and firstX is the first button's offset from the centre
    // of the screen. The additional continue button goes in front, so the row begins at -170
    // instead of -85.
    struct Case {
        bool gameInProgress;
        std::vector<int> tags;
        float firstX;
    } cases[] = {{false, {MainMenuScene::kPlayTag, MainMenuScene::kStatisticsTag}, -85},
                 {true, {MainMenuScene::kContinueTag, MainMenuScene::kPlayTag, MainMenuScene::kStatisticsTag}, -170}};
    const reef::Vec2 centre = VisibleRect::center();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameInProgress ? "a game in progress" : "no game in progress");
        showMenu(c.gameInProgress);
        // Without a game to continue the button is missing altogether, not hidden or disabled.
        EXPECT_EQ(button(MainMenuScene::kContinueTag) != nullptr, c.gameInProgress);
        float x = centre.x + c.firstX;
        for (int tag : c.tags) {
            reef::Node* item = button(tag);
            ASSERT_NE(item, nullptr) << tag;
            EXPECT_EQ(item->getPosition(), reef::Vec2(x, centre.y - 100)) << tag;
            // Each button starts from the one before it, plus that button's width and a gap of 20,
            // so the widths come from the real pictures and not from the test.
            x += item->getContentSize().width + 20;
        }
        EXPECT_EQ(button(MainMenuScene::kPlayerLevelTag)->getPosition(), centre + reef::Vec2(0, 40));
    }
}

TEST_F(MainMenuTest, TheMenuHoldsItsButtonsInOrderAtTheCornersAndTheLayerUnderItsTag) {
    MainMenuScene* menu = showMenu(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 0);
    reef::Menu* items = menu->getMenu();
    EXPECT_EQ(items->getLocalZOrder(), 20);
    const std::vector<reef::Node*>& children = items->getChildren();
    // Stops the test before the indexes below could run past the end. Other tests in this class
    // reach the calendar, sound, achievements and leaderboard buttons by indexes 3 to 7. Continue
    // comes after them, at 8, so those numbers hold with or without a saved game. Inserting an
    // item earlier would shift them all.
    ASSERT_EQ(children.size(), 10u);
    EXPECT_EQ(children[0]->getTag(), MainMenuScene::kPlayerLevelTag);
    EXPECT_EQ(children[1]->getTag(), MainMenuScene::kPlayTag);
    EXPECT_EQ(children[2]->getTag(), MainMenuScene::kStatisticsTag);
    EXPECT_EQ(children[8]->getTag(), MainMenuScene::kContinueTag);

    // calendar, sound, achievements, leaderboard, daily leaderboard, options
    const reef::Vec2 left = VisibleRect::leftBottom();
    const reef::Vec2 right = VisibleRect::rightBottom();
    // Heights of the lowest button in each corner, achievements on the left and sound on the
    // right. The buttons above are spaced by these heights.
    const float a = children[5]->getContentSize().height;
    const float s = children[4]->getContentSize().height;
    // Each corner is a column growing upwards from a margin of 10, with gaps of 10. If the sound
    // button were 60 high, the right column would stand at 10, 20 + 60 = 80 and 30 + 120 = 150.
    // The anchors put an item's position at its own lower right or lower left corner, so the
    // margin is measured from the edge of the screen.
    const struct {
        reef::Node* item;
        reef::Vec2 anchor, position;
    } corners[] = {{children[3], {1, 0}, right + reef::Vec2(-10, 20 + s)},
                   {children[4], {1, 0}, right + reef::Vec2(-10, 10)},
                   {children[5], {0, 0}, left + reef::Vec2(10, 10)},
                   {children[6], {0, 0}, left + reef::Vec2(10, 20 + a)},
                   {children[7], {0, 0}, left + reef::Vec2(10, 30 + 2 * a)},
                   {children[9], {1, 0}, right + reef::Vec2(-10, 30 + 2 * s)}};
    for (const auto& corner : corners) {
        EXPECT_EQ(corner.item->getAnchorPoint(), corner.anchor);
        EXPECT_EQ(corner.item->getPosition(), corner.position);
        expectInside(corner.item, runningScene());
    }
}

TEST_F(MainMenuTest, TheCalendarWarnsWhileTodaysChallengeIsOpen) {
    // The date comes from the engine's clock, in local time, and marks the day whose state is
    // switched below.
    const reef::LocalDate today = reef::Clock::getInstance().today();
    for (bool finished : {false, true}) {
        // The day's state is written before the menu is built, and a new menu is made for each
        // pass. The second pass must find no warning although the first one had it.
        CalendarManager::getInstance()->setDayFinished(today.year, today.month, today.day, finished);
        MainMenuScene* menu = showMenu();
        reef::Node* calendar = menu->getMenu()->getChildren()[3];
        reef::Node* warning = calendar->getChildByTag(MainMenuScene::kCalendarWarningTag);
        EXPECT_EQ(warning == nullptr, finished);
        if (warning) {
            EXPECT_EQ(warning->getPosition(), reef::Vec2(10, 10));
        }
    }
}

TEST_F(MainMenuTest, EachButtonSendsItsEventsAndGoesWhereItSays) {
    // Both buttons are tapped with a game in progress. Play then sends two labels, in this order,
    // while continue sends one. The whole list is compared, so an additional event or a changed
    // order fails.
    struct Case {
        const char* name;
        int tag;
        std::vector<std::string> labels;
        std::string destination;
    } cases[] = {
        {"play", MainMenuScene::kPlayTag, {"menu_play_game", "menu_continue_game"}, "playNewGame"},
        {"continue", MainMenuScene::kContinueTag, {"menu_continue_game"}, "playGame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setIntegerForKey("games_played", 4);
        showMenu(true);
        // Cleared after the menu is up, so the one visit left is the tap's own.
        navigator.visits.clear();
        tap(button(c.tag));
        EXPECT_EQ(analyticsLabels(), c.labels);
        EXPECT_EQ(navigator.visits, std::vector<std::string>{c.destination});
    }
    // The menu only asks: starting the new game is the flow's.
    EXPECT_EQ(store().getIntegerForKey("games_played", 0), 4);
    // showMenu stored this flag as true, and the default is false, so the saved game has to be
    // still there after the tap.
    EXPECT_TRUE(store().getBoolForKey("game_started", false));
}

TEST_F(MainMenuTest, TheCornerButtonsOpenThePlatformsScreensAndTheCalendar) {
    struct Case {
        const char* name;
        std::size_t index;  // in the menu
        std::vector<std::string> labels;
        std::vector<std::string> platformCalls;
        std::string identifier;
        std::vector<std::string> visits;
    } cases[] = {
        {"achievements", 5, {}, {"showAchievements"}, "", {}},
        {"leaderboard", 6, {"leaderboards"}, {"openLeaderboard"}, GameServiceIds::identifier(1), {}},
        {"daily leaderboard", 7, {"leaderboards_daily"}, {"openLeaderboard"}, GameServiceIds::identifier(7), {}},
        {"calendar", 3, {"calendar"}, {}, "", {"showCalendar"}},
    };
    // A new menu is built for each case, which also empties the bridge, so the labels and platform
    // calls belong to one tap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainMenuScene* menu = showMenu();
        navigator.visits.clear();
        tap(menu->getMenu()->getChildren()[c.index]);
        EXPECT_EQ(analyticsLabels(), c.labels);
        EXPECT_EQ(methodsCalled(bridge), c.platformCalls);
        // The leaderboard call has to be the last one on the bridge, so its analytics event goes
        // out before the platform's screen opens. Its first argument tells the two leaderboards
        // apart, as both use the same method.
        if (!c.identifier.empty()) {
            EXPECT_EQ(std::get<std::string>(bridge.calls.back().args.at(0)), c.identifier);
        }
        EXPECT_EQ(navigator.visits, c.visits);
    }
}

TEST_F(MainMenuTest, PopupsOpenInTheMiddleGrowingAndDisableTheMenuUntilClosed) {
    struct Case {
        const char* name;
        int buttonTag, popupTag;
        const char* openLabel;
        const char* closeLabel;
    } cases[] = {{"upgrades", MainMenuScene::kPlayerLevelTag, MainMenuScene::kUpgradePopupTag, "menu_open_player",
                  "menu_close_player"},
                 {"statistics", MainMenuScene::kStatisticsTag, MainMenuScene::kStatisticsPopupTag, "menu_statistics",
                  "menu_close_stats"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainMenuScene* menu = showMenu();
        // The popup exists as soon as the tap returns, at scale 0, and the menu is already
        // disabled. Nothing behind it can be pressed while it grows.
        tap(button(c.buttonTag));
        auto* popup = dynamic_cast<ModalPopup*>(menu->getChildByTag(c.popupTag));
        ASSERT_NE(popup, nullptr);
        // Far above the menu's own order of 20, so the popup is drawn over the buttons.
        EXPECT_EQ(popup->getLocalZOrder(), 1000);
        EXPECT_EQ(popup->getPosition(), VisibleRect::center());
        EXPECT_FLOAT_EQ(popup->getScale(), 0.0f);
        EXPECT_FALSE(menu->getMenu()->isEnabled());
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);

        // The callbacks are called without a sender, so they have to find the open popup by
        // themselves. No frame is stepped afterwards: the popup must be gone and the menu enabled
        // again by the time they return.
        if (c.popupTag == MainMenuScene::kUpgradePopupTag)
            menu->closePlayerCallback(nullptr);
        else
            menu->closeStatisticsCallback(nullptr);
        EXPECT_EQ(menu->getChildByTag(c.popupTag), nullptr);
        EXPECT_TRUE(menu->getMenu()->isEnabled());
        // Between the two the box may report its own parts.
        const std::vector<std::string> labels = analyticsLabels();
        // front and back need at least one label, so an empty list ends the test here.
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front(), c.openLabel);
        EXPECT_EQ(labels.back(), c.closeLabel);
    }
}

TEST_F(MainMenuTest, TheBackKeyClosesTheOpenPopupOrQuitsFromTheBareMenu) {
    struct Case {
        const char* name;
        int openTag;  // the button that opens the popup; 0 for none
        std::vector<std::string> backLabels;
        std::vector<std::string> visits;
    } cases[] = {
        {"bare menu", 0, {"menu_scene", "main_menu_quit"}, {"quit"}},
        {"upgrades open", MainMenuScene::kPlayerLevelTag, {"menu_scene", "player_upgrade"}, {}},
        {"statistics open", MainMenuScene::kStatisticsTag, {"menu_scene", "statistics"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainMenuScene* menu = showMenu();
        if (c.openTag) tap(button(c.openTag));
        // Cleared again after the popup was opened, because the tap sends its own events. What
        // remains comes from the back key.
        bridge.calls.clear();
        navigator.visits.clear();
        pressBack();
        std::vector<std::string> labels = analyticsLabels();
        // The first label is the same in all three cases, and the second tells what the key did.
        // Quitting is asked of the flow only when no popup was there to close.
        EXPECT_EQ(labels, c.backLabels);
        EXPECT_EQ(navigator.visits, c.visits);
        EXPECT_EQ(ModalPopup::topmost(menu), nullptr);
        EXPECT_TRUE(menu->getMenu()->isEnabled());
    }
}

// The warning of unspent points goes with the box's own close button, not with the back key.
TEST_F(MainMenuTest, OnlyTheUpgradeBoxsCloseButtonTakesTheWarningAway) {
    for (bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        MainMenuScene* menu = showMenu();
        auto* player = dynamic_cast<PlayerLevelButton*>(button(MainMenuScene::kPlayerLevelTag));
        // Each pass builds a new menu and must start with the warning in place, otherwise its
        // absence at the end would prove nothing.
        ASSERT_NE(player->getChildByTag(PlayerLevelButton::kWarningTag), nullptr) << "a new player has a point to spend";
        tap(player);
        if (byBackKey)
            pressBack();
        else
            menu->closePlayerCallback(nullptr);
        // Both ways close the box, but the warning may be missing only after the close button.
        // Comparing the two conditions checks both passes with one line.
        EXPECT_EQ(player->getChildByTag(PlayerLevelButton::kWarningTag) == nullptr, !byBackKey);
    }
}

TEST_F(MainMenuTest, TheSoundSwitchTwiceComesBackAndReportsEachNewState) {
    showMenu();
    // The id of the running music is kept, and the record is cleared after the menu has started
    // it, so just the calls of the two taps are counted.
    const int music = GameManager::m_backgroundAudioID;
    audio().clear();
    MainMenuScene* menu = findByTag<MainMenuScene>(MainMenuScene::kLayerTag);
    auto* sound = dynamic_cast<reef::MenuItemImage*>(menu->getMenu()->getChildren()[4]);
    ASSERT_NE(sound, nullptr);
    // The switch shows the state the player is in, whichever picture (plain or focused) is up.
    auto shows = [sound](const char* name) {
        const std::string path = std::string("images/game/buttons/") + name;
        reef::TextureCache& textures = reef::TextureCache::getInstance();
        // The cache hands out one texture for a path, so comparing pointers tells which picture is
        // up. Both the plain and the focused picture have to change together.
        return sound->getNormalImage()->getTexture() == textures.addImage(path + ".png") &&
               sound->getSelectedImage()->getTexture() == textures.addImage(path + "_hover.png");
    };
    EXPECT_TRUE(shows("sound"));
    tap(sound);
    // The default is the opposite of the expected value, here and after the second tap. A switch
    // that never wrote the setting would therefore fail.
    EXPECT_FALSE(store().getBoolForKey("music_on", true));
    EXPECT_TRUE(shows("sound_off"));
    tap(sound);
    EXPECT_TRUE(store().getBoolForKey("music_on", false));
    EXPECT_TRUE(shows("sound"));

    const std::vector<AnalyticsEvent> events = analyticsEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].label, "sound_to");
    // The value is the state after the tap: 0 for off, then 1 for on.
    EXPECT_EQ(events[0].value, 0);
    EXPECT_EQ(events[1].value, 1);
    const auto& calls = audio().calls();
    // Two volume calls and nothing else: the switch does not stop or restart the music, it turns
    // the same sound down to 0 and back to 1.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "volume");
    EXPECT_EQ(calls[0].id, music);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(calls[1].volume, 1.0f);
}

// A player who muted the game is never greeted by music, and a second menu does not start it again.
TEST_F(MainMenuTest, TheMusicStartsOnceAtTheStoredVolume) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "muted");
        // The music outlives a menu, so it is stopped before each pass to make the first menu
        // start it again. The record is cleared after that, which keeps the stop itself out of the
        // count.
        reef::Audio::stopAll();
        audio().clear();
        store().setBoolForKey("music_on", musicOn);
        // The first menu plays the music, and the second finds it running and just sets its
        // volume, which gives exactly two calls.
        showMenu();
        showMenu();
        const auto& calls = audio().calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].what, "play");
        EXPECT_EQ(calls[0].file, MainMenuScene::kMusic);
        EXPECT_TRUE(calls[0].loop);
        // A muted player's music is started as well, but at volume 0, so that the switch needs no
        // more than a volume change later.
        EXPECT_FLOAT_EQ(calls[0].volume, musicOn ? 1.0f : 0.0f);
        EXPECT_EQ(GameManager::m_backgroundAudioID, calls[0].id);
        EXPECT_EQ(calls[1].what, "volume");
        EXPECT_FLOAT_EQ(calls[1].volume, musicOn ? 1.0f : 0.0f);
        // The switch of a muted menu is crossed out from the start.
        auto* sound = dynamic_cast<reef::MenuItemImage*>(
            findByTag<MainMenuScene>(MainMenuScene::kLayerTag)->getMenu()->getChildren()[4]);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->getNormalImage()->getTexture(),
                  reef::TextureCache::getInstance().addImage(musicOn ? "images/game/buttons/sound.png"
                                                                     : "images/game/buttons/sound_off.png"));
    }
}

TEST_F(MainMenuTest, TheCalendarsPlayStartsTheChosenDaysChallenge) {
    showMenu(true);
    // The callback takes the chosen day from these three stored numbers. Month and day are padded
    // to two digits in the label, so 2024, 3 and 5 become 2024-03-05.
    store().setIntegerForKey("calendar_challange_currentYear", 2024);
    store().setIntegerForKey("calendar_challange_currentMonth", 3);
    store().setIntegerForKey("calendar_challange_currentDay", 5);
    navigator.visits.clear();
    // The callback is static and gets no sender, so the store is its source for the day. A game in
    // progress does not keep the challenge from being requested.
    MainMenuScene::startChallengeCallback(nullptr);
    const std::vector<AnalyticsEvent> events = analyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, "calendar");
    EXPECT_EQ(events[0].action, "start_challenge");
    EXPECT_EQ(events[0].label, "2024-03-05");
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"playNewDailyChallenge"});
}

// The sea behind the menu reaches both sides of any window, built wide or widened while shown,
// and keeps its surface and its sand on screen.
TEST_F(MainMenuTest, TheBackgroundCoversTheWidthOfEveryWindow) {
    auto covers = [this] {
        const reef::Node* sea = findByTag(MainMenuScene::kBackgroundTag);
        // Covering the width by enlarging the whole picture would push its top and bottom off the
        // screen. The height may therefore pass the visible area by no more than half a unit,
        // which leaves room for rounding.
        if (sea && screenBox(sea).size.height > VisibleRect::getVisibleRect().size.height + 0.5f)
            return ::testing::AssertionFailure() << "the sea is cut at the top and the bottom";
        return coversScreen(sea);
    };
    for (const reef::Size& window : {reef::Size(1366, 768), reef::Size(2560, 1080), reef::Size(3840, 1080)}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        setFrameSize(window);
        showMenu();
        EXPECT_TRUE(covers()) << "built for the window";
        // The same menu stays up while the window returns to 1366x768 and widens again, so this
        // part checks how a shown background follows a resize, not how a new one is built.
        setFrameSize(reef::Size(1366, 768));
        setFrameSize(window);
        EXPECT_TRUE(covers()) << "widened while shown";
    }
}

TEST_F(MainMenuTest, NoTextLeavesItsButtonInAnyLanguage) {
    // A set drops repeated words, so its size matches the number of languages only when no two
    // share the same text. A language that fell back to another's word would make it smaller.
    std::set<std::string> playTexts;
    runInEveryLanguage([this, &playTexts](const std::string&) {
        // The menu is built again for each language, with a game in progress so that the continue
        // button is there to be measured too.
        MainMenuScene* menu = showMenu(true);
        playTexts.insert(dynamic_cast<ButtonWithText*>(button(MainMenuScene::kPlayTag))->getLabel()->getString());
        for (int tag : {MainMenuScene::kContinueTag, MainMenuScene::kPlayTag, MainMenuScene::kStatisticsTag}) {
            auto* item = dynamic_cast<ButtonWithText*>(button(tag));
            ASSERT_NE(item, nullptr);
            // An empty label would fit inside its button without trouble, so missing text has to
            // be caught separately.
            EXPECT_FALSE(item->getLabel()->getString().empty()) << tag;
            expectInside(item->getLabel(), item);
            expectInside(item, runningScene());
        }
        // The first item is the player level button, which holds several children. Just its labels
        // are checked, each against the button itself.
        for (reef::Node* child : menu->getMenu()->getChildren()[0]->getChildren())
            if (auto* label = dynamic_cast<reef::Label*>(child)) expectInside(label, child->getParent());
    });
    EXPECT_EQ(playTexts.size(), languages().size()) << "each language has its own word for play";
}

}  // namespace

// The three screens before the menu and the cloud-save question, each on its own with a
// recording navigator: what they wait for, what they ask, what they store and where they go.
#include "data/CloudSaveManager.h"
#include "platform/SignInHelper.h"
#include "progress/PlayerUpgradeBox.h"
#include "progress/StatisticsBox.h"
#include "reef/Director.h"
#include "reef/FileUtils.h"
#include "reef/FocusFrame.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Sprite.h"
#include "reef/TableView.h"
#include "reef/Texture.h"
#include "reef/UserDefault.h"
#include "screens/CheckBox.h"
#include "screens/LoadingScreen.h"
#include "screens/SavedGamesPopup.h"
#include "screens/SplashScreen.h"
#include "screens/TranslateScene.h"
#include "kit/ButtonWithText.h"
#include "support/ScreenFixture.h"

#include <cmath>
#include <set>

namespace {

using reef::BridgeValue;

// Both names are taken from the classes under test, so answers are registered under the very path
// those classes call.
const std::string kSavedGames = CloudSaveManager::mSavedGamesClassName;
const std::string kSignIn = SignInHelper::mSignInClassName;

reef::UserDefault& preferences() { return reef::UserDefault::getInstance(); }

// Gives the tests canned platform answers and saved stores. A test sets these up before it runs
// the scene, since a scene may start asking as soon as it runs.
class StartupScreensTest : public ScreenFixture {
protected:
    // stateKnown and signedIn are lists because the screens ask those two questions repeatedly:
    // each call takes the next value and the last one repeats. So {false, false, true} says "not
    // yet" twice and then stays true, while {false} never becomes true.
    void answerSignIn(std::vector<BridgeValue> stateKnown, bool used, std::vector<BridgeValue> signedIn = {true}) {
        bridge.answerInTurn(kSignIn, "useSignInValid", "()Z", std::move(stateKnown));
        bridge.answer(kSignIn, "useSignIn", "()Z", used);
        bridge.answerInTurn(kSignIn, "isSignedIn", "()Z", std::move(signedIn));
        bridge.answer(kSignIn, "signIn", "()V");
    }
    // Every loadSnapshot gets the same snapshot; only the verdict of isDataValid changes from call
    // to call. writeData returns nothing, but its recorded argument lets a test read what was
    // saved.
    void answerSavedGames(const std::string& snapshot, std::vector<BridgeValue> valid = {true}) {
        bridge.answer(kSavedGames, "loadSnapshot", "()Ljava/lang/String;", snapshot);
        bridge.answer(kSavedGames, "writeData", "(Ljava/lang/String;)V");
        bridge.answerInTurn(kSavedGames, "isDataValid", "()Z", std::move(valid));
        bridge.answer(kSavedGames, "showSavedGamesUI", "()V");
    }
    // The preferences as the next start of the game finds them on disk.
    static void reloadPreferences() { preferences().setDataFolder(preferences().getDataFolder()); }
    // A saved store on this computer holding that experience and language; the store in
    // memory is forgotten, as at a new start.
    static void saveLocalCopy(int totalXp, const std::string& language) {
        // The tests that turn cloud saves on call this helper before they set cloudsaves_enabled,
        // so the store is saved here while that preference is still unset.
        CloudSaveManager* store = CloudSaveManager::getInstance();
        store->setIntegerForKey("total_xp", totalXp);
        store->setStringForKey("language", language);
        store->saveToCloud();
        // Must come after the save: from here on the values exist only in the saved copy, so a
        // test that reads them back proves they were loaded.
        CloudSaveManager::resetForTests();
    }
};

// --- splash and the cloud-save question ---------------------------------------------------

TEST_F(StartupScreensTest, SplashWaitsForTheSignInStateThenFadesTheLogoInAndMovesOn) {
    // The steps add up to checks at 1.5, 2.05, 2.7 and 3.1 s. The third answer, the only true one,
    // is taken between the first two checks; the logo is fully visible by the third and the splash
    // has moved on by the fourth.
    answerSignIn({false, false, true}, false);
    runScene(SplashScreen::scene());
    stepSeconds(1.5f);
    EXPECT_EQ(findByTag(SplashScreen::kLogoTag), nullptr);  // the second answer was "not yet"
    stepSeconds(0.55f);
    auto* logo = findByTag<reef::Sprite>(SplashScreen::kLogoTag);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getOpacity(), 0);
    // Exactly one call for each listed answer.
    EXPECT_EQ(bridge.count("useSignInValid"), 3u);
    stepSeconds(0.65f);
    EXPECT_EQ(logo->getOpacity(), 255);
    EXPECT_TRUE(navigator.visits.empty());
    stepSeconds(0.4f);
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showLoading"});
}

TEST_F(StartupScreensTest, TheQuestionIsAskedOnlyWhenSignInIsUsedAndTheDeviceStillAsks) {
    struct Case {
        bool signInUsed;
        int askAgain;
        bool asked;
    };
    // The first case meets both conditions and each of the others takes one away, so a popup that
    // looked at only one of them would fail.
    for (const Case& c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.signInUsed) + " " + std::to_string(c.askAgain));
        // The fixture lives through the whole loop, so the visits of the case before would
        // otherwise count here.
        navigator.visits.clear();
        answerSignIn({true}, c.signInUsed);
        preferences().setIntegerForKey("cloudsaves_askAgain", c.askAgain);
        runScene(SplashScreen::scene());
        stepSeconds(2.0f);
        EXPECT_EQ(findByTag(SplashScreen::kPopupTag) != nullptr, c.asked);
        // An asked question holds the splash back until it is answered, so visits stay empty
        // exactly when the popup is there; without it two seconds are enough to move on.
        EXPECT_EQ(navigator.visits.empty(), c.asked);
    }
}

// The yes or no goes to cloudsaves_enabled and the box to cloudsaves_askAgain, each independent of
// the other: "no" with one tick gives 0 and 0, "no" with two ticks gives 0 and 1.
TEST_F(StartupScreensTest, TheAnswerAndTheBoxAreWrittenToDiskAndTheSplashMovesOnASecondLater) {
    struct Case {
        int answerTag;
        int ticks;
        int enabled;
        int askAgain;
    };
    const Case cases[] = {
        {SavedGamesPopup::kYesTag, 0, 1, 1},
        {SavedGamesPopup::kYesTag, 1, 1, 0},
        {SavedGamesPopup::kNoTag, 1, 0, 0},
        {SavedGamesPopup::kNoTag, 2, 0, 1},  // ticked twice: asked again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answerTag) + " ticks " + std::to_string(c.ticks));
        navigator.visits.clear();
        preferences().clearForTests();
        // The emptied preferences are flushed too, because the checks below read from disk and
        // must not find the answer of the case before.
        preferences().flush();
        answerSignIn({true}, true);
        runScene(SplashScreen::scene());
        stepSeconds(0.5f);
        auto* popup = findByTag<SavedGamesPopup>(SplashScreen::kPopupTag);
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < c.ticks; ++i) tap(findByTag(SavedGamesPopup::kCheckboxTag));
        tap(findByTag(c.answerTag));
        // Checked before any further time is stepped here: the popup goes away with the answer,
        // while the splash itself stays for about another second.
        EXPECT_EQ(popup->getScale(), 0.0f);
        reloadPreferences();
        // The fallback -1 is neither answer, so a key that was never written cannot pass for a
        // "no".
        EXPECT_EQ(preferences().getIntegerForKey("cloudsaves_enabled", -1), c.enabled);
        EXPECT_EQ(preferences().getIntegerForKey("cloudsaves_askAgain", 1), c.askAgain);
        EXPECT_EQ(preferences().getStringForKey("data", "none"), "none");  // no progress saved
        // 0.9 s is still too early and 1.1 s is late enough, which brackets the one-second pause.
        stepSeconds(0.9f);
        EXPECT_TRUE(navigator.visits.empty());
        stepSeconds(0.2f);
        EXPECT_EQ(navigator.visits, std::vector<std::string>{"showLoading"});
    }
}

TEST_F(StartupScreensTest, AnAnswerWhileThePopupGrowsKeepsItGoneAndCountsOnce) {
    answerSignIn({true}, true);
    runScene(SplashScreen::scene());
    stepFrames(12);  // 0.2 s of the 0.4-s grow
    auto* popup = findByTag<SavedGamesPopup>(SplashScreen::kPopupTag);
    // The callbacks are called directly, so both answers arrive within one frame and neither
    // depends on hitting a button that is only half grown.
    popup->yesCallback(popup);
    popup->noCallback(popup);
    // That makes 0.7 s in all, past the end of the 0.4-s grow. A grow action left running would
    // have brought the scale back from 0 by now.
    stepSeconds(0.5f);
    EXPECT_EQ(popup->getScale(), 0.0f);
    EXPECT_EQ(preferences().getIntegerForKey("cloudsaves_enabled", -1), 0);  // the last answer stands
    stepSeconds(1.0f);
    // Two answers were given, yet the screen changes only once.
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showLoading"});
}

TEST_F(StartupScreensTest, TheBackKeyOnTheSplashQuitsEvenWhileItWaits) {
    // The single false repeats for ever, so the splash never gets past its wait and the back key
    // is the only thing that can produce a visit.
    answerSignIn({false}, false);
    runScene(SplashScreen::scene());
    stepSeconds(3.0f);
    // A tap on the middle of the 1366 x 768 screen must neither skip the wait nor leave a visit
    // beside "quit".
    tapAt(reef::Vec2(683, 384));
    pressBack();
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"quit"});
}

// --- loading --------------------------------------------------------------------------------

TEST_F(StartupScreensTest, WithCloudSavesOffLoadingReadsThisComputersCopyWithoutSigningIn) {
    // The language is saved, but translate_askAgain is not set, so the next screen is still the
    // language question.
    saveLocalCopy(42, "de");
    answerSignIn({true}, true);
    runScene(LoadingScreen::scene());
    // Read before any step: the local copy is loaded as the scene starts. The store in memory was
    // forgotten above, so 42 can only come from the saved copy.
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("total_xp", 0), 42);
    stepSeconds(0.45f);
    EXPECT_TRUE(navigator.visits.empty());
    stepSeconds(0.1f);
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showTranslate"});
    // The counts are unsigned, so a sum of 0 means that none of the three was called.
    EXPECT_EQ(bridge.count("isSignedIn") + bridge.count("signIn") + bridge.count("loadSnapshot"), 0u);
}

// In a browser the pictures and sounds past the loading screen may still be arriving: it
// waits for them as long as it takes, saying how far along they are.
TEST_F(StartupScreensTest, LoadingWaitsForFilesStillArrivingAndShowsHowFarAlong) {
    saveLocalCopy(42, "en");
    reef::FileUtils& files = reef::FileUtils::getInstance();
    // The share belongs to a singleton that the fixture does not reset. The destructor puts it
    // back to 1 even when an ASSERT leaves the test early; without that, later loading screens
    // would wait for ever.
    struct AllArriveAfterwards {
        ~AllArriveAfterwards() { reef::FileUtils::getInstance().setArrivedShare(1.0f); }
    } forTheNextTests;
    // Set before the scene runs, so that it finds files missing from its first frame.
    files.setArrivedShare(0.0f);
    runScene(LoadingScreen::scene());
    files.setArrivedShare(0.374f);
    // Ten times the half second that loading takes when all files are there, so only the missing
    // files can be holding it.
    stepSeconds(5.0f);
    EXPECT_TRUE(navigator.visits.empty());
    auto* progress = static_cast<reef::Label*>(findByTag(LoadingScreen::kProgressTag));
    ASSERT_NE(progress, nullptr);
    // 0.374 is 37.4 percent, shown as a whole number.
    EXPECT_EQ(progress->getString(), "Loading\u2026 37 %");
    expectInside(progress, runningScene());
    files.setArrivedShare(1.0f);
    // The usual half second is long over, so the screen leaves soon after the last file is in.
    stepSeconds(0.2f);
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showTranslate"});
}

// The popups' pictures are decoded while the loading screen waits, so that the first opening of
// a popup decodes none (the statistics box's picture alone took most of its first opening).
TEST_F(StartupScreensTest, LoadingDecodesThePicturesThePopupsNeed) {
    saveLocalCopy(42, "en");
    runScene(LoadingScreen::scene());
    stepSeconds(0.45f);  // before it moves on
    reef::TextureCache& cache = reef::TextureCache::getInstance();
    std::set<std::string> asked;
    // The observer only gathers names for the failure message; the verdict comes from the size of
    // the cache.
    cache.setRequestObserver([&asked](const std::string& name, bool) { asked.insert(name); });
    // Taken after the loading screen has had its time and before any popup exists, so every later
    // growth is a picture that a popup had to decode itself.
    const std::size_t cached = cache.size();
    // Steps one frame after adding the popup, so that pictures requested only when it is first
    // shown or drawn are counted as well.
    auto open = [this](ModalPopup* popup) {
        runningScene()->addChild(popup);
        stepFrames(1);
        return popup;
    };
    auto* statistics = static_cast<StatisticsBox*>(open(StatisticsBox::create([](reef::Ref*) {})));
    for (int tab = 0; tab < 5; ++tab) {  // the four tables and the new-game question
        tap(statistics->getTabMenu()->getChildren().at(std::size_t(tab)));
        stepFrames(1);
    }
    open(PlayerUpgradeBox::create([](reef::Ref*) {}));
    // The observer holds a reference to the local set, so it must be removed before the test
    // returns.
    cache.setRequestObserver(nullptr);
    EXPECT_EQ(cache.size(), cached) << "pictures asked for: " << ::testing::PrintToString(asked);
}

TEST_F(StartupScreensTest, WithCloudSavesOnLoadingSignsInAndFetchesUntilTheCloudDataIsValid) {
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setIntegerForKey("total_xp", 77);
    // The snapshot is taken while the store holds 77; the helper below then overwrites that same
    // store with 5, saves it and forgets it. The two copies therefore differ, and the 77 at the
    // end can only have come from the cloud.
    const std::string cloudSnapshot = store->serializeToString();
    saveLocalCopy(5, "en");
    preferences().setIntegerForKey("cloudsaves_enabled", 1);
    answerSignIn({true}, true, {false, false, false, true});
    answerSavedGames(cloudSnapshot, {false, false, false, true});
    runScene(LoadingScreen::scene());
    stepSeconds(1.25f);  // asked to sign in at once and half a second later, signed in at 1 s
    EXPECT_EQ(bridge.count("signIn"), 2u);
    EXPECT_EQ(bridge.count("showSavedGamesUI"), 1u);
    stepSeconds(2.0f);  // loaded at 1.5 s, then found not valid and fetched again three times
    // At 3.25 s the data has not yet been found valid; by 3.75 s the fourth answer, the first true
    // one, has let the screen go on.
    EXPECT_TRUE(navigator.visits.empty());
    stepSeconds(0.5f);
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showTranslate"});
    // One first load plus one more for each of the three "not valid" answers.
    EXPECT_EQ(bridge.count("loadSnapshot"), 4u);
    EXPECT_EQ(bridge.count("signIn"), 2u);
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("total_xp", 0), 77);
}

TEST_F(StartupScreensTest, SwitchingToAnEmptyCloudCarriesThisComputersProgressOver) {
    // The order matters: the progress is saved first, as by a player without cloud saves, and only
    // then is the preference switched on.
    saveLocalCopy(42, "de");
    preferences().setIntegerForKey("cloudsaves_enabled", 1);  // "yes", after playing without
    answerSignIn({true}, true);
    answerSavedGames("");
    runScene(LoadingScreen::scene());
    stepSeconds(1.6f);
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showTranslate"});
    EXPECT_EQ(CloudSaveManager::getInstance()->getIntegerForKey("total_xp", 0), 42);
    // Saved with the day flag of the reminders, as soon as it was loaded.
    ASSERT_EQ(bridge.count("writeData"), 1u);
    // Relies on the write being the last call recorded, so a bridge call added after the save
    // would break this line. Its argument is the serialised store, in which the carried-over
    // experience appears as key and value.
    EXPECT_NE(std::get<std::string>(bridge.calls.back().args.at(0)).find("total_xp:42"), std::string::npos);
}

TEST_F(StartupScreensTest, LoadingSkipsTheLanguageQuestionOnlyWhenSwitchedOffAndALanguageIsSaved) {
    struct Case {
        int askAgain;
        std::string language;
        std::string next;
    };
    // "--" stands for no language chosen. The last case shows that switching the question off is
    // not enough by itself: without a language the player is still asked.
    const Case cases[] = {{0, "de", "showMainMenu"}, {1, "de", "showTranslate"}, {0, "--", "showTranslate"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.askAgain) + " " + c.language);
        navigator.visits.clear();
        // Also forgets the store in memory, so each case loads its own language and not the one
        // before.
        saveLocalCopy(0, c.language);
        preferences().setIntegerForKey("translate_askAgain", c.askAgain);
        runScene(LoadingScreen::scene());
        stepSeconds(0.6f);
        EXPECT_EQ(navigator.visits, std::vector<std::string>{c.next});
    }
}

TEST_F(StartupScreensTest, AFirstStartShowsTheLanguageScreenInTheDevicesLanguage) {
    // Loading must replace this value: if "en" survived, the device's "fr" would never be used and
    // the check below would fail.
    CloudSaveManager::getInstance()->setStringForKey("language", "en");  // settled before loading
    bridge.answer("com/quorvexlabs/translate/TranslateHelper", "getLanguageID", "()Ljava/lang/String;",
                  std::string("fr"));
    runScene(LoadingScreen::scene());  // nothing saved yet: the store comes back empty
    stepSeconds(0.6f);
    EXPECT_EQ(CloudSaveManager::getInstance()->getStringForKey("language", "--"), "fr");
    // The navigator only records visits, so the test has to run the next screen itself.
    runScene(TranslateScene::scene());
    stepFrames(1);
    auto* label = findByTag(TranslateScene::kCheckboxTag)->getChildByTag(CheckBox::kLabelTag);
    EXPECT_EQ(static_cast<reef::Label*>(label)->getString(), "Ne plus demander");
}

// --- the language screen --------------------------------------------------------------------

TEST_F(StartupScreensTest, FlagsFillRowsFromTheTopAtTheirColumns) {
    struct Case {
        int columns;
        std::vector<std::vector<int>> rowsFromTheBottom;
    };
    const Case cases[] = {
        {3, {{}, {6, 7, 8}, {3, 4, 5}, {0, 1, 2}}},  // nine languages: one empty row at the bottom
        {4, {{8}, {4, 5, 6, 7}, {0, 1, 2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        // The column count is static and is read when the scene is built, so it is set first and
        // put back to 3 after the loop for the tests that follow.
        TranslateScene::m_columnsCount = c.columns;
        runScene(TranslateScene::scene());
        stepFrames(1);
        auto* table = findByTag<reef::TableView>(TranslateScene::kTableTag);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getViewSize(), reef::Size(220.0f * c.columns, 768 - 300));
        // The list is centred on the screen: three columns are 660 wide and start at 353, four are
        // 880 wide and start at 243; the height of 468 starts at 150.
        EXPECT_EQ(table->getPosition(), reef::Vec2(683 - 110.0f * c.columns, 384 - 234));
        ASSERT_EQ(table->getDataSource()->numberOfCellsInTableView(table), c.rowsFromTheBottom.size());
        for (std::size_t r = 0; r < c.rowsFromTheBottom.size(); ++r) {
            // The rows are asked of the data source directly, so rows outside the visible part are
            // checked as well.
            reef::TableViewCell* row = table->getDataSource()->tableCellAtIndex(table, r);
            reef::Node* menu = nullptr;
            for (reef::Node* child : row->getChildren())
                if (dynamic_cast<reef::Menu*>(child)) menu = child;
            ASSERT_NE(menu, nullptr);
            std::vector<int> tags;
            for (reef::Node* flag : menu->getChildren()) {
                tags.push_back(flag->getTag());
                // The flag's tag has just been added, so size - 1 is its column: the third flag
                // stands at 20 + 440 = 460.
                EXPECT_EQ(flag->getPosition(), reef::Vec2(20 + 220.0f * float(tags.size() - 1), TranslateScene::kFlagMiddle));
            }
            EXPECT_EQ(tags, c.rowsFromTheBottom[r]) << "row " << r;
        }
    }
    TranslateScene::m_columnsCount = 3;
}

TEST_F(StartupScreensTest, EveryFlagShowsWholeOnTheFirstLook) {
    runScene(TranslateScene::scene());
    stepFrames(1);
    auto* table = findByTag<reef::TableView>(TranslateScene::kTableTag);
    // The list's visible window. The table clips to it, so a flag must fit in here and not merely
    // on the screen.
    const reef::Rect view(table->getPosition(), table->getViewSize());
    const reef::Rect screen(0, 0, 1366, 768);
    for (int tag = 0; tag < 9; ++tag) {
        SCOPED_TRACE(tag);
        reef::Node* flag = findByTag(tag);
        ASSERT_NE(flag, nullptr);
        std::vector<reef::Rect> boxes{screenBox(flag)};
        // The frame a keyboard player sees around the flag shows whole too (the table clips).
        auto* menu = dynamic_cast<reef::Menu*>(flag->getParent());
        ASSERT_NE(menu, nullptr);
        // Focus is given by hand because the frame hangs on the focused flag only; it is taken
        // away again at the end of the pass.
        menu->setFocusedItem(dynamic_cast<reef::MenuItem*>(flag));
        reef::Node* frame = flag->getChildByTag(reef::FocusFrame::TAG);
        ASSERT_NE(frame, nullptr);
        for (const reef::Node* bar : frame->getChildren()) boxes.push_back(screenBox(bar));
        for (const reef::Rect& box : boxes) {
            for (const reef::Rect& outer : {view, screen}) {
                EXPECT_GE(box.getMinY(), outer.getMinY());
                EXPECT_LE(box.getMaxY(), outer.getMaxY());
                EXPECT_GE(box.getMinX(), outer.getMinX());
                EXPECT_LE(box.getMaxX(), outer.getMaxX());
            }
        }
        menu->setFocusedItem(nullptr);
    }
}

// Each flag carries its language's own name, whatever language the screen is in, and only the
// language in use is framed.
TEST_F(StartupScreensTest, EveryFlagNamesItsLanguageInThatLanguageAndTheOneInUseIsFramed) {
    // In the order of languages(), whose index is also the flag's tag: 0 is English and 6 is
    // Polish.
    const std::vector<std::string> names = {"English",   "Deutsch", "Français", "Español", "Italiano",
                                            "Português", "Polski",  "Nederlands", "Türkçe"};
    for (const char* inUse : {"pl", "en"}) {
        SCOPED_TRACE(inUse);
        CloudSaveManager::getInstance()->setStringForKey("language", inUse);
        runScene(TranslateScene::scene());
        stepFrames(1);
        const std::vector<std::string> codes = languages();
        ASSERT_EQ(codes.size(), names.size());
        int frames = 0;
        for (std::size_t k = 0; k < codes.size(); ++k) {
            reef::Node* flag = findByTag(int(k));
            ASSERT_NE(flag, nullptr);
            // A flag sits in a menu and the menu in the row, while names and the in-use frame are
            // children of the row itself.
            reef::Node* row = flag->getParent()->getParent();
            auto* name = dynamic_cast<reef::Label*>(row->getChildByTag(TranslateScene::kNameTag + int(k)));
            ASSERT_NE(name, nullptr) << codes[k];
            EXPECT_EQ(name->getString(), names[k]);
            const reef::Rect flagBox = screenBox(flag), nameBox = screenBox(name);
            EXPECT_LE(nameBox.getMaxY(), flagBox.getMinY()) << codes[k] << ": the name stands under its flag";
            EXPECT_GE(nameBox.getMinY(), screenBox(row).getMinY()) << codes[k];
            EXPECT_LE(nameBox.size.width, TranslateScene::kColumnWidth - 20) << codes[k];
            EXPECT_NEAR(nameBox.getMidX(), flagBox.getMidX(), 0.5f);
            if (reef::Node* frame = row->getChildByTag(TranslateScene::kInUseFrameTag)) {
                // The frame belongs to the row, so every flag in that row finds it. Only the flag
                // whose middle lies within one unit of the frame's is the framed one; the others
                // skip these checks.
                if (std::abs(screenBox(frame).getMidX() - flagBox.getMidX()) < 1) {
                    ++frames;
                    EXPECT_EQ(codes[k], inUse);
                    // The ring stays on its flag, off the name and inside the row.
                    EXPECT_LE(nameBox.getMaxY(), screenBox(frame).getMinY());
                    EXPECT_LE(screenBox(frame).getMaxY(), screenBox(row).getMinY() + TranslateScene::kRowHeight);
                }
            }
        }
        // Counted over all rows, so a missing frame fails as well as a second one.
        EXPECT_EQ(frames, 1);
    }
}

// Scrolled down, the top row's flags slide under the list's top edge: a tap on the blank
// screen above the list must not choose the hidden language and leave.
TEST_F(StartupScreensTest, AFlagScrolledOutOfTheListCannotBeChosen) {
    runScene(TranslateScene::scene());
    stepFrames(1);
    auto* table = findByTag<reef::TableView>(TranslateScene::kTableTag);
    const reef::Rect view(table->getPosition(), table->getViewSize());
    scrollWheel(view.getMidX(), view.getMidY(), -3);
    const reef::Rect english = screenBox(findByTag(0));
    // Makes sure the scroll really pushed the flag past the edge; otherwise the tap below would
    // prove nothing.
    ASSERT_GT(english.getMaxY(), view.getMaxY()) << "the first row must stick out above the list";
    // Halfway between the list's top edge and the flag's top, so inside the flag but outside the
    // list. The edge is at 150 + 468 = 618; a flag reaching 660 would be tapped at 639.
    tapAt(reef::Vec2(english.getMidX(), (english.getMaxY() + view.getMaxY()) / 2));
    EXPECT_TRUE(navigator.visits.empty());
}

// The box starts unticked even though 0 is saved, and each tap flips the saved number: 0 becomes
// 1, then 0 again. After the second tap the box shows as ticked, which agrees with 0 meaning "do
// not ask".
TEST_F(StartupScreensTest, TheLanguageBoxStartsUntickedAndFlipsTheSavedChoice) {
    preferences().setIntegerForKey("translate_askAgain", 0);  // as after a lost save
    runScene(TranslateScene::scene());
    auto* box = findByTag<reef::MenuItemImage>(TranslateScene::kCheckboxTag);
    // Textures are shared through the cache, so the same picture file gives the same texture and
    // comparing pointers is enough.
    EXPECT_EQ(box->getNormalImage()->getTexture(), reef::Sprite::create("translate/checkbox_off.png")->getTexture());
    tap(box);
    reloadPreferences();
    EXPECT_EQ(preferences().getIntegerForKey("translate_askAgain", -1), 1);
    tap(box);
    reloadPreferences();
    EXPECT_EQ(preferences().getIntegerForKey("translate_askAgain", -1), 0);
    EXPECT_EQ(box->getNormalImage()->getTexture(), reef::Sprite::create("translate/checkbox_on.png")->getTexture());
    EXPECT_TRUE(navigator.visits.empty());
}

TEST_F(StartupScreensTest, ATappedFlagStoresAndSavesItsLanguageThenOpensTheMenuOnce) {
    runScene(TranslateScene::scene());
    stepFrames(1);
    reef::Node* german = findByTag(1);
    ASSERT_NE(german, nullptr);
    tap(german);
    // The first tap has already made the choice. This one must neither open the menu again nor
    // change the language to French.
    tap(findByTag(2));
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showMainMenu"});
    // The store in memory is dropped and loaded anew, so "de" must have been saved and not merely
    // set.
    CloudSaveManager::resetForTests();
    CloudSaveManager::getInstance()->loadFromCloud();
    EXPECT_EQ(CloudSaveManager::getInstance()->getStringForKey("language", "--"), "de");
}

// With the keys, the first Enter keeps the language in use: the focus starts on its flag (not
// on the first one), where no finger plays; a finger's screen shows no focus frame.
TEST_F(StartupScreensTest, TheKeysStartOnTheFlagOfTheLanguageInUse) {
    reef::GLView* view = reef::Director::getInstance()->getOpenGLView();
    CloudSaveManager::getInstance()->setStringForKey("language", "pl");
    // Set before the scene runs; the scene is then run afresh after the switch to false, since the
    // focus is placed when the screen starts.
    view->setTouchScreen(true);
    runScene(TranslateScene::scene());
    stepFrames(1);
    const int polish = 6;
    EXPECT_EQ(findByTag(polish)->getChildByTag(reef::FocusFrame::TAG), nullptr);
    view->setTouchScreen(false);

    runScene(TranslateScene::scene());
    stepFrames(1);
    EXPECT_NE(findByTag(polish)->getChildByTag(reef::FocusFrame::TAG), nullptr);
    // No arrow key is pressed first, so Enter acts on whichever flag had the focus at the start;
    // with the first flag focused the language would turn to "en".
    pressKey(reef::KeyCode::KEY_ENTER);
    EXPECT_EQ(navigator.visits, std::vector<std::string>{"showMainMenu"});
    EXPECT_EQ(CloudSaveManager::getInstance()->getStringForKey("language", "--"), "pl");
}

// --- texts in every language ------------------------------------------------------------------

TEST_F(StartupScreensTest, NoStartUpTextRunsOutOfItsBoxInAnyLanguage) {
    // Popup and language screen are built anew for each language, so their labels are laid out
    // with that language's texts.
    runInEveryLanguage([this](const std::string&) {
        // No receiver for the answer is needed, as no button is pressed here.
        auto* popup = SavedGamesPopup::create(nullptr);
        popup->setPosition(683, 384);
        runningScene()->addChild(popup);
        reef::Node* question = popup->getChildByTag(SavedGamesPopup::kQuestionTag);
        expectInside(question, popup);
        for (int tag : {SavedGamesPopup::kNoTag, SavedGamesPopup::kYesTag}) {
            auto* button = static_cast<ButtonWithText*>(findByTag(tag));
            expectInside(button->getLabel(), button);
            // The question stays clear of the answers under it.
            EXPECT_GE(screenBox(question).getMinY(), screenBox(button).getMaxY());
        }
        reef::Node* box = findByTag(SavedGamesPopup::kCheckboxTag);
        reef::Node* label = box->getChildByTag(CheckBox::kLabelTag);
        expectInside(label, popup);
        // The label reads with its box: beside it, on its middle line, clear of the popup's edge.
        EXPECT_NEAR(screenBox(label).getMidY(), screenBox(box).getMidY(), 1.0f);
        // The gap has limits on both sides: at least 5, so that the label does not touch its box,
        // and at most 20, so that the two still read as one.
        EXPECT_GE(screenBox(label).getMinX() - screenBox(box).getMaxX(), 5.0f);
        EXPECT_LE(screenBox(label).getMinX() - screenBox(box).getMaxX(), 20.0f);
        EXPECT_GE(screenBox(label).getMinY() - screenBox(popup).getMinY(), 15.0f);

        auto* languages = TranslateScene::create();
        runningScene()->addChild(languages);
        expectInside(findByTag(TranslateScene::kCheckboxTag)->getChildByTag(CheckBox::kLabelTag), languages);
    });
}

}  // namespace

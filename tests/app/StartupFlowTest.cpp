// The real start-up, from launch to the main menu, driven like a player: the splash, the
// cloud-save question, loading, the language flags. Each way through ends on the menu with
// the progress it should have loaded, the device choices it should have kept, the day's
// notifications and no analytics of its own.
#include <memory>

#include "app/AppDelegate.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/SingletonRegistry.h"
#include "platform/AnalyticsSdk.h"
#include "platform/NotificationsHelper.h"
#include "platform/SignInHelper.h"
#include "reef/Clock.h"
#include "progress/CalendarScene.h"
#include "reef/Director.h"
#include "reef/GLView.h"
#include "reef/UserDefault.h"
#include "screens/LoadingScreen.h"
#include "screens/MainMenuScene.h"
#include "screens/MainMenuScene.h"
#include "screens/SavedGamesPopup.h"
#include "screens/SplashScreen.h"
#include "screens/TranslateScene.h"
#include "support/ScreenFixture.h"

namespace {

using reef::BridgeValue;

// Bridge answers are looked up by class name; taking the names from the helpers' own constants
// keeps the answers matched to the calls.
const std::string kSavedGames = CloudSaveManager::mSavedGamesClassName;
const std::string kSignIn = SignInHelper::mSignInClassName;

reef::UserDefault& preferences() { return reef::UserDefault::getInstance(); }
// Fetches the instance on each call, so no reference is held across the resets these tests make.
// Progress and language live here, the device's choices in preferences().
CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

// 5 March 2024, 09:00 local time.
std::time_t morning() {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024; the -1 below lets
    // mktime work out daylight saving.
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class StartupFlowTest : public ScreenFixture {
protected:
    StartupFlowTest() {
        // Fixed so that the planned day and the number of notifications do not depend on when the
        // tests run.
        reef::Clock::getInstance().setFixedTime(morning());
        // An answer is registered by class, method and JNI signature; this signature takes an int
        // and two strings and returns nothing.
        bridge.answer(NotificationsHelper::mNotificationClassName, "scheduleNotification",
                      "(ILjava/lang/String;Ljava/lang/String;)V");
        bridge.answer(kSavedGames, "writeData", "(Ljava/lang/String;)V");
        bridge.answer(kSavedGames, "showSavedGamesUI", "()V");
        bridge.answer(kSignIn, "signIn", "()V");
    }
    // The clock is shared by the whole process; without this, later tests would still run in March
    // 2024.
    ~StartupFlowTest() override { reef::Clock::getInstance().useSystemTime(); }

    // The validity and signed-in questions answer false first and true next, so the start-up must
    // ask again instead of settling on the first reply.
    void answerSignIn(bool used) {
        bridge.answerInTurn(kSignIn, "useSignInValid", "()Z", {false, true});
        bridge.answer(kSignIn, "useSignIn", "()Z", used);
        bridge.answerInTurn(kSignIn, "isSignedIn", "()Z", {false, true});
    }
    // valid lists the replies to isDataValid in order; each false makes the start-up fetch the
    // snapshot once more.
    void answerCloud(const std::string& snapshot, std::vector<BridgeValue> valid) {
        bridge.answer(kSavedGames, "loadSnapshot", "()Ljava/lang/String;", snapshot);
        bridge.answerInTurn(kSavedGames, "isDataValid", "()Z", std::move(valid));
    }
    // A store saved on this computer, as a former start left it; memory starts empty.
    static void saveLocally(int totalXp, const std::string& language) {
        store().setIntegerForKey("total_xp", totalXp);
        store().setStringForKey("language", language);
        store().saveToCloud();
        // Dropping the store from memory leaves only the saved copy, which the launch then has to
        // read back.
        CloudSaveManager::resetForTests();
    }
    // Fills a store only to serialize it, without saving. The first reset keeps older values out
    // of the snapshot, the last keeps these values out of the store the launch sees.
    static std::string snapshotWith(int totalXp, const std::string& language) {
        CloudSaveManager::resetForTests();
        store().setIntegerForKey("total_xp", totalXp);
        store().setStringForKey("language", language);
        std::string snapshot = store().serializeToString();
        CloudSaveManager::resetForTests();
        return snapshot;
    }

    // The fixture owns the app so that a test can send it to the background or destroy it. With
    // the default empty keys no analytics session starts. A failed ASSERT in here leaves only this
    // function, not the calling test.
    void launch(AnalyticsKeys keys = {}) {
        m_app = std::make_unique<AppDelegate>(std::move(keys));
        ASSERT_TRUE(m_app->applicationDidFinishLaunching());
        stepFrames(1);
    }
    bool onMainMenu() const { return screen<MainMenuScene>() != nullptr; }
    bool onLanguageScreen() const { return screen<TranslateScene>() != nullptr; }
    // The flag with tag 0 is the English one: the tests find "en" in the store after this tap. The
    // wait asks for the flag as well as the screen, since the tap needs the node.
    void chooseEnglish() {
        ASSERT_TRUE(stepUntil([this] { return onLanguageScreen() && findByTag(0); }));
        stepSeconds(0.5f);  // the fade is over
        EXPECT_TRUE(analyticsEvents().empty()) << "the start-up screens report nothing";
        tap(findByTag(0));
    }

    std::unique_ptr<AppDelegate> m_app;
};

// One route through the start: what the services and the player do, then what must hold on the
// menu. The local save has 42 XP and the cloud 77, so totalXp tells which of them was loaded.
struct Way {
    const char* name;
    bool signInUsed;
    int answer;  // SavedGamesPopup's yes or no tag; 0 when no question is asked
    bool tickBox;
    int invalidFetches;
    bool languageSwitchedOff;
    // What the menu then finds.
    int cloudSavesEnabled;
    int askAgain;
    int totalXp;
    std::string language;
};

TEST_F(StartupFlowTest, EveryWayThroughTheStartReachesTheMenuWithTheRightProgress) {
    // Both saves are in German, so "en" proves that the tapped flag took effect, and "de" that
    // switching the question off left the saved language alone.
    const Way ways[] = {
        {"sign-in not used", false, 0, false, 0, false, 0, 1, 42, "en"},
        {"cloud: yes", true, SavedGamesPopup::kYesTag, false, 0, false, 1, 1, 77, "en"},
        {"cloud: yes, don't ask again", true, SavedGamesPopup::kYesTag, true, 0, false, 1, 0, 77, "en"},
        {"cloud: no", true, SavedGamesPopup::kNoTag, false, 0, false, 0, 1, 42, "en"},
        {"cloud: no, don't ask again", true, SavedGamesPopup::kNoTag, true, 0, false, 0, 0, 42, "en"},
        {"cloud data valid after three fetches", true, SavedGamesPopup::kYesTag, false, 3, false, 1, 1, 77, "en"},
        {"language question switched off", false, 0, false, 0, true, 0, 1, 42, "de"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Singletons, recorded calls and preferences would all carry over from the way before. The
        // preferences are cleared before translate_askAgain is set, or that setting would be wiped
        // too.
        SingletonRegistry::resetAll();
        bridge.calls.clear();
        preferences().clearForTests();
        if (way.languageSwitchedOff) preferences().setIntegerForKey("translate_askAgain", 0);
        const std::string cloud = snapshotWith(77, "de");
        saveLocally(42, "de");
        answerSignIn(way.signInUsed);
        // Three invalid fetches give false, false, false, true.
        std::vector<BridgeValue> valid(static_cast<std::size_t>(way.invalidFetches), false);
        valid.push_back(true);
        answerCloud(cloud, valid);

        launch();
        if (way.answer) {
            ASSERT_TRUE(stepUntil([this] { return findByTag(SplashScreen::kPopupTag) != nullptr; }));
            stepSeconds(0.5f);
            // The box is ticked before the yes or no, because that tap is the one that moves the
            // start on.
            if (way.tickBox) tap(findByTag(SavedGamesPopup::kCheckboxTag));
            tap(findByTag(way.answer));
        }
        // With the question switched off, the menu has to come up without a tap on a flag.
        if (!way.languageSwitchedOff) chooseEnglish();
        ASSERT_TRUE(stepUntil([this] { return onMainMenu(); }));

        EXPECT_EQ(store().getIntegerForKey("total_xp", 0), way.totalXp);
        // The default "--" matches no expected language, so a missing value cannot pass.
        EXPECT_EQ(store().getStringForKey("language", "--"), way.language);
        EXPECT_EQ(preferences().getIntegerForKey("cloudsaves_enabled", 0), way.cloudSavesEnabled);
        // Reading with a default of 1 lets a way that stored nothing pass as "ask again"; the ways
        // with the ticked box must have stored 0.
        EXPECT_EQ(preferences().getIntegerForKey("cloudsaves_askAgain", 1), way.askAgain);
        // One fetch plus one for each invalid reply: three invalid replies make 4. Without cloud
        // saves nothing may be fetched.
        EXPECT_EQ(bridge.count("loadSnapshot"), way.cloudSavesEnabled ? 1u + way.invalidFetches : 0u);
        // The choice of language was saved where the progress lives.
        EXPECT_EQ(bridge.count("writeData") > 0, way.cloudSavesEnabled == 1);
        EXPECT_EQ(bridge.count("scheduleNotification"), 3u);
        EXPECT_TRUE(NotificationsHelper::isNotificationPlanned(2024, 3, 5));
        EXPECT_FALSE(AnalyticsSdk::getInstance().isSessionStarted());
        // Destroyed before the next round: launch() assigns a newly built app, so the old one
        // would otherwise still exist while the next is constructed.
        m_app.reset();
    }
}

TEST_F(StartupFlowTest, ASecondStartOnTheSameDayFindsTheNotificationsScheduled) {
    answerSignIn(false);
    answerCloud("", {true});
    launch();
    chooseEnglish();
    ASSERT_TRUE(stepUntil([this] { return onMainMenu(); }));
    ASSERT_EQ(bridge.count("scheduleNotification"), 3u);
    m_app->applicationDidEnterBackground();
    m_app.reset();

    // The preferences are not cleared here, unlike in the test above, so the second start finds
    // what the first one stored there.
    SingletonRegistry::resetAll();
    // An empty scene takes the old menu away, so onMainMenu() cannot be true because of the first
    // run.
    reef::Director::getInstance()->replaceScene(reef::Scene::create());
    stepFrames(1);
    // From here on only the calls of the second start are counted.
    bridge.calls.clear();
    launch();
    chooseEnglish();
    ASSERT_TRUE(stepUntil([this] { return onMainMenu(); }));
    EXPECT_EQ(bridge.count("scheduleNotification"), 0u);
}

TEST_F(StartupFlowTest, LaunchSetsUpTheViewTheLooksAndTheAnalyticsClientWithItsKeys) {
    const AnalyticsKeys keys{"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef01234567"};
    std::vector<std::string> analyticsLog;
    // Set before the launch so that lines logged while the client starts are caught too; the loop
    // at the end checks that neither key appears in them.
    AnalyticsSdk::getInstance().setLogSink([&](const std::string& line) { analyticsLog.push_back(line); });
    // Any value but the 3 expected below, so that the check proves the launch sets it.
    TranslateScene::m_columnsCount = 5;
    answerSignIn(false);
    answerCloud("", {true});
    launch(keys);

    reef::Director* director = reef::Director::getInstance();
    EXPECT_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize(), reef::Size(1366, 768));
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), reef::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(TranslateScene::m_columnsCount, 3);
    EXPECT_EQ(CalendarScene::m_bgImage, "images/game/bg_game.png");
    EXPECT_EQ(CalendarScene::m_textColor, reef::Color3B(40, 112, 154));
    EXPECT_NE(screen<SplashScreen>(), nullptr);

    AnalyticsSdk& sdk = AnalyticsSdk::getInstance();
    EXPECT_TRUE(sdk.isSessionStarted());
    EXPECT_EQ(sdk.build(), "android 1.6.0");
    EXPECT_TRUE(sdk.autoDetectsAppVersion() && sdk.infoLogEnabled() && sdk.verboseLogEnabled());
    chooseEnglish();
    ASSERT_TRUE(stepUntil([this] { return onMainMenu(); }));
    // The client's own count must agree with the events the fixture saw; the next check rules out
    // that both are merely zero.
    EXPECT_EQ(sdk.designEventCount(), static_cast<int>(analyticsEvents().size()));
    EXPECT_GT(sdk.designEventCount(), 0);
    for (const std::string& line : analyticsLog) {
        EXPECT_EQ(line.find(keys.gameKey), std::string::npos) << line;
        EXPECT_EQ(line.find(keys.secretKey), std::string::npos) << line;
    }
}

TEST_F(StartupFlowTest, APlayerWhoMutedTheGameIsNeverGreetedByMusic) {
    // Set before saveLocally(), which saves the store and then drops it, so the muted setting is
    // in what the launch reads.
    store().setBoolForKey("music_on", false);
    saveLocally(42, "de");
    answerSignIn(false);
    launch();
    chooseEnglish();
    ASSERT_TRUE(stepUntil([this] { return onMainMenu(); }));
    // Guards against a hollow pass: the menu music must really be started, but at volume 0.
    bool musicStarted = false;
    for (const auto& call : audio().calls()) {
        if (call.what == "play" && call.file == MainMenuScene::kMusic) musicStarted = true;
        if (call.what == "play" || call.what == "volume") {
            EXPECT_EQ(call.volume, 0.0f) << call.what << " " << call.file;
        }
    }
    EXPECT_TRUE(musicStarted);
}

TEST_F(StartupFlowTest, QuittingBeforeTheProgressIsLoadedKeepsTheSavedProgress) {
    saveLocally(42, "de");
    // With sign-in used, the start stops at the cloud question, before any progress is loaded.
    answerSignIn(true);
    launch();
    ASSERT_TRUE(stepUntil([this] { return findByTag(SplashScreen::kPopupTag) != nullptr; }));
    // The store in memory does not hold the progress yet, so saving it now or on the way out would
    // overwrite the 42 XP.
    m_app->applicationDidEnterBackground();  // the window lost focus
    pressBack();
    // Emptying memory first makes the load below show what was really saved.
    CloudSaveManager::resetForTests();
    store().loadFromCloud();
    EXPECT_EQ(store().getIntegerForKey("total_xp", 0), 42);
    EXPECT_EQ(store().getStringForKey("language", "--"), "de");
}

}  // namespace

// The desktop platform side, driven through the game's own helpers: saves in a folder,
// achievements and boards in their file, notifications with due times, the locale's language,
// and analytics only when the player opted in.
#include "data/CloudSaveManager.h"
#include "data/TranslateManager.h"
#include "localplatform/AnalyticsLog.h"
#include "localplatform/LocalPlatform.h"
#include "localplatform/DeviceLanguage.h"
#include "localplatform/GameServicesFile.h"
#include "localplatform/NotificationLog.h"
#include "platform/AchievementHelper.h"
#include "platform/AnalyticsHelper.h"
#include "platform/NotificationsHelper.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "screens/RatingHelper.h"
#include "platform/SignInHelper.h"
#include "reef/Clock.h"
#include "reef/FileUtils.h"
#include "reef/UserDefault.h"
#include "support/FixedToday.h"
#include "support/GameDataFixture.h"

#include <algorithm>
#include <climits>
#include <filesystem>

namespace {

// Fixture for the desktop services: each test registers them on temporary folders with start(),
// drives them through the game's static helpers or opens their classes directly, then checks the
// files left behind. The snapshot goes to cloudDir; the other files checked here are in dataDir.
class LocalPlatformTest : public GameDataFixture {
protected:
    // Calling this again within a test plays the next launch on the same folders: the notification
    // and damaged snapshot tests rely on that. The defaults are a player who has not opted in to
    // analytics, on a desktop that can offer a cloud folder.
    void start(bool analytics = false, bool offerCloudFolder = true) {
        localplatform::LocalPlatformOptions options;
        options.dataDir = dataDir.path();
        options.cloudDir = cloudDir.path();
        options.analyticsEnabled = analytics;
        options.useDesktopTools = false;
        options.offerCloudFolder = offerCloudFolder;
        localplatform::registerPlatformServices(options);
    }
    std::string read(const std::string& name) const { return reef::FileUtils::readFile(dataDir.file(name)); }
    TempDir cloudDir;
};

TEST_F(LocalPlatformTest, TheLocalUserIsSignedIn) {
    start();
    EXPECT_TRUE(SignInHelper::useSignInValid());
    EXPECT_TRUE(SignInHelper::useSignIn());
    EXPECT_TRUE(SignInHelper::isSignedIn());
}

// A browser page has no folder to synchronise: sign-in is not used, so no cloud question.
TEST_F(LocalPlatformTest, WithoutACloudFolderToOfferSignInIsNotUsed) {
    // The cloud folder path is still set here; only the offer is withdrawn. That turns useSignIn()
    // off while useSignInValid() stays true, so the two answers must be kept apart.
    start(false, false);
    EXPECT_TRUE(SignInHelper::useSignInValid());
    EXPECT_FALSE(SignInHelper::useSignIn());
}

TEST_F(LocalPlatformTest, CloudSavesLiveInTheCloudFolder) {
    start();
    // Cloud saving depends on this preference, so it is set before the store first loads or saves.
    reef::UserDefault::getInstance().setIntegerForKey("cloudsaves_enabled", 1);
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    EXPECT_EQ(store.loadSnapshot(), "");
    store.setStringForKey("fishes_eated", "1,2");
    store.saveToCloud();
    EXPECT_TRUE(std::filesystem::exists(cloudDir.file("snapshot.txt")));

    // Replaces what the store holds in memory, so the fishes_eated checked below has to come from
    // the folder and not from the earlier set call.
    store.deserialize("");
    store.showSavedGamesUI();
    store.loadFromCloud();
    EXPECT_TRUE(store.isDataValid());
    EXPECT_EQ(store.getStringForKey("fishes_eated"), "1,2");
    // The default comes back only when the key has no value, which shows that saving to the cloud
    // wrote nothing under "data" in the preferences.
    EXPECT_EQ(reef::UserDefault::getInstance().getStringForKey("data", "untouched"), "untouched");
}

TEST_F(LocalPlatformTest, AchievementsAndBoardsAreKeptInTheirFile) {
    // The day is fixed because the file's text is compared exactly, dates included.
    fixToday(2027, 1, 2);
    start();
    AchievementHelper::openAchievement("gillcrest.ach.0002");
    AchievementHelper::openAchievement("gillcrest.ach.0002");
    // The file is split into lines and spaces, so an id holding either would break its format. The
    // expected text below has no entry for it, and it does not count among the unlocked.
    AchievementHelper::openAchievement("bad id\nwith a newline");
    QuorvexLeaderboardHelper::submitScore(300, "gillcrest.lbd.0001");
    QuorvexLeaderboardHelper::submitScore(120, "gillcrest.lbd.0001");  // a board keeps the best
    // Increases add to the stored score: 1 + 1 gives 2, and the board keeps one score line with
    // the new total instead of one line for each step.
    QuorvexLeaderboardHelper::increaseScore(1, "gillcrest.lbd.0007");
    QuorvexLeaderboardHelper::increaseScore(1, "gillcrest.lbd.0007");

    // A second object reads the file from disk, so these checks cover what was written and not
    // what the registered service remembers.
    localplatform::GameServicesFile reloaded(dataDir.file("game_services.txt"));
    EXPECT_TRUE(reloaded.isUnlocked("gillcrest.ach.0002"));
    EXPECT_EQ(reloaded.getScore("gillcrest.lbd.0001"), 300);
    EXPECT_EQ(reloaded.getScore("gillcrest.lbd.0007"), 2);
    EXPECT_EQ(read("game_services.txt"),
              "achievement gillcrest.ach.0002 2027-01-02\n"
              "leaderboard gillcrest.lbd.0001 300\nleaderboard gillcrest.lbd.0007 2\n"
              "score gillcrest.lbd.0001 300 2027-01-02\nscore gillcrest.lbd.0001 120 2027-01-02\n"
              "score gillcrest.lbd.0007 2 2027-01-02\n");
    EXPECT_NE(reloaded.describeAchievements().find("1 of 63"), std::string::npos);
}

// What the lists show: every achievement of the build, unlocked or not, with its day; a
// board's best scores, best first, at most ten, each with the day it was made. A file of an
// older version (no days, only each board's best) reads as such a best of an unknown day.
TEST_F(LocalPlatformTest, TheListsHoldEveryAchievementAndTheBestScoresWithTheirDays) {
    reef::FileUtils::writeFileAtomically(dataDir.file("game_services.txt"),
                               "achievement gillcrest.ach.0003\nleaderboard gillcrest.lbd.0001 500\n");
    fixToday(2027, 3, 4);
    localplatform::GameServicesFile services(dataDir.file("game_services.txt"));
    services.openAchievement("gillcrest.ach.0060");
    // Twelve scores, 10 to 120, join the 500 already in the file. Of these thirteen the list keeps
    // ten: 500, then 120 down to 40; 30, 20 and 10 drop out.
    for (int score = 10; score <= 120; score += 10) services.submitScore("gillcrest.lbd.0001", score);

    const std::string achievements = services.listAchievements();
    EXPECT_EQ(std::count(achievements.begin(), achievements.end(), '\n'), 63);
    // Each of these lines is 21 characters, so 63 characters are exactly three lines; it is chance
    // that this equals the number of achievements. The one unlocked in the old file shows 1 with
    // no day after it.
    EXPECT_EQ(achievements.substr(0, 63),
              "gillcrest.ach.0002 0\ngillcrest.ach.0003 1\ngillcrest.ach.0004 0\n");
    EXPECT_NE(achievements.find("gillcrest.ach.0060 1 2027-03-04\n"), std::string::npos);

    const std::string scores = services.listScores("gillcrest.lbd.0001");
    EXPECT_EQ(scores.substr(0, 34), "500\n120 2027-03-04\n110 2027-03-04\n");
    EXPECT_EQ(std::count(scores.begin(), scores.end(), '\n'), 10) << scores;
    EXPECT_EQ(services.listScores("gillcrest.lbd.0007"), "");

    // The oldest best keeps its place after a reload, though the file holds no day for it.
    localplatform::GameServicesFile reloaded(dataDir.file("game_services.txt"));
    EXPECT_EQ(reloaded.listScores("gillcrest.lbd.0001"), scores);
    EXPECT_EQ(reloaded.listAchievements(), achievements);
}

TEST_F(LocalPlatformTest, NotificationsAreRecordedWithTheirDueTime) {
    // Due times are the clock plus the delay: 1000000 + 7200 = 1007200 and 1000000 + 28800 =
    // 1028800.
    reef::Clock::getInstance().setFixedTime(1000000);
    start();
    // Tabs separate the fields of the log and newlines its entries, so a title with a tab and a
    // text with a newline must come back unchanged from the file.
    NotificationsHelper::sheduleNotification(7200, "Hungry\tfish", "Come back!\nNow");
    NotificationsHelper::sheduleNotification(28800, "Later", "Text");
    localplatform::NotificationLog log(dataDir.file("notifications.txt"), false);
    ASSERT_EQ(log.pending().size(), 2u);
    EXPECT_EQ(log.pending()[0].due, 1007200);
    EXPECT_EQ(log.pending()[0].title, "Hungry\tfish");
    EXPECT_EQ(log.pending()[0].text, "Come back!\nNow");

    // The next start, three hours later, delivers the first and keeps the second.
    reef::Clock::getInstance().setFixedTime(1000000 + 3 * 3600);
    // The clock now reads 1010800, past the first due time and before the second, so registering
    // the services removes just the first entry.
    start();
    localplatform::NotificationLog after(dataDir.file("notifications.txt"), false);
    ASSERT_EQ(after.pending().size(), 1u);
    EXPECT_EQ(after.pending()[0].title, "Later");
}

TEST_F(LocalPlatformTest, TheDeviceLanguageComesFromTheLocale) {
    // A code is two letters, lowercased, with region and encoding dropped. Names of another form
    // give "en": "x" is too short, "nld" too long, and "../" has no letters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"de_DE.UTF-8", "de"}, {"PT_br", "pt"}, {"fr", "fr"}, {"C", "en"}, {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"", "en"},      {"x", "en"},  {"../", "en"}, {"nld_NL", "en"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(localplatform::DeviceLanguage::codeFromLocale(locale), code) << locale;

    // LC_ALL overrides the other locale variables, so the machine's own settings do not matter. It
    // is set before start() and removed at the end because the environment is shared by later
    // tests in this process.
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    start();
    EXPECT_EQ(TranslateManager::getInstance()->getDeviceLanguage(), "tr");
    EXPECT_EQ(CloudSaveManager::getInstance()->getStringForKey("language"), "tr");
    unsetenv("LC_ALL");
}

TEST_F(LocalPlatformTest, AnalyticsAreWrittenOnlyWhenOptedIn) {
    unsetenv("GILLCREST_ANALYTICS");
    EXPECT_FALSE(localplatform::analyticsOptedIn());
    setenv("GILLCREST_ANALYTICS", "1", 1);
    EXPECT_TRUE(localplatform::analyticsOptedIn());
    unsetenv("GILLCREST_ANALYTICS");

    // The option passed to start() decides, not the variable tested above. Without it the event
    // must not even create the file.
    start();
    AnalyticsHelper::logEvent("ui", "create", "EndGameScene");
    EXPECT_FALSE(std::filesystem::exists(dataDir.file("analytics.jsonl")));

    reef::Clock::getInstance().setFixedTime(42);
    start(true);
    AnalyticsHelper::logEvent("ui", "create", "EndGameScene");
    // Quotes, backslashes and the newline are escaped, which keeps each event on one line. The
    // value field appears only for the event that was given one.
    AnalyticsHelper::logEvent("game", "game_user", "say \"hi\"\\\n", 7);
    EXPECT_EQ(read("analytics.jsonl"),
              "{\"time\":42,\"category\":\"ui\",\"action\":\"create\",\"label\":\"EndGameScene\"}\n"
              "{\"time\":42,\"category\":\"game\",\"action\":\"game_user\",\"label\":\"say \\\"hi\\\"\\\\\\u000a\","
              "\"value\":7}\n");
}

TEST_F(LocalPlatformTest, ARatingRequestIsRecorded) {
    start();
    RatingHelper::showRating();
    EXPECT_NE(read("rating.txt").find("rating requested"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(LocalPlatformTest, AStoredScoreAtTheEndOfTheRangeSaturates) {
    dataDir.write("game_services.txt",
                  "leaderboard gillcrest.lbd.0007 9223372036854775807\n"
                  "leaderboard gillcrest.lbd.0008 -9223372036854775808\n");
    localplatform::GameServicesFile services(dataDir.file("game_services.txt"));
    // The stored scores are the ends of the signed 64-bit range, so a plain addition would
    // overflow. A wrapped result would change sign, which is what the two checks look for.
    services.increaseScore("gillcrest.lbd.0007", INT_MAX);
    services.increaseScore("gillcrest.lbd.0008", INT_MIN);
    EXPECT_GT(services.getScore("gillcrest.lbd.0007"), 0);
    EXPECT_LT(services.getScore("gillcrest.lbd.0008"), 0);
}

TEST_F(LocalPlatformTest, NotificationsDueWhileClosedShowAsOneSummary) {
    std::string path = dataDir.file("notifications.txt");
    std::string due;
    // Due times run from 1000 to 2999, all before the 5000 used below, while the last entry at
    // 999999 must stay pending.
    for (int i = 0; i < 2000; ++i) due += std::to_string(1000 + i) + "\tHungry\tFish " + std::to_string(i) + "\n";
    due += "999999\tLater\tNot yet\n";
    dataDir.write("notifications.txt", due);
    std::vector<std::pair<std::string, std::string>> shown;
    localplatform::NotificationLog log(path, [&](const std::string& title, const std::string& text) {
        shown.emplace_back(title, text);
    });
    log.deliverDue(5000);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Hungry");
    // The summary shows the text of the last due entry and counts the rest: 2000 due, one shown,
    // 1999 more.
    EXPECT_EQ(shown[0].second, "Fish 1999 (and 1999 more)");
    ASSERT_EQ(log.pending().size(), 1u);
    EXPECT_EQ(log.pending()[0].title, "Later");
}

TEST_F(LocalPlatformTest, ASnapshotThatCannotBeReadIsKeptAndTheBackupServes) {
    start();
    reef::UserDefault::getInstance().setIntegerForKey("cloudsaves_enabled", 1);
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    store.setIntegerForKey("player_level", 4);
    store.saveToCloud();
    // The second save moves the version with level 4 to the backup, so the two files hold
    // different levels and the check can tell which one was read.
    store.setIntegerForKey("player_level", 5);
    store.saveToCloud();
    std::filesystem::remove(cloudDir.file("snapshot.txt"));
    // A folder under the snapshot's name exists but cannot be read as a file, even by a user whom
    // file permissions would not stop.
    std::filesystem::create_directory(cloudDir.file("snapshot.txt"));

    start();
    store.deserialize("");
    store.loadFromCloud();
    EXPECT_EQ(store.getIntegerForKey("player_level", 0), 4);
    int kept = 0;
    // Each match adds one. rfind with position 0 tests only the start of the name, and the entry
    // must still be a folder: the unreadable item was renamed, not deleted or replaced.
    for (const auto& entry : std::filesystem::directory_iterator(cloudDir.path()))
        kept += entry.is_directory() && entry.path().filename().string().rfind("snapshot.txt.damaged-", 0) == 0;
    EXPECT_EQ(kept, 1);
}

TEST_F(LocalPlatformTest, AnUnshippedDeviceLanguageShowsEnglish) {
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    start();
    TranslateManager& texts = *TranslateManager::getInstance();
    // The device language is reported as it is, even though the store does not take it as the
    // player's choice.
    EXPECT_EQ(texts.getDeviceLanguage(), "ja");
    EXPECT_EQ(CloudSaveManager::getInstance()->getStringForKey("language"), "--");  // still to be chosen
    EXPECT_FALSE(texts.readTextValue("play", "main").empty());
    unsetenv("LC_ALL");
}

}  // namespace

// The game's side of the platform bridge: every helper calls its exact class path, method
// and signature with its arguments in order, and falls back when the platform lacks it.
#include "data/CloudSaveManager.h"
#include "platform/AchievementHelper.h"
#include "platform/AnalyticsHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/NotificationsHelper.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "screens/RatingHelper.h"
#include "platform/SignInHelper.h"
#include "support/GameDataFixture.h"

#include <functional>
#include <set>

namespace {

using reef::BridgeArgs;

class PlatformHelpersTest : public GameDataFixture {};

// One row of the table below: an action of the game, and the single bridge call it has to produce.
struct Expected {
    std::string description;
    std::function<void()> call;
    std::string classPath;
    std::string method;
    std::string signature;
    BridgeArgs args;
};

TEST_F(PlatformHelpersTest, EachHelperCallsItsMethodWithItsArguments) {
    const std::string s = "Ljava/lang/String;";
    const std::vector<Expected> cases = {
        {"analytics", [] { AnalyticsHelper::logEvent("ui", "create", "EndGameScene"); },
         "com/quorvexlabs/analytics/AnalyticsHelper", "logEvent", "(" + s + s + s + ")V",
         {std::string("ui"), std::string("create"), std::string("EndGameScene")}},
        {"analytics with a value", [] { AnalyticsHelper::logEvent("game", "game_user", "game_xp", 1234); },
         "com/quorvexlabs/analytics/AnalyticsHelper", "logEvent", "(" + s + s + s + "J)V",
         {std::string("game"), std::string("game_user"), std::string("game_xp"), std::int64_t(1234)}},
        {"sign-in", [] { SignInHelper::signIn(); }, "com/quorvexlabs/signin/SignInHelper", "signIn", "()V", {}},
        {"achievement", [] { AchievementHelper::getInstance()->openAchievement("id2"); },
         "com/quorvexlabs/achievements/AchievementsHelper", "openAchievement", "(" + s + ")V", {std::string("id2")}},
        {"achievement list", [] { AchievementHelper::showAchievements(); },
         "com/quorvexlabs/achievements/AchievementsHelper", "showAchievements", "()V", {}},
        {"score: identifier first", [] { QuorvexLeaderboardHelper::submitScore(250, "board1"); },
         "com/quorvexlabs/leaderboards/LeaderboardsHelper", "submitScore", "(" + s + "I)V",
         {std::string("board1"), std::int32_t(250)}},
        {"score raised", [] { QuorvexLeaderboardHelper::increaseScore(1, "board7"); },
         "com/quorvexlabs/leaderboards/LeaderboardsHelper", "increaseScore", "(" + s + "I)V",
         {std::string("board7"), std::int32_t(1)}},
        {"board shown", [] { QuorvexLeaderboardHelper::showLeaderboards("board1"); },
         "com/quorvexlabs/leaderboards/LeaderboardsHelper", "openLeaderboard", "(" + s + ")V",
         {std::string("board1")}},
        {"notification", [] { NotificationsHelper::sheduleNotification(7200, "Title", "Text"); },
         "com/quorvexlabs/notification/NotificationHelper", "scheduleNotification", "(I" + s + s + ")V",
         {std::int32_t(7200), std::string("Title"), std::string("Text")}},
        {"rating", [] { RatingHelper::getInstance()->showRating(); }, "com/quorvexlabs/rating/RatingHelper",
         "showRating", "()V", {}},
        {"saved games shown", [] { CloudSaveManager::getInstance()->showSavedGamesUI(); },
         "com/quorvexlabs/savedgames/SavedGamesHelper", "showSavedGamesUI", "()V", {}},
        {"saved games written", [] { CloudSaveManager::getInstance()->writeData(";;;;;"); },
         "com/quorvexlabs/savedgames/SavedGamesHelper", "writeData", "(" + s + ")V", {std::string(";;;;;")}},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.description);
        c.call();  // nothing registered: skipped without harm
        // Registers exactly the path, method and signature of the row. A helper that asks for
        // anything else finds no match, and the call is not recorded.
        bridge.answer(c.classPath, c.method, c.signature);
        c.call();
        // One call from two runs shows that the run before registration left nothing behind. It is
        // an assertion that stops the test because the next line reads the first element.
        ASSERT_EQ(bridge.calls.size(), 1u);
        EXPECT_EQ(bridge.calls[0].args, c.args);
        bridge.calls.clear();
    }
}

// Each question is asked twice: before its method is registered the helper has to fall back to
// false, afterwards it has to pass on the platform's true.
TEST_F(PlatformHelpersTest, AnswersAndTheirFallbacks) {
    EXPECT_FALSE(SignInHelper::useSignInValid());
    EXPECT_FALSE(SignInHelper::useSignIn());
    EXPECT_FALSE(SignInHelper::isSignedIn());
    for (const char* method : {"useSignInValid", "useSignIn", "isSignedIn"}) {
        // The signature ()Z is a method without arguments that returns a boolean; the last
        // argument is the answer it gives.
        bridge.answer("com/quorvexlabs/signin/SignInHelper", method, "()Z", true);
    }
    EXPECT_TRUE(SignInHelper::useSignInValid());
    EXPECT_TRUE(SignInHelper::useSignIn());
    EXPECT_TRUE(SignInHelper::isSignedIn());
}

TEST_F(PlatformHelpersTest, DayFlagsAreKeyedByThePlainDate) {
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    EXPECT_FALSE(NotificationsHelper::isNotificationPlanned(2024, 3, 5));
    NotificationsHelper::setNotificationPlanned(2024, 3, 5, true);
    EXPECT_EQ(store.getBoolForKey("notification_planed_2024_3_5"), true);
    EXPECT_TRUE(NotificationsHelper::isNotificationPlanned(2024, 3, 5));
    RatingHelper::setDayAsked(2024, 11, 30, true);
    // This key has no underscore between its prefix and the year, unlike the notification key
    // above. Saved flags are found by the exact spelling, so changing either one would forget the
    // days already marked.
    EXPECT_EQ(store.getBoolForKey("rate_app_asked2024_11_30"), true);
    EXPECT_TRUE(RatingHelper::isDayAsked(2024, 11, 30));
    // 2024_11_3 is the beginning of 2024_11_30, so this catches a lookup that matches by prefix.
    EXPECT_FALSE(RatingHelper::isDayAsked(2024, 11, 3));
}

TEST_F(PlatformHelpersTest, EverySerialButElevenHasItsOwnIdentifier) {
    std::set<std::string> identifiers;
    // Serials run from 1 to 66. Number 11 has no identifier and gives an empty string, which
    // leaves 65.
    for (int serial = 1; serial <= 66; ++serial) {
        std::string identifier = GameServiceIds::identifier(serial);
        if (serial == 11) {
            EXPECT_EQ(identifier, "");
            continue;
        }
        EXPECT_EQ(identifier.size(), 18u) << serial;
        // The set keeps equal strings once, so two serials sharing an identifier would bring the
        // final count below 65.
        identifiers.insert(identifier);
    }
    EXPECT_EQ(identifiers.size(), 65u);
    // Just outside the range on either side the answer is an empty string as well.
    EXPECT_EQ(GameServiceIds::identifier(0), "");
    EXPECT_EQ(GameServiceIds::identifier(67), "");
}

}  // namespace

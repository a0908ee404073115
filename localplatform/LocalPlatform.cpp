/*
 * Connects the bridge methods the game calls to objects that keep their data in local files.
 * registerPlatformServices creates the data folder and then runs one register function for each
 * service. The services that keep state live in shared pointers captured by their handlers, so
 * they last as long as the bridge holds those handlers. Calls also go the other way: achievement
 * and score handlers tell the game what to draw through kServicesListener, and lists fall back to
 * the terminal when no listener is found.
 */
#include "localplatform/LocalPlatform.h"

#include "localplatform/AnalyticsLog.h"
#include "localplatform/DeviceLanguage.h"
#include "localplatform/GameServicesFile.h"
#include "localplatform/NotificationLog.h"
#include "localplatform/RatingRequest.h"
#include "localplatform/SavedGamesFolder.h"
#include "gillcrest_config/BuildConfig.h"
#include "reef/Bridge.h"
#include "reef/Clock.h"
#include "reef/FileUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace localplatform {

namespace {

// add puts this in front of a helper's name, so it has to end with the slash.
constexpr const char* kPackage = "com/quorvexlabs/";
// A string in the JVM's notation for method signatures, which is spelled out by hand here: "(" +
// kString + "I)V" takes a string and an int and returns nothing.
constexpr const char* kString = "Ljava/lang/String;";

using reef::BridgeArgs;
using reef::BridgeValue;

// A missing argument or one of another type reads as "", so a handler need not check the count. An
// achievement or score call without its identifier is then refused by GameServicesFile, which
// accepts no empty one.
std::string stringArg(const BridgeArgs& args, std::size_t i) {
    const std::string* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : "";
}

std::int64_t intArg(const BridgeArgs& args, std::size_t i) {
    if (i >= args.size()) return 0;
    // Wraps the argument as a successful result only to use the bridge's own conversion to an
    // integer.
    reef::BridgeResult asResult{true, args[i]};
    return asResult.asInt();
}

// Limits the value to the range of int instead of letting the cast cut off its high bits:
// 3000000000 becomes 2147483647.
int clampedIntArg(const BridgeArgs& args, std::size_t i) {
    std::int64_t value = intArg(args, i);
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The signature is part of the registration, which lets logEvent be registered twice with
// different parameters.
void add(const std::string& helper, const std::string& method, const std::string& signature,
         reef::BridgeMethod implementation) {
    reef::Bridge::getInstance().registerMethod(kPackage + helper, method, signature, std::move(implementation));
}

std::string withDefault(const std::string& value, const std::string& fallback) { return value.empty() ? fallback : value; }

void registerSignIn(bool offerCloudFolder) {
    // The local user is always signed in. Without a cloud folder to offer, sign-in is not
    // used, so the start asks no cloud-save question.
    auto yes = [](const BridgeArgs&) { return BridgeValue(true); };
    add("signin/SignInHelper", "useSignInValid", "()Z", yes);
    add("signin/SignInHelper", "useSignIn", "()Z",
        [offerCloudFolder](const BridgeArgs&) { return BridgeValue(offerCloudFolder); });
    add("signin/SignInHelper", "isSignedIn", "()Z", yes);
    // isSignedIn already answers true, so there is nothing left to do here.
    add("signin/SignInHelper", "signIn", "()V", [](const BridgeArgs&) { return BridgeValue(); });
}

void registerSavedGames(const std::string& cloudDir) {
    // The handlers have to share this one object: what it last read or wrote decides what
    // snapshotChanged answers and whether writeData may replace the snapshot.
    auto folder = std::make_shared<SavedGamesFolder>(cloudDir);
    const std::string helper = "savedgames/SavedGamesHelper";
    add(helper, "loadSnapshot", std::string("()") + kString, [folder](const BridgeArgs&) {
        return BridgeValue(folder->loadSnapshot());
    });
    add(helper, "writeData", std::string("(") + kString + ")V", [folder](const BridgeArgs& args) {
        // The method returns nothing to the game, so the bool is dropped here. A save left undone
        // because of another computer's snapshot shows in snapshotChanged.
        folder->writeData(stringArg(args, 0));
        return BridgeValue();
    });
    // Beyond a phone's saved games: the folder may be shared with other computers.
    add(helper, "snapshotChanged", "()Z", [folder](const BridgeArgs&) { return BridgeValue(folder->snapshotChanged()); });
    add(helper, "takeConflictCopy", std::string("()") + kString,
        [folder](const BridgeArgs&) { return BridgeValue(folder->takeConflictCopy()); });
    // The folder is read at once, so what loadSnapshot gave is always the latest snapshot.
    add(helper, "isDataValid", "()Z", [](const BridgeArgs&) { return BridgeValue(true); });
    add(helper, "showSavedGamesUI", "()V", [](const BridgeArgs&) { return BridgeValue(); });
}

// As a phone's platform shows a banner for an achievement unlocked or a score sent, the desktop
// tells the game so through the bridge (the game registers these to draw it, in its language).
const std::string kServicesListener = std::string(kPackage) + "gameservices/GameServicesListener";

void announceAchievement(const std::string& identifier) {
    // The result is not looked at: without a listener the unlock is stored all the same, just not
    // announced.
    reef::Bridge::getInstance().call(kServicesListener, "onAchievementUnlocked", std::string("(") + kString + ")V",
                                     {identifier});
}

void announceScore(const std::string& identifier, long long score) {
    // The J in the signature is a 64-bit integer. The cast names the type exactly, because
    // std::int64_t is long on some platforms and long long on others.
    reef::Bridge::getInstance().call(kServicesListener, "onScoreSubmitted", std::string("(") + kString + "J)V",
                                     {identifier, static_cast<std::int64_t>(score)});
}

// A phone's platform draws its lists over the game; here the game draws them, in its language
// and with its pictures, from what this side hands over. False when no game listens (the list
// goes to the terminal then).
bool showList(const char* method, const std::string& signature, const BridgeArgs& list) {
    return reef::Bridge::getInstance().call(kServicesListener, method, signature, list).found;
}

void registerGameServices(const std::string& path) {
    auto services = std::make_shared<GameServicesFile>(path);
    const std::string oneString = std::string("(") + kString + ")V";
    const std::string stringAndInt = std::string("(") + kString + "I)V";
    add("achievements/AchievementsHelper", "openAchievement", oneString, [services](const BridgeArgs& args) {
        const std::string identifier = stringArg(args, 0);
        // An achievement that was already unlocked returns false, so the game may repeat the call
        // without a second banner.
        if (services->openAchievement(identifier)) announceAchievement(identifier);
        return BridgeValue();
    });
    add("achievements/AchievementsHelper", "showAchievements", "()V", [services, oneString](const BridgeArgs&) {
        // The list for the game has one fixed form to parse, while the terminal gets the readable
        // text. The flush makes it appear at once even when the output is buffered.
        if (!showList("onShowAchievements", oneString, {services->listAchievements()}))
            std::cout << services->describeAchievements() << std::flush;
        return BridgeValue();
    });
    add("leaderboards/LeaderboardsHelper", "submitScore", stringAndInt, [services](const BridgeArgs& args) {
        const std::string identifier = stringArg(args, 0);
        const int score = clampedIntArg(args, 1);
        // Announces the score just sent, not the board's best: 30 sent to a board with a best of
        // 50 is announced as 30.
        if (services->submitScore(identifier, score)) announceScore(identifier, score);
        return BridgeValue();
    });
    add("leaderboards/LeaderboardsHelper", "increaseScore", stringAndInt, [services](const BridgeArgs& args) {
        const std::string identifier = stringArg(args, 0);
        // Here the game hears the new total, read back after the change: a board at 40 increased
        // by 5 announces 45.
        if (services->increaseScore(identifier, clampedIntArg(args, 1)))
            announceScore(identifier, services->getScore(identifier));
        return BridgeValue();
    });
    add("leaderboards/LeaderboardsHelper", "openLeaderboard", oneString, [services](const BridgeArgs& args) {
        const std::string identifier = stringArg(args, 0);
        const std::string twoStrings = std::string("(") + kString + kString + ")V";
        // A board without scores gives an empty list, and the game is still asked to show it.
        if (!showList("onShowLeaderboard", twoStrings, {identifier, services->listScores(identifier)}))
            std::cout << services->describeLeaderboard(identifier) << std::flush;
        return BridgeValue();
    });
}

void registerNotifications(const std::string& path, bool useNotifier) {
    auto log = std::make_shared<NotificationLog>(path, useNotifier);
    // Runs once, at registration. Only the handler below holds the log afterwards, and it just
    // schedules, so a notification that falls due while the game runs waits for the next start.
    log->deliverDue(reef::Clock::getInstance().now());
    add("notification/NotificationHelper", "scheduleNotification", std::string("(I") + kString + kString + ")V",
        [log](const BridgeArgs& args) {
            log->schedule(clampedIntArg(args, 0), stringArg(args, 1), stringArg(args, 2));
            return BridgeValue();
        });
}

void registerAnalytics(const std::string& path, bool enabled) {
    auto log = std::make_shared<AnalyticsLog>(path, enabled);
    const std::string threeStrings = std::string("(") + kString + kString + kString;
    add("analytics/AnalyticsHelper", "logEvent", threeStrings + ")V", [log](const BridgeArgs& args) {
        // nullopt marks an event without a number, which keeps it apart from one logged with the
        // number 0 through the other signature.
        log->logEvent(stringArg(args, 0), stringArg(args, 1), stringArg(args, 2), std::nullopt);
        return BridgeValue();
    });
    add("analytics/AnalyticsHelper", "logEvent", threeStrings + "J)V", [log](const BridgeArgs& args) {
        log->logEvent(stringArg(args, 0), stringArg(args, 1), stringArg(args, 2), intArg(args, 3));
        return BridgeValue();
    });
}

}  // namespace

// Exactly "1" opts in; "true", "yes" or an unset variable leave analytics off. The answer has no
// effect by itself: the caller has to pass it on in analyticsEnabled.
bool analyticsOptedIn() {
    const char* choice = std::getenv("GILLCREST_ANALYTICS");
    return choice && std::string(choice) == "1";
}

void registerPlatformServices(const LocalPlatformOptions& options) {
    const std::string& dataDir = options.dataDir;
    // Comes before the registrations because they work with files in this folder, and
    // registerNotifications may already rewrite its file while it registers.
    reef::FileUtils::createFolders(dataDir);
    registerSignIn(options.offerCloudFolder);
    // An empty option means the default place, so a caller fills in only the paths it wants
    // elsewhere.
    registerSavedGames(withDefault(options.cloudDir, dataDir + "/cloud"));
    registerGameServices(dataDir + "/game_services.txt");
    registerNotifications(dataDir + "/notifications.txt", options.useDesktopTools);
    registerAnalytics(withDefault(options.analyticsLogPath, dataDir + "/analytics.jsonl"), options.analyticsEnabled);

    auto rating = std::make_shared<RatingRequest>(dataDir + "/rating.txt",
                                                  withDefault(options.projectUrl, gillcrest_config::kProjectUrl),
                                                  options.useDesktopTools);
    add("rating/RatingHelper", "showRating", "()V", [rating](const BridgeArgs&) {
        rating->show();
        return BridgeValue();
    });
    // The language is asked for at each call and not remembered from the start.
    add("translate/TranslateHelper", "getLanguageID", std::string("()") + kString,
        [](const BridgeArgs&) { return BridgeValue(DeviceLanguage::code()); });
}

}  // namespace localplatform

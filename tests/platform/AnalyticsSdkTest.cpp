// The analytics client starts only with a well-formed key pair, gets every analytics event
// as "category:action:label" once started, and never writes a key to its log.
#include "platform/AnalyticsHelper.h"
#include "platform/AnalyticsSdk.h"
#include "support/GameDataFixture.h"

namespace {

// 32 lowercase hexadecimal digits. The secret key below runs on to 40, so swapping the two gives
// both a wrong length.
const std::string kGameKey = "0123456789abcdef0123456789abcdef";
const std::string kSecretKey = "0123456789abcdef0123456789abcdef01234567";

class AnalyticsSdkTest : public GameDataFixture {
protected:
    AnalyticsSdkTest() {
        sdk().setEnabledInfoLog(true);
        sdk().setEnabledVerboseLog(true);
        // The sink appends to this fixture's own vector, so a test reads the lines its own calls
        // produced. Both log levels are on by then, so the search for keys covers the verbose
        // lines too.
        sdk().setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    static AnalyticsSdk& sdk() { return AnalyticsSdk::getInstance(); }
    std::vector<std::string> log;
};

TEST_F(AnalyticsSdkTest, StaysOffWithoutAWellFormedKeyPair) {
    // The cases cover a key missing on one side or both, wrong lengths, upper case, and a last
    // character just beyond f.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""},
        {kGameKey, ""},
        {"", kSecretKey},
        {kSecretKey, kGameKey},                             // swapped lengths
        {"0123456789ABCDEF0123456789ABCDEF", kSecretKey},  // upper case
        {"0123456789abcdef0123456789abcdeg", kSecretKey},  // not hexadecimal
    };
    for (const auto& [gameKey, secretKey] : pairs) {
        SCOPED_TRACE(gameKey + " / " + secretKey);
        EXPECT_FALSE(sdk().initialize(gameKey, secretKey));
        // A refused pair must also keep the session from starting, which is why the event logged
        // below stays uncounted.
        EXPECT_FALSE(sdk().startSession());
    }
    AnalyticsHelper::logEvent("ui", "create", "main_menu");
    EXPECT_EQ(sdk().designEventCount(), 0);
}

TEST_F(AnalyticsSdkTest, StartedItGetsEachEventAndNeverLogsAKey) {
    sdk().configureBuild("android 1.6.0");
    ASSERT_TRUE(sdk().initialize(kGameKey, kSecretKey));
    ASSERT_TRUE(sdk().startSession());
    AnalyticsHelper::logEvent("ui", "create", "main_menu");
    AnalyticsHelper::logEvent("game", "game_user", "game_xp", 1234);
    EXPECT_EQ(sdk().designEventCount(), 2);
    ASSERT_FALSE(log.empty());
    // The build is configured before initialize, and the first captured line has to name it.
    EXPECT_NE(log.front().find("android 1.6.0"), std::string::npos) << log.front();
    // The number follows the three joined parts after a space.
    EXPECT_NE(log.back().find("game:game_user:game_xp 1234"), std::string::npos) << log.back();
    for (const std::string& line : log) {
        EXPECT_EQ(line.find(kGameKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kSecretKey), std::string::npos) << line;
    }
}

}  // namespace

// The analytics keys come from the environment or the data folder's analytics.conf, the
// environment first; a key that is not of the service's form leaves the pair unusable.
#include "app/AnalyticsKeys.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const std::string kGameKey = "0123456789abcdef0123456789abcdef";
const std::string kSecretKey = "0123456789abcdef0123456789abcdef01234567";

TEST(AnalyticsKeysTest, ReadsTheFileAndLetsTheEnvironmentWin) {
    TempDir data;
    EXPECT_FALSE(AnalyticsKeys::read("", "", data.path()).given());

    data.write("analytics.conf", "# keys of the test build\n  game_key = " + kGameKey + "  # the game\n" +
                                     "secret_key=" + kSecretKey + "\r\nother = 1\n");
    AnalyticsKeys fromFile = AnalyticsKeys::read("", "", data.path());
    EXPECT_EQ(fromFile.gameKey, kGameKey);
    EXPECT_EQ(fromFile.secretKey, kSecretKey);
    EXPECT_TRUE(fromFile.wellFormed());

    const std::string otherGameKey(32, 'a');
    AnalyticsKeys mixed = AnalyticsKeys::read(otherGameKey, "", data.path());
    EXPECT_EQ(mixed.gameKey, otherGameKey);
    EXPECT_EQ(mixed.secretKey, kSecretKey);
}

TEST(AnalyticsKeysTest, OnlyTheServicesFormIsWellFormed) {
    EXPECT_TRUE((AnalyticsKeys{kGameKey, kSecretKey}).wellFormed());
    EXPECT_FALSE((AnalyticsKeys{kGameKey, ""}).wellFormed());
    EXPECT_FALSE((AnalyticsKeys{kGameKey + "0", kSecretKey}).wellFormed());
    EXPECT_FALSE((AnalyticsKeys{"0123456789ABCDEF0123456789ABCDEF", kSecretKey}).wellFormed());
    EXPECT_TRUE((AnalyticsKeys{kGameKey, ""}).given());
}

}  // namespace

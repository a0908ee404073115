// The bridge registry: a registered method is called with its arguments; a call to a method
// nobody registered reports "not found" and changes nothing.
#include "reef/Bridge.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSignIn = "com/quorvexlabs/signin/SignInHelper";

class BridgeTest : public ::testing::Test {
protected:
    // The registry is a singleton, so whatever was registered before is cleared first. The
    // destructor clears it again because the handlers capture locals of the test body by
    // reference, and those are gone once the body ends.
    BridgeTest() { bridge.unregisterAll(); }
    ~BridgeTest() override { bridge.unregisterAll(); }
    reef::Bridge& bridge = reef::Bridge::getInstance();
};

TEST_F(BridgeTest, ARegisteredMethodGetsItsArgumentsAndAnswers) {
    reef::BridgeArgs seen;
    bridge.registerMethod("com/quorvexlabs/leaderboards/LeaderboardsHelper", "submitScore", "(Ljava/lang/String;I)V",
                          [&](const reef::BridgeArgs& args) {
                              seen = args;
                              return reef::BridgeValue(true);
                          });
    reef::BridgeResult result = bridge.call("com/quorvexlabs/leaderboards/LeaderboardsHelper", "submitScore",
                                            "(Ljava/lang/String;I)V", {std::string("board"), std::int32_t(12)});
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(result.asBool());
    // A wrong count ends the test here, since indexing past the end of seen would be undefined.
    // std::get throws when the argument holds another type, so the next two checks cover the
    // stored types as well as the values.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::get<std::string>(seen[0]), "board");
    EXPECT_EQ(std::get<std::int32_t>(seen[1]), 12);
}

TEST_F(BridgeTest, AnUnregisteredMethodIsNotFoundAndChangesNothing) {
    int calls = 0;
    bridge.registerMethod(kSignIn, "isSignedIn", "()Z", [&](const reef::BridgeArgs&) {
        ++calls;
        return reef::BridgeValue(true);
    });
    // Another method, another signature, another class: none of them reaches the one registered.
    const std::vector<std::tuple<std::string, std::string, std::string>> misses = {
        {kSignIn, "signIn", "()V"},
        {kSignIn, "isSignedIn", "()I"},
        {"com/quorvexlabs/signin/Other", "isSignedIn", "()Z"},
    };
    for (const auto& [classPath, method, signature] : misses) {
        reef::BridgeResult result = bridge.call(classPath, method, signature);
        // Only found tells a miss from a method that answered with an empty value: the conversions
        // below give false, 0 and an empty text for both.
        EXPECT_FALSE(result.found) << method << signature;
        EXPECT_FALSE(result.asBool());
        EXPECT_EQ(result.asInt(), 0);
        EXPECT_EQ(result.asString(), "");
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(bridge.hasMethod(kSignIn, "isSignedIn", "()Z"));
    EXPECT_FALSE(bridge.hasMethod(kSignIn, "signIn", "()V"));
}

TEST_F(BridgeTest, ResultsConvertToWhatTheCallerAsks) {
    struct Case {
        reef::BridgeValue value;
        bool asBool;
        std::int64_t asInt;
        std::string asString;
    };
    // The non-zero numbers count as true, even -3, and 2.75 is cut to 2. The 1 << 40 row fails if
    // asInt goes through 32 bits. Numbers give no text, and the text "en" gives neither truth nor
    // a number.
    const std::vector<Case> cases = {
        {reef::BridgeValue(), false, 0, ""},
        {true, true, 1, ""},
        {std::int32_t(-3), true, -3, ""},
        {std::int64_t(1) << 40, true, std::int64_t(1) << 40, ""},
        {2.75, true, 2, ""},
        {std::string("en"), false, 0, "en"},
    };
    for (const Case& c : cases) {
        reef::BridgeResult result{true, c.value};
        EXPECT_EQ(result.asBool(), c.asBool);
        EXPECT_EQ(result.asInt(), c.asInt);
        EXPECT_EQ(result.asString(), c.asString);
    }
}

TEST_F(BridgeTest, AMethodMayRegisterMethodsWhileItRuns) {
    // The handler replaces its own entry while it runs and must still return 1 afterwards, so the
    // registry has to keep the running function alive until it returns. The second call finds the
    // new entry and gives 2.
    bridge.registerMethod(kSignIn, "signIn", "()V", [&](const reef::BridgeArgs&) {
        bridge.registerMethod(kSignIn, "signIn", "()V", [](const reef::BridgeArgs&) { return reef::BridgeValue(2); });
        return reef::BridgeValue(1);
    });
    EXPECT_EQ(bridge.call(kSignIn, "signIn", "()V").asInt(), 1);
    EXPECT_EQ(bridge.call(kSignIn, "signIn", "()V").asInt(), 2);
}

}  // namespace

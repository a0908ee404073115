/*
 * Passes leaderboard requests to the Java helper over the bridge, with nothing returned to the
 * caller.
 */
#include "platform/QuorvexLeaderboardHelper.h"

#include "reef/Bridge.h"

#include <cstdint>

const char* const QuorvexLeaderboardHelper::mLeaderboardsClassName = "com/quorvexlabs/leaderboards/LeaderboardsHelper";

void QuorvexLeaderboardHelper::submitScore(int score, const std::string& identifier) {
    // The Java method takes the identifier first and the number second, the reverse of this
    // function's parameters. The argument list must follow the order in the signature, as it must
    // in increaseScore.
    reef::Bridge::getInstance().call(mLeaderboardsClassName, "submitScore", "(Ljava/lang/String;I)V",
                                     {identifier, static_cast<std::int32_t>(score)});
}

void QuorvexLeaderboardHelper::increaseScore(int amount, const std::string& identifier) {
    reef::Bridge::getInstance().call(mLeaderboardsClassName, "increaseScore", "(Ljava/lang/String;I)V",
                                     {identifier, static_cast<std::int32_t>(amount)});
}

void QuorvexLeaderboardHelper::showLeaderboards(const std::string& identifier) {
    reef::Bridge::getInstance().call(mLeaderboardsClassName, "openLeaderboard", "(Ljava/lang/String;)V", {identifier});
}

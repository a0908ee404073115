/*
 * Forwards achievement requests to the platform's Java class through the bridge, naming class,
 * method and JNI signature; both calls return nothing, so a failure is not reported to the caller.
 */
#include "platform/AchievementHelper.h"

#include "reef/Bridge.h"

const char* const AchievementHelper::mAchievementsClassName = "com/quorvexlabs/achievements/AchievementsHelper";

AchievementHelper* AchievementHelper::getInstance() {
    static AchievementHelper instance;
    return &instance;
}

void AchievementHelper::openAchievement(const std::string& identifier) {
    reef::Bridge::getInstance().call(mAchievementsClassName, "openAchievement", "(Ljava/lang/String;)V", {identifier});
}

void AchievementHelper::showAchievements() {
    reef::Bridge::getInstance().call(mAchievementsClassName, "showAchievements", "()V");
}

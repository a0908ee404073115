#pragma once
// Achievements on the platform's game services, addressed by their identifier texts
// (GameServiceIds). Unlocking is idempotent there, so opening one again is harmless.
#include <string>

class AchievementHelper {
public:
    static AchievementHelper* getInstance();
    static const char* const mAchievementsClassName;

    static void openAchievement(const std::string& identifier);
    static void showAchievements();

private:
    AchievementHelper() = default;
};

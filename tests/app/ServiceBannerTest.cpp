// The banners the desktop's game services show over the game, as a phone's do: one for each
// achievement newly unlocked and each score sent, in the player's language, one after another,
// and carried over when the scene changes under one.
#include <string>
#include <vector>

#include "app/ServiceBanner.h"
#include "data/CloudSaveManager.h"
#include "localplatform/LocalPlatform.h"
#include "platform/AchievementHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "reef/Director.h"
#include "reef/Label.h"
#include "reef/Scene.h"
#include "support/ScreenFixture.h"

namespace {

class ServiceBannerTest : public ScreenFixture {
protected:
    ServiceBannerTest() {
        localplatform::LocalPlatformOptions platform;
        platform.dataDir = dataDir().path();
        platform.useDesktopTools = false;
        localplatform::registerPlatformServices(platform);
        ServiceBanner::start();
        runScene();
    }

    // The texts of the banner on the running scene, top line first; empty when none shows.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        reef::Node* banner = findByTag(ServiceBanner::kTag);
        if (!banner) return texts;
        for (reef::Node* child : banner->getChildren())
            if (auto* label = dynamic_cast<reef::Label*>(child)) texts.push_back(label->getString());
        return texts;
    }
    void waitOutBanner() { stepSeconds(ServiceBanner::kSeconds + 0.05f); }
};

TEST_F(ServiceBannerTest, BannersComeOneAfterAnotherAndAnAchievementOnlyTheFirstTime) {
    AchievementHelper::openAchievement(GameServiceIds::identifier(2));
    AchievementHelper::openAchievement(GameServiceIds::identifier(2));  // opened at every meal
    QuorvexLeaderboardHelper::submitScore(57, GameServiceIds::identifier(1));
    QuorvexLeaderboardHelper::increaseScore(1, GameServiceIds::identifier(7));
    stepFrames(1);

    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Achievement unlocked!", "Eat 5 fish"}));
    EXPECT_EQ(ServiceBanner::getInstance().waiting(), 2u);
    reef::Node* banner = findByTag(ServiceBanner::kTag);
    const reef::Rect visible(reef::Director::getInstance()->getVisibleOrigin(),
                             reef::Director::getInstance()->getVisibleSize());
    EXPECT_TRUE(visible.containsPoint(banner->getPosition()));
    EXPECT_LE(banner->getPositionX() + banner->getContentSize().width, visible.getMaxX());

    waitOutBanner();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Score sent to the rankings", "XP: 57"}));
    waitOutBanner();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Score sent to the rankings", "Daily challenges: 1"}));
    waitOutBanner();
    EXPECT_TRUE(shownTexts().empty());
    // Unlocked once, for good: opening it again later shows nothing.
    AchievementHelper::openAchievement(GameServiceIds::identifier(2));
    stepFrames(1);
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(ServiceBannerTest, ABannerSpeaksThePlayersLanguageAndFollowsANewScene) {
    CloudSaveManager::getInstance()->setStringForKey("language", "de");
    AchievementHelper::openAchievement(GameServiceIds::identifier(3));
    stepFrames(1);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Erfolg freigeschaltet!", "Friss 25 Fische"}));

    reef::Director::getInstance()->replaceScene(reef::Scene::create());
    stepFrames(2);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Erfolg freigeschaltet!", "Friss 25 Fische"})) << "lost with the old scene";
    waitOutBanner();
    EXPECT_TRUE(shownTexts().empty());
}

}  // namespace

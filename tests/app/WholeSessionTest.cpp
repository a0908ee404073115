// One whole session on this desktop's platform side, driven like a player through touches
// and the back key: the cloud question (yes, don't ask again), a language, a game lost, its
// results, a replay, back to the menu, quit. The next start finds everything as it was left.
#include <cstdlib>
#include <memory>

#include "app/AppDelegate.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/SeededRandom.h"
#include "data/SingletonRegistry.h"
#include "game/Enemy.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "localplatform/LocalPlatform.h"
#include "reef/Director.h"
#include "reef/UserDefault.h"
#include "screens/EndGameScene.h"
#include "screens/MainMenuScene.h"
#include "screens/SavedGamesPopup.h"
#include "screens/SplashScreen.h"
#include "screens/TranslateScene.h"
#include "screens/TutorialBox.h"
#include "support/ScreenFixture.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

class WholeSessionTest : public ScreenFixture {
protected:
    WholeSessionTest() {
        localplatform::LocalPlatformOptions platform;
        platform.dataDir = dataDir().path();
        platform.cloudDir = dataDir().file("cloud");
        platform.useDesktopTools = false;
        localplatform::registerPlatformServices(platform);
    }

    void launch() {
        m_app = std::make_unique<AppDelegate>();
        ASSERT_TRUE(m_app->applicationDidFinishLaunching());
        stepFrames(1);
    }
    // The process ends after a quit: the run loop's last word, then nothing stays in memory.
    void endProcess() {
        ASSERT_TRUE(reef::Director::getInstance()->isEnding());
        m_app->applicationDidEnterBackground();
        m_app.reset();
        reef::Director::getInstance()->reset();
        SingletonRegistry::resetAll();
        reef::UserDefault& preferences = reef::UserDefault::getInstance();
        preferences.setDataFolder(preferences.getDataFolder());  // read back from disk
    }

    // Waits for the node with the tag on the screen of type T, lets its animations end, taps it.
    template <class T>
    void tapOn(int tag) {
        ASSERT_TRUE(stepUntil([&] { return screen<T>() && findByTag(tag); })) << "no " << tag;
        stepSeconds(0.6f);
        tap(findByTag(tag));
    }
    // Plays until the fish swims, closing every tutorial page on the way.
    GameScene* playUntilTheFishSwims() {
        GameScene* game = nullptr;
        stepUntil([&] {
            game = screen<GameScene>();
            if (!game) return false;
            if (auto* page = dynamic_cast<TutorialBox*>(game->getChildByTag(GameScene::TUTORIAL_TAG))) {
                stepSeconds(0.5f);
                tap(page->getCloseButton());
                return false;
            }
            return game->getPlayer() && GameManager::getInstance()->isGameRunning();
        });
        return game;
    }

    std::unique_ptr<AppDelegate> m_app;
};

TEST_F(WholeSessionTest, APlayerSessionAndTheNextStartFindItAsLeft) {
    launch();
    tapOn<SplashScreen>(SavedGamesPopup::kCheckboxTag);
    tap(findByTag(SavedGamesPopup::kYesTag));
    tapOn<TranslateScene>(0);  // English
    tapOn<MainMenuScene>(MainMenuScene::kPlayTag);

    GameScene* game = playUntilTheFishSwims();
    ASSERT_NE(game, nullptr);
    // A big fish waits where the player steers.
    reef::Vec2 fish = game->getPlayer()->getPosition();
    Enemy* shark = Enemy::create(NPC::ENEMY, 8, 1.0f);
    shark->setSpeed(reef::Vec2());
    shark->setPosition(fish + reef::Vec2(250, 0));
    game->addCreature(shark);
    touchDown(fish.x + 300, fish.y);
    ASSERT_TRUE(stepUntil([this] { return screen<EndGameScene>() != nullptr; }));
    touchUp(fish.x + 300, fish.y);
    const int gamesPlayed = store().getIntegerForKey("games_played", 0);
    EXPECT_EQ(gamesPlayed, 1);

    tapOn<EndGameScene>(EndGameScene::REPLAY_TAG);
    ASSERT_NE(playUntilTheFishSwims(), nullptr);
    // A little play: time counts, experience comes. The sea's dice are fixed for it, so that
    // no fish of chance ends the game that the player is about to leave for the menu.
    SeededRandom::game().seed(1);
    stepSeconds(2.0f);
    const int xp = GameManager::getInstance()->currentXP();
    pressBack();  // the game is saved, the menu opens
    ASSERT_TRUE(stepUntil([this] { return screen<MainMenuScene>() != nullptr; }));
    ASSERT_NE(findByTag(MainMenuScene::kContinueTag), nullptr);
    stepSeconds(0.5f);
    const std::string leftAs = store().serializeToString();
    pressBack();  // the bare menu quits
    endProcess();

    // The next start: no question, the progress from the cloud folder, the language asked again.
    launch();
    ASSERT_TRUE(stepUntil([this] { return screen<TranslateScene>() != nullptr; }));
    EXPECT_EQ(findByTag(SplashScreen::kPopupTag), nullptr);
    EXPECT_EQ(store().serializeToString(), leftAs);
    tapOn<TranslateScene>(0);
    tapOn<MainMenuScene>(MainMenuScene::kContinueTag);
    ASSERT_TRUE(stepUntil([this] { return screen<GameScene>() != nullptr; }));
    EXPECT_EQ(GameManager::getInstance()->currentXP(), xp);
    EXPECT_EQ(store().getIntegerForKey("games_played", 0), gamesPlayed + 1) << "the game played again counts";
    EXPECT_EQ(reef::UserDefault::getInstance().getIntegerForKey("cloudsaves_enabled", 0), 1);
    EXPECT_EQ(store().getStringForKey("language", "--"), "en");
}

}  // namespace

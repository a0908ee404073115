// Soak: N whole games by the bot in one process on the real desktop platform side, each from
// the egg until the fish dies (or wins), saved as the game saves; the resident memory is
// sampled after every game. Fails when it grows by more than 5 % after the warm-up (the first
// tenth of the games).
//   gillcrest_soak [--games N]   (default 100)
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "data/SeededRandom.h"
#include "game/GameBot.h"
#include "game/GameFixture.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "localplatform/LocalPlatform.h"
#include "reef/Director.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

int gGames = 100;
constexpr int kMinute = 60 * 60;
constexpr double kGrowthGoalPercent = 5.0;

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class SoakTest : public GameFixture {
protected:
    GameBot bot{GameBot::Goal::Grow,
                {[this](reef::Vec2 p) { touchDown(p.x, p.y); }, [this](reef::Vec2 p) { touchMove(p.x, p.y); },
                 [this](reef::Vec2 p) { touchUp(p.x, p.y); }, [this](reef::Vec2 p) { tap(p.x, p.y, 1); }}};

    struct Outcome {
        int size = 0;
        int frames = 0;
        bool over = false;  // died or won, rather than out of frames
    };

    // Steers until the game is over or the budget is spent; true when it is over.
    bool playFor(GameScene* scene, GameBot::Goal goal, int frames, Outcome& outcome) {
        bot.setGoal(goal);
        for (int frame = 0; frame < frames && gameScene() == scene; ++frame, ++outcome.frames) {
            GameManager& game = *GameManager::getInstance();
            if (game.isGameWon() || (scene->getPlayer() && scene->getPlayer()->isBeingEaten())) {
                bot.lift();
                return true;
            }
            if (game.isGameRunning()) bot.steer(*scene);
            stepFrames(1);
        }
        bot.lift();
        return gameScene() != scene;
    }

    // One game from the egg: grow for up to three minutes, then seek a death; the results
    // follow, and the store is saved as the game saves it when it goes to the background.
    Outcome playOneGame(unsigned seed) {
        GameWriter::forTests().resetLoadedGame();  // as the menu's "play" starts a game
        if (runningScene()) {
            reef::Director::getInstance()->replaceScene(loadedGameScene());
            stepFrames(1);
        } else {
            runScene(loadedGameScene());
        }
        Outcome outcome;
        GameScene* scene = gameScene();
        if (!scene) return outcome;
        scene->setRandomSpawning(true);
        SeededRandom::game().seed(seed);
        scene->seedEnemySizes(seed);
        outcome.over = playFor(scene, GameBot::Goal::Grow, 3 * kMinute, outcome) ||
                       playFor(scene, GameBot::Goal::Die, 2 * kMinute, outcome);
        outcome.size = GameManager::getInstance()->playerSize();
        stepFrames(60);
        CloudSaveManager::getInstance()->saveToCloud();
        return outcome;
    }
};

TEST_F(SoakTest, WholeGamesByTheBotKeepTheirMemory) {
    localplatform::LocalPlatformOptions platform;
    platform.dataDir = dataDir().path();
    platform.useDesktopTools = false;
    localplatform::registerPlatformServices(platform);
    skipTutorials();

    std::vector<long> resident;
    const int warmUp = std::max(1, gGames / 10);
    long frames = 0;
    int over = 0;
    for (int game = 0; game < gGames; ++game) {
        Outcome outcome = playOneGame(1000u + static_cast<unsigned>(game));
        frames += outcome.frames;
        over += outcome.over;
        resident.push_back(residentKilobytes());
        if (game % 100 == 0 || game + 1 == gGames)
            std::printf("[ soak     ] game %d: size %d after %d frames, resident %ld kB\n", game + 1, outcome.size,
                        outcome.frames, resident.back());
    }
    std::printf("[ soak     ] %d of %d games ended in a death or a win; %ld frames played\n", over, gGames, frames);
    long atWarmUp = resident[static_cast<std::size_t>(warmUp - 1)];
    long peakAfter = *std::max_element(resident.begin() + warmUp - 1, resident.end());
    double growth = 100.0 * double(peakAfter - atWarmUp) / double(atWarmUp);
    std::printf("[ soak     ] %d games: resident %ld kB after the first %d, peak %ld kB after, growth %.2f %% "
                "(goal at most %.0f %%)\n",
                gGames, atWarmUp, warmUp, peakAfter, growth, kGrowthGoalPercent);
    EXPECT_LE(growth, kGrowthGoalPercent);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--games") == 0) gGames = std::max(1, std::atoi(argv[i + 1]));
    }
    return RUN_ALL_TESTS();
}

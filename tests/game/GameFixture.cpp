/*
 * Puts a chosen game state into the stores, builds a game scene from it and lets a test arrange
 * that scene and read back what the game did. continueGame() writes the save, loads it and runs
 * the scene; place() and putPlayer() then work on whatever gameScene() finds on the running scene,
 * so they come after it. Results are read from three places: the scene on screen, the calls
 * recorded by the bridge and the saved snapshot.
 */
#include "game/GameFixture.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "game/Enemy.h"
#include "game/Fisherman.h"
#include "game/Player.h"
#include "platform/AchievementHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "reef/Director.h"
#include "reef/Scene.h"
#include "reef/TransitionFade.h"
#include "reef/UserDefault.h"
#include "screens/EndGameScene.h"
#include "screens/GameWonScene.h"
#include "screens/MainMenuScene.h"

namespace {

// Looks only at direct children of the scene, and gives nullptr for a null scene, so callers can
// pass the running scene unchecked.
GameScene* gameLayerOf(reef::Scene* scene) {
    if (!scene) return nullptr;
    for (reef::Node* child : scene->getChildren())
        if (auto* game = dynamic_cast<GameScene*>(child)) return game;
    return nullptr;
}

// A missing argument and one that isn't text both come back as "", so callers can compare without
// checking the call's shape.
std::string textArg(const BridgeRecorder::Call& call, std::size_t index) {
    if (index >= call.args.size()) return "";
    const std::string* text = std::get_if<std::string>(&call.args[index]);
    return text ? *text : "";
}

}  // namespace

void GameFixture::SetUp() {
    ScreenFixture::SetUp();
    // Comes after the base set-up, so that flow is the navigator left in place when the test
    // starts.
    Navigator::install(&flow);
    bridge.answer(AchievementHelper::mAchievementsClassName, "openAchievement", "(Ljava/lang/String;)V");
    bridge.answer(QuorvexLeaderboardHelper::mLeaderboardsClassName, "increaseScore", "(Ljava/lang/String;I)V");
}

void GameFixture::skipTutorials() {
    GameManager* game = GameManager::getInstance();
    for (const char* page : {"move", "bonus", "fisherman"}) game->setTutorialShown(page);
    for (int size = 1; size <= 8; ++size) game->setTutorialShown("level" + std::to_string(size));
}

// The saved values must be in the store before loadedGameScene() reads them, and random spawning
// goes off before the scene runs its first frame.
GameScene* GameFixture::continueGame(int size, int xp) {
    skipTutorials();
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->setBoolForKey("game_started", true);
    store->setIntegerForKey("player_size", size);
    store->setIntegerForKey("current_xp", xp);
    reef::Scene* next = loadedGameScene();
    if (GameScene* game = gameLayerOf(next)) game->setRandomSpawning(false);
    if (runningScene()) {
        reef::Director::getInstance()->replaceScene(next);
        stepFrames(1);
    } else {
        runScene(next);
    }
    return gameScene();
}

reef::Scene* GameFixture::loadedGameScene() {
    GameWriter::forTests().loadGame();
    return GameScene::scene();
}

GameScene* GameFixture::gameScene() const { return gameLayerOf(runningScene()); }

// A failed ASSERT leaves only this helper; the calling test runs on unless it checks for the
// failure itself.
void GameFixture::pressMenuButton(int tag) {
    ASSERT_NE(findByTag<MainMenuScene>(MainMenuScene::kLayerTag), nullptr) << "the menu is not on screen";
    reef::Node* button = findByTag(tag);
    ASSERT_NE(button, nullptr) << "no button " << tag;
    tap(button);
    stepFrames(1);
}

bool GameFixture::showsResults(bool orWon) const {
    reef::Scene* scene = runningScene();
    // During a fade the running scene is the transition, so the incoming scene is examined:
    // results count as shown from the start of the fade.
    if (auto* fade = dynamic_cast<reef::TransitionFade*>(scene)) scene = fade->getInScene();
    if (!scene) return false;
    for (reef::Node* child : scene->getChildren())
        if (dynamic_cast<EndGameScene*>(child) || (orWon && dynamic_cast<GameWonScene*>(child))) return true;
    return false;
}

Enemy* GameFixture::place(NPC::NPCType_t type, int size, reef::Vec2 position, float scale) {
    Enemy* creature = Enemy::create(type, size, scale);
    creature->setScale(scale);
    creature->setRotation(0.0f);
    creature->stopAllActions();
    creature->setSpeed(reef::Vec2());
    creature->setPosition(position);
    // Recounted last, once scale, rotation and position have their final values.
    creature->countHitPointAndSizeReal();
    gameScene()->addCreature(creature);
    return creature;
}

void GameFixture::putPlayer(reef::Vec2 position) {
    GameScene* scene = gameScene();
    Player* fish = scene ? scene->getPlayer() : nullptr;
    if (!fish) {
        // Records a failure without ending the test, and nothing is moved.
        ADD_FAILURE() << "no fish to place";
        return;
    }
    fish->stopAllActions();
    fish->setScale(1.0f);
    fish->setPosition(position);
    fish->setTarget(position);  // arrived: it stays there
    fish->countHitPointAndSizeReal();
}

std::vector<std::string> GameFixture::eventLabels() const { return analyticsLabels(); }

int GameFixture::eventCount(const std::string& label) const {
    std::vector<std::string> labels = eventLabels();
    return static_cast<int>(std::count(labels.begin(), labels.end(), label));
}

// Turns each recorded identifier back into its serial by trying 1 to 66. One that matches no
// serial is left out; one opened twice is listed twice.
std::vector<int> GameFixture::openedAchievements() const {
    std::vector<int> serials;
    for (const BridgeRecorder::Call& call : bridge.calls) {
        if (call.method != "openAchievement") continue;
        std::string identifier = textArg(call, 0);
        for (int serial = 1; serial <= 66; ++serial)
            if (GameServiceIds::identifier(serial) == identifier) serials.push_back(serial);
    }
    return serials;
}

void GameFixture::waitForTheHookInTheSea(Fisherman* fisherman) {
    // 60 * 600 is 36000 frames, ten minutes at 60 a second. Immortality is renewed each frame so
    // that it can't run out during the wait.
    for (int frame = 0; frame < 60 * 600 && !(fisherman->isHookDown() && !fisherman->isCatching()); ++frame) {
        GameWriter::forTests().setBonusTime(GameManager::Bonus::Immortality, 100.0f);
        putPlayer({100, 100});
        stepFrames(1);
    }
    // Moving the boat carries the hook along: with the hook's hit centre at 700 the boat drops by
    // 300, with it at 250 the boat rises by 150.
    if (fisherman->isHookDown())
        fisherman->setPositionY(fisherman->getPositionY() - (fisherman->getHitCentre().y - 400.0f));
}

int GameFixture::savedInt(const std::string& key) {
    // An entry is "key:value," at the start or after a comma or a semicolon. (No <regex>: GCC 12
    // warns inside it in the sanitizer build, and warnings are errors.)
    const std::string snapshot = reef::UserDefault::getInstance().getStringForKey("data");
    const std::string name = key + ":";
    for (size_t at = snapshot.find(name); at != std::string::npos; at = snapshot.find(name, at + 1)) {
        // Skips a longer key with the same ending: in "current_xp:250," a search for "xp" finds
        // "xp:" after an underscore and moves on.
        if (at > 0 && snapshot[at - 1] != ',' && snapshot[at - 1] != ';') continue;
        const size_t start = at + name.size();
        const size_t end = snapshot.find(',', start);
        if (end == std::string::npos) return -1;
        int value = 0;
        const auto [stop, error] = std::from_chars(snapshot.data() + start, snapshot.data() + end, value);
        // The whole text up to the comma must be a number that fits an int: "250" gives 250, while
        // "2.5", an empty value or an overflow gives -1. A stored -1 therefore looks the same as
        // no entry.
        return error == std::errc() && stop == snapshot.data() + end && end > start ? value : -1;
    }
    return -1;
}

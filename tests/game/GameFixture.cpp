#include "game/GameFixture.h"

#include <algorithm>
#include <variant>

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/SingletonRegistry.h"
#include "game/Enemy.h"
#include "game/Player.h"
#include "platform/AchievementHelper.h"
#include "platform/AnalyticsHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "reef/Director.h"
#include "reef/Scene.h"

namespace {

GameScene* gameLayerOf(reef::Scene* scene) {
    if (!scene) return nullptr;
    for (reef::Node* child : scene->getChildren())
        if (auto* game = dynamic_cast<GameScene*>(child)) return game;
    return nullptr;
}

std::string textArg(const BridgeRecorder::Call& call, std::size_t index) {
    if (index >= call.args.size()) return "";
    const std::string* text = std::get_if<std::string>(&call.args[index]);
    return text ? *text : "";
}

}  // namespace

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    SingletonRegistry::resetAll();
    Navigator::install(&flow);
    const char* analytics = AnalyticsHelper::mAnalyticsClassName;
    bridge.answer(analytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    bridge.answer(analytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V");
    bridge.answer(AchievementHelper::mAchievementsClassName, "openAchievement", "(Ljava/lang/String;)V");
    bridge.answer(QuorvexLeaderboardHelper::mLeaderboardsClassName, "increaseScore", "(Ljava/lang/String;I)V");
}

void GameFixture::TearDown() {
    Navigator::install(nullptr);
    EngineFixture::TearDown();
    SingletonRegistry::resetAll();
}

void GameFixture::skipTutorials() {
    GameManager* game = GameManager::getInstance();
    for (const char* page : {"move", "bonus", "fisherman"}) game->setTutorialShown(page);
    for (int size = 1; size <= 8; ++size) game->setTutorialShown("level" + std::to_string(size));
}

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
    GameManager::getInstance()->loadGame();
    return GameScene::scene();
}

GameScene* GameFixture::gameScene() const { return gameLayerOf(runningScene()); }

Enemy* GameFixture::place(NPC::NPCType_t type, int size, reef::Vec2 position, float scale) {
    Enemy* creature = Enemy::create(type, size, scale);
    creature->setScale(scale);
    creature->setRotation(0.0f);
    creature->stopAllActions();
    creature->setSpeed(reef::Vec2());
    creature->setPosition(position);
    creature->countHitPointAndSizeReal();
    gameScene()->addCreature(creature);
    return creature;
}

void GameFixture::putPlayer(reef::Vec2 position) {
    GameScene* scene = gameScene();
    Player* fish = scene ? scene->getPlayer() : nullptr;
    if (!fish) {
        ADD_FAILURE() << "no fish to place";
        return;
    }
    fish->stopAllActions();
    fish->setScale(1.0f);
    fish->setPosition(position);
    fish->setTarget(position);  // arrived: it stays there
    fish->countHitPointAndSizeReal();
}

std::vector<std::string> GameFixture::eventLabels() const {
    std::vector<std::string> labels;
    for (const BridgeRecorder::Call& call : bridge.calls)
        if (call.method == "logEvent") labels.push_back(textArg(call, 2));
    return labels;
}

int GameFixture::eventCount(const std::string& label) const {
    std::vector<std::string> labels = eventLabels();
    return static_cast<int>(std::count(labels.begin(), labels.end(), label));
}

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

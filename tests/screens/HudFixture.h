#pragma once
// The headless engine with a fresh game state in English, a scene to put widgets on, and a
// bridge that records analytics events.
#include "support/BridgeRecorder.h"
#include "support/EngineFixture.h"

#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/EnemiesManager.h"
#include "data/GameManager.h"
#include "data/LevelManager.h"
#include "data/QuestManager.h"
#include "data/TranslateManager.h"
#include "data/TutorialManager.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"

#include <string>
#include <vector>

class HudFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resetGameData();
        CloudSaveManager::getInstance()->setStringForKey("language", "en");
        bridge.answer(AnalyticsHelper::mAnalyticsClassName, "logEvent",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        scene = runScene();
        expectNoLeaks();
    }
    void TearDown() override {
        resetGameData();  // the managers are Ref objects too
        EngineFixture::TearDown();
    }

    static void resetGameData() {
        CloudSaveManager::resetForTests();
        GameManager::resetForTests();
        QuestManager::resetForTests();
        TranslateManager::resetForTests();
        TutorialManager::resetForTests();
        CalendarManager::resetForTests();
        EnemiesManager::resetForTests();
        LevelManager::resetForTests();
    }

    // Analytics labels sent so far.
    std::vector<std::string> analyticsLabels() const {
        std::vector<std::string> labels;
        for (const BridgeRecorder::Call& call : bridge.calls) labels.push_back(std::get<std::string>(call.args.at(2)));
        return labels;
    }

    static bool shows(const reef::Sprite* sprite, const std::string& picture) {
        return sprite->getTexture() == reef::TextureCache::getInstance().addImage(picture);
    }

    BridgeRecorder bridge;
    reef::Scene* scene = nullptr;
};

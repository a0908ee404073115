// Every picture, sound and font the game asks for exists in Resources and decodes. The names
// are not listed here: the engine reports each one the game asks for while the test plays
// through every branch that picks a picture, a sound or a font.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/CloudSaveManager.h"
#include "data/ExperienceCurve.h"
#include "data/GameManager.h"
#include "data/GameWriter.h"
#include "data/QuestManager.h"
#include "data/QuestXMLReader.h"
#include "data/SingletonRegistry.h"
#include "game/Enemy.h"
#include "game/GameCreatureArt.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "reef/Director.h"
#include "reef/FileUtils.h"
#include "reef/FontCache.h"
#include "reef/Scene.h"
#include "reef/Texture.h"
#include "screens/BubbleWithXP.h"
#include "screens/GameInfoBox.h"
#include "support/EngineFixture.h"

namespace {

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

std::string fullPath(const std::string& name) { return reef::FileUtils::getInstance().fullPathForFilename(name); }

bool pictureDecodes(const std::string& name) { return !reef::Image::loadFromFile(fullPath(name)).empty(); }

bool fontOpens(const std::string& name) {
    if (TTF_Init() != 0) return false;
    TTF_Font* font = TTF_OpenFont(fullPath(name).c_str(), 20);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return font != nullptr;
}

// Decodes the whole file through SDL_mixer on the dummy audio driver.
bool soundDecodes(const std::string& name) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    bool decoded = false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        Mix_Chunk* chunk = Mix_LoadWAV(fullPath(name).c_str());
        decoded = chunk && chunk->alen > 0;
        if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return decoded;
}

class AssetPathsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SingletonRegistry::resetAll();
        reef::TextureCache::getInstance().setRequestObserver(
            [this](const std::string& name, bool) { pictures.insert(name); });
        reef::FontCache::getInstance().setRequestObserver([this](const std::string& name, bool) { fonts.insert(name); });
    }
    void TearDown() override {
        reef::TextureCache::getInstance().setRequestObserver(nullptr);
        reef::FontCache::getInstance().setRequestObserver(nullptr);
        EngineFixture::TearDown();
        SingletonRegistry::resetAll();
    }

    // A game scene on a quiet field (nothing spawns at random), running at once.
    GameScene* startGame() {
        GameWriter::forTests().loadGame();
        reef::Scene* next = GameScene::scene();
        auto* game = dynamic_cast<GameScene*>(next->getChildren().front());
        game->setRandomSpawning(false);
        if (runningScene()) {
            reef::Director::getInstance()->replaceScene(next);
            stepFrames(1);
        } else {
            runScene(next);
        }
        return game;
    }

    // A new game: the egg cracks and hatches, every first page is read, the fish eats a small
    // fish and grows through every size (each size opens its page).
    void playNewGame() {
        GameScene* scene = startGame();
        stepFrames(300);
        for (int page = 0; page < 4; ++page) scene->closeTutorialCallback(nullptr);
        ASSERT_NE(scene->getPlayer(), nullptr);
        ASSERT_TRUE(GameManager::getInstance()->isGameRunning());

        Enemy* meal = Enemy::create(NPC::ENEMY, 0, 1.0f);
        meal->stopAllActions();
        meal->setSpeed(reef::Vec2());
        meal->setPosition(scene->getPlayer()->getPosition());
        scene->addCreature(meal);
        stepFrames(1);

        for (int size = 2; size <= 8; ++size) scene->increaseScore(static_cast<int>(ExperienceCurve::toEndOfSize(size)));
        EXPECT_EQ(scene->getPlayer()->getSize(), 8);
        scene->createChallengeCompleteBox();
    }

    // A continued game with every enemy kind known, met by every creature the game makes, with
    // the HUD showing each daily-challenge quest of the quest file.
    void playContinuedGame() {
        for (int kind = 0; kind <= 8; ++kind) GameManager::getInstance()->openKnownEnemy(kind);
        store().setBoolForKey("game_started", true);
        store().setIntegerForKey("player_size", 1);
        store().setIntegerForKey("current_xp", 0);
        GameScene* scene = startGame();

        for (int size = 0; size <= 8; ++size) scene->addCreature(Enemy::create(NPC::ENEMY, size, 1.0f));
        for (NPC::NPCType_t bonus : {NPC::BONUS_SPEED, NPC::BONUS_SLOW, NPC::BONUS_DEATH, NPC::BONUS_IMMORTALITY})
            scene->addCreature(Enemy::create(bonus, 0, 1.0f));
        scene->addCreature(Enemy::create(NPC::HARPOON, 100, 1.0f));
        scene->generateBubble(scene->getPlayer());
        BubbleWithXP::create([](reef::Ref*) {});
        stepFrames(20);  // past the 0.15 s animation swaps

        store().setBoolForKey("calendar_challange_started", true);
        QuestXMLReader* quests = QuestXMLReader::getInstance(QuestManager::kQuestFile);
        const int count = quests->readQuestsCount();
        EXPECT_GT(count, 0);
        for (int id = 0; id < count; ++id) {
            QuestManager::getInstance()->m_currentQuest = quests->getQuestById(static_cast<unsigned>(id));
            GameInfoBox::create(gameCreatureArt());
        }
    }

    std::set<std::string> pictures;
    std::set<std::string> fonts;
};

TEST_F(AssetPathsTest, EveryPictureSoundAndFontTheGameAsksForExistsAndDecodes) {
    playNewGame();
    playContinuedGame();

    std::set<std::string> sounds;
    for (const reef::NullAudioBackend::Call& call : audio().calls())
        if (call.what == "play") sounds.insert(call.file);

    for (const std::string& name : pictures) EXPECT_TRUE(pictureDecodes(name)) << "picture " << name;
    for (const std::string& name : sounds) EXPECT_TRUE(soundDecodes(name)) << "sound " << name;
    for (const std::string& name : fonts) EXPECT_TRUE(fontOpens(name)) << "font " << name;

    // A request observer that went deaf would pass the loops above with nothing to check.
    auto asked = [](const std::set<std::string>& names, const std::string& prefix) {
        for (const std::string& name : names)
            if (name.compare(0, prefix.size(), prefix) == 0) return true;
        return false;
    };
    for (const char* family : {"images/game/player/0_", "images/game/player/8_down", "images/game/enemies/8_open",
                               "images/game/enemies/7_small_off", "images/game/bonus/harpoon", "images/game/bonus/rod",
                               "images/game/tutorial/level8", "images/game/tutorial/fisherman", "images/game/buttons/",
                               "images/game/bg_game", "images/game/info_bar", "images/game/endgame_stat_box"})
        EXPECT_TRUE(asked(pictures, family)) << "no picture asked for under " << family;
    for (const char* sound : {"sounds/ham.mp3", "sounds/lvlup.mp3"})
        EXPECT_EQ(sounds.count(sound), 1u) << sound;
    EXPECT_EQ(fonts.count("fonts/cherrybombone.ttf"), 1u);
}

}  // namespace

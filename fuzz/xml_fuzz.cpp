// The XML loaders on any file: the first byte picks the file, the rest is its content. Its
// loader reads it and the game's lookups walk what it kept; ASan and UBSan watch.
#include "data/CloudSaveManager.h"
#include "data/EnemiesManager.h"
#include "data/LevelManager.h"
#include "data/PlayerLevelManager.h"
#include "data/QuestXMLReader.h"
#include "data/SingletonRegistry.h"
#include "data/TranslateManager.h"
#include "data/TutorialManager.h"
#include "reef/AutoreleasePool.h"
#include "reef/FileUtils.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {
    "xml/enemies.xml", "xml/level.xml", "xml/player_level.xml", "xml/tutorial.xml",
    "quest/quests.xml", "translate/translate_setting.xml", "translate/en/main.xml",
};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

// A Resources folder of the fuzzer's own, with an English language on offer unless the input
// is the settings file itself.
const fs::path& resources() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("gillcrest-fuzz-xml-" + std::to_string(::getpid()));
        for (const char* name : kFiles) fs::create_directories((path / name).parent_path());
        reef::FileUtils::getInstance().setResourceRoot(path.string());
        return path;
    }();
    return folder;
}

constexpr std::size_t kSettings = 5;
constexpr const char* kEnglishOnOffer = R"(<translations><language name="en"/></translations>)";

void write(std::size_t file, const std::string& content) {
    std::ofstream(resources() / kFiles[file], std::ios::binary | std::ios::trunc) << content;
}

// The chosen file holds the input, every other file its resting content; only the files
// that change are written.
void writeOnly(std::size_t chosen, const std::string& content) {
    static std::size_t previous = kFileCount;
    if (previous == kFileCount) {
        for (std::size_t i = 0; i < kFileCount; ++i) write(i, i == kSettings ? kEnglishOnOffer : "");
    } else if (previous != chosen) {
        write(previous, previous == kSettings ? kEnglishOnOffer : "");
    }
    write(chosen, content);
    previous = chosen;
}

template <class Catalogue>
void walk(Catalogue* catalogue) {
    for (const auto& info : catalogue->getInfos()) catalogue->getInfoByID(info->id);
    catalogue->getInfoByID(0);
}

void readWithItsLoader(std::size_t file) {
    switch (file) {
        case 0: walk(EnemiesManager::getInstance()); break;
        case 1: walk(LevelManager::getInstance()); break;
        case 2: walk(PlayerLevelManager::getInstance()); break;
        case 3:
            for (const char* page : {"welcome", "level2", "fisherman", ""}) TutorialManager::getInstance()->getInfoByID(page);
            break;
        case 4: {
            QuestXMLReader* quests = QuestXMLReader::getInstance("quest/quests.xml");
            // Each lookup reads the file again: a few ids reach every branch.
            int count = quests->readQuestsCount();
            for (int id = 0; id <= count && id < 64; ++id) quests->getQuestById(static_cast<unsigned>(id));
            break;
        }
        default: {
            TranslateManager* texts = TranslateManager::getInstance();
            texts->readAllTranslations();
            texts->readTextValue("play", "main");
            texts->isDabbingEnabled();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t file = data[0] % kFileCount;
    writeOnly(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    SingletonRegistry::resetAll();
    readWithItsLoader(file);
    reef::AutoreleasePool::getInstance().clear();
    return 0;
}

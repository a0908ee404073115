/*
 * Reads the game's XML files one after another and stops at the first that fails, returning a
 * sentence that names it. The fixed catalogues come first, then the language list, whose entries
 * decide which text files are read next. Each file passes through the same steps in readInto(),
 * and an empty string means success throughout.
 */
#include "data/GameDataFiles.h"

#include "reef/FileUtils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace {

struct DataFile {
    std::string name;
    std::string root;
};

// The catalogues' and quests' files, as their managers read them.
const DataFile kCatalogues[] = {
    {"xml/enemies.xml", "enemies"}, {"xml/level.xml", "levels"},   {"xml/player_level.xml", "levels"},
    {"xml/tutorial.xml", "tutorial"}, {"quest/quests.xml", "quests"},
};
constexpr const char* kLanguageList = "translate/translate_setting.xml";
// Every group of texts the screens look up, one file each per language.
constexpr const char* kTextGroups[] = {"calendar", "main", "notifications", "options", "quests", "rate_app", "saved_game", "tutorial"};

std::string lineOf(const std::string& bytes, std::ptrdiff_t offset) {
    const auto end = bytes.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(bytes.size()));
    return std::to_string(1 + std::count(bytes.begin(), end, '\n'));
}

std::string shown(const std::string& name) {
    return "the game's data file \"" + reef::FileUtils::getInstance().getResourceRoot() + "/" + name + "\"";
}

// Parses the file into doc; "" when it holds its root element, else why not.
std::string readInto(pugi::xml_document& doc, const DataFile& file) {
    // The checks run from the outside in, so the message names the earliest cause: no path, no
    // bytes, bad XML, then a missing root.
    const reef::FileUtils& files = reef::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(file.name);
    if (path.empty()) return shown(file.name) + " is missing";
    const std::string bytes = reef::FileUtils::readFile(path);
    if (bytes.empty()) return shown(file.name) + " is empty or cannot be read";
    pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    if (!parsed)
        return shown(file.name) + " is not well-formed XML (line " + lineOf(bytes, parsed.offset) + ": " + parsed.description() + ")";
    if (!doc.child(file.root.c_str())) return shown(file.name) + " has no <" + file.root + "> element";
    return "";
}

}  // namespace

namespace GameDataFiles {

std::string check() {
    pugi::xml_document doc;
    for (const DataFile& file : kCatalogues) {
        if (std::string problem = readInto(doc, file); !problem.empty()) return problem;
    }
    // Loading replaces the last catalogue in doc, which must keep the language list for the loop
    // below.
    if (std::string problem = readInto(doc, {kLanguageList, "translations"}); !problem.empty()) return problem;
    std::vector<std::string> languages;
    // Every child node counts, whatever its tag; its name becomes a folder under "translate/".
    for (pugi::xml_node node = doc.child("translations").first_child(); node; node = node.next_sibling())
        languages.emplace_back(node.attribute("name").as_string(""));
    if (languages.empty()) return shown(kLanguageList) + " lists no language";
    for (const std::string& language : languages) {
        // Two languages mean 2 * 8 = 16 files, each parsed into its own document and dropped at
        // once.
        for (const char* group : kTextGroups) {
            pugi::xml_document texts;
            std::string problem = readInto(texts, {"translate/" + language + "/" + group + ".xml", "translations"});
            if (!problem.empty()) return problem;
        }
    }
    return "";
}

}  // namespace GameDataFiles

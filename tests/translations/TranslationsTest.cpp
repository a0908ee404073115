// The shipped translations: every text the game looks up exists in every language, and the
// game font can draw every character of it (a missing glyph shows as a box on a plate).
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The paths below are built from one another, which works because constants in one source file are
// initialised from top to bottom.
const std::string kResources = GILLCREST_TEST_RESOURCES;
const std::string kTranslateDir = kResources + "/translate/";
const std::string kRequiredKeys =
    std::string(GILLCREST_SOURCE_DIR) + "/tests/translations/required_keys.txt";
// The build places the packaged font under Resources; a fresh checkout may not have it yet.
const std::string kGameFont = kResources + "/fonts/cherrybombone.ttf";
const std::string kSystemFont = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf";

struct TextKey {
    std::string group;
    std::string key;
};

using Group = std::map<std::string, std::string>;

// True for anything stat can reach, a folder included.
bool fileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The load result is not checked: an unreadable file gives an empty list, which the test of the
// shipped languages then reports.
std::vector<std::string> listedLanguages() {
    pugi::xml_document doc;
    doc.load_file((kTranslateDir + "translate_setting.xml").c_str());
    std::vector<std::string> codes;
    for (pugi::xml_node language : doc.child("translations").children()) {
        codes.push_back(language.attribute("name").as_string());
    }
    return codes;
}

// "group key" per line; blank lines and lines starting with '#' are skipped.
std::vector<TextKey> requiredKeys() {
    std::ifstream in(kRequiredKeys);
    std::vector<TextKey> keys;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        TextKey entry;
        // Reading the two words fails when either is missing, so a line of spaces or a lone group
        // name is skipped too. Words after the second are ignored.
        if (line.empty() || line[0] == '#' || !(words >> entry.group >> entry.key)) {
            continue;
        }
        keys.push_back(entry);
    }
    return keys;
}

// Reads a group file the way the game does: the first child with a key gives its text.
Group loadGroup(const std::string& language, const std::string& group) {
    pugi::xml_document doc;
    // A missing or broken file leaves the group empty, and the key test then names each of its
    // keys.
    doc.load_file((kTranslateDir + language + "/" + group + ".xml").c_str());
    Group texts;
    for (pugi::xml_node text : doc.child("translations").children()) {
        // emplace leaves an existing entry alone, which is what makes the first child win when a
        // key is repeated.
        texts.emplace(text.attribute("key").as_string(), text.child_value());
    }
    return texts;
}

// Every (language, group) file the required keys touch, loaded once.
std::map<std::pair<std::string, std::string>, Group> loadAllGroups(
    const std::vector<std::string>& languages, const std::vector<TextKey>& keys) {
    std::map<std::pair<std::string, std::string>, Group> groups;
    for (const std::string& language : languages) {
        for (const TextKey& entry : keys) {
            auto id = std::make_pair(language, entry.group);
            // Many keys share a group, so each file is parsed for the first of them only.
            if (groups.count(id) == 0) {
                groups[id] = loadGroup(language, entry.group);
            }
        }
    }
    return groups;
}

// Strict UTF-8 decoding: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::vector<char32_t>> decodeUtf8(const std::string& text) {
    std::vector<char32_t> codePoints;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0 is one byte, 110 two, 1110 three, 11110
        // four. Anything else, such as a stray continuation byte 0x80, gives 0 and is refused.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                   : (lead >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text is refused here, before the loop below reads
        // its missing bytes.
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For C3 A9, the lead gives 3 and the next byte 0x29, so the result is 3 * 64 + 0x29
        // = 0xE9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) {
                return std::nullopt;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to
        // 0, which is below 0x80, so it is refused as overlong. Entry 0 only fills the place of
        // the length refused above.
        static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return std::nullopt;
        }
        codePoints.push_back(codePoint);
        i += length;
    }
    return codePoints;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += line + "\n";
    }
    return joined;
}

class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        languages = listedLanguages();
        keys = requiredKeys();
        // Without keys the loops of the tests would check nothing and pass, so an empty list fails
        // here and the test body is not run.
        ASSERT_FALSE(keys.empty()) << "no keys read from " << kRequiredKeys;
        groups = loadAllGroups(languages, keys);
    }

    std::vector<std::string> languages;
    std::vector<TextKey> keys;
    std::map<std::pair<std::string, std::string>, Group> groups;
};

TEST_F(TranslationsTest, SettingsListTheNineShippedLanguagesWithEnglishFirst) {
    const std::vector<std::string> shipped = {"en", "de", "fr", "es", "it", "pt", "pl", "nl", "tr"};
    // Comparing whole vectors checks the order and also catches a language added or left out.
    EXPECT_EQ(languages, shipped);
}

TEST_F(TranslationsTest, EveryRequiredKeyHasATextInEveryLanguage) {
    // Faults are collected rather than asserted one by one, so a single run lists them all.
    std::vector<std::string> faults;
    for (const std::string& language : languages) {
        for (const TextKey& entry : keys) {
            const Group& group = groups[{language, entry.group}];
            auto found = group.find(entry.key);
            if (found == group.end()) {
                faults.push_back(language + "/" + entry.group + ".xml: no key " + entry.key);
            } else if (found->second.empty()) {
                faults.push_back(language + "/" + entry.group + ".xml: empty text for " + entry.key);
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << joinLines(faults);
}

TEST_F(TranslationsTest, GameFontDrawsEveryCharacterOfEveryText) {
    const std::string fontPath = fileExists(kGameFont) ? kGameFont : kSystemFont;
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // The size of 30 is needed to open the font but has no bearing on which glyphs it holds.
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 30);
    ASSERT_NE(font, nullptr) << fontPath << ": " << TTF_GetError();

    std::vector<std::string> faults;
    for (const std::string& language : languages) {
        for (const TextKey& entry : keys) {
            // A missing key comes back as an empty text and adds no fault here; the test of the
            // required keys reports it.
            const std::string& text = groups[{language, entry.group}][entry.key];
            const std::string where = language + "/" + entry.group + "/" + entry.key;
            auto codePoints = decodeUtf8(text);
            if (!codePoints) {
                faults.push_back(where + ": not valid UTF-8");
                continue;
            }
            for (char32_t codePoint : *codePoints) {
                // A line break is laid out by the label, not drawn.
                if (codePoint != U'\n' && !TTF_GlyphIsProvided32(font, codePoint)) {
                    std::ostringstream fault;
                    // The number is not padded with zeros: a missing ğ shows as U+11F.
                    fault << where << ": no glyph for U+" << std::hex << std::uppercase
                          << static_cast<unsigned>(codePoint);
                    faults.push_back(fault.str());
                }
            }
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
    EXPECT_TRUE(faults.empty()) << joinLines(faults);
}


// Dutch writes the months in lower case, also where one heads the calendar.
TEST_F(TranslationsTest, DutchMonthsAreLowerCase) {
    // Loaded afresh rather than taken from groups, so the check does not depend on the months
    // being among the required keys.
    Group calendar = loadGroup("nl", "calendar");
    for (int month = 1; month <= 12; ++month) {
        const std::string& name = calendar["month_" + std::to_string(month)];
        // A missing month also comes back empty, and the test stops here with its number.
        ASSERT_FALSE(name.empty()) << month;
        // islower is undefined for negative values, which a plain char can hold for bytes above
        // 0x7F, hence the cast.
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[0]))) << name;
    }
}

}  // namespace

// Texts by key and group in the current language, settling the language from the device, and
// the language code check: only a listed code ever reaches a file path.
#include "data/CloudSaveManager.h"
#include "data/TranslateManager.h"
#include "support/GameDataFixture.h"

namespace {

constexpr const char* kTranslate = "com/quorvexlabs/translate/TranslateHelper";

class TranslateManagerTest : public GameDataFixture {
protected:
    // The settings file lists en and de only. The English texts include a repeated key, an empty
    // text and one without a key, and the secret folders exist on disk but are not listed.
    TranslateManagerTest() {
        resources.write("translate/translate_setting.xml",
                        "<translations><language name=\"en\"/><language name=\"de\" dabbing=\"1\"/></translations>");
        resources.write("translate/en/main.xml",
                        "<translations><text key=\"play\">Play</text><text key=\"play\">Second</text>"
                        "<text key=\"title\"/><text>no key</text></translations>");
        resources.write("translate/de/main.xml", "<translations><text key=\"play\">Spielen</text></translations>");
        // Reachable only through a code that climbs out of translate/.
        resources.write("secret/main.xml", "<translations><text key=\"play\">leaked</text></translations>");
        resources.write("translate/secret/main.xml", "<translations><text key=\"play\">unlisted</text></translations>");
        useResources(resources.path());
    }
    // Call this before the first getInstance of a test, because creating the manager is what
    // settles the language from the device.
    void deviceAnswers(const std::string& code) {
        bridge.answer(kTranslate, "getLanguageID", "()Ljava/lang/String;", code);
    }
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    TempDir resources;
};

TEST_F(TranslateManagerTest, TheDeviceLanguageIsTakenOnlyWhenItIsOnOffer) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"de", "de"}, {"DE", "--"}, {"fr", "--"}, {"", "--"}, {"../secret", "--"},
    };
    for (const auto& [device, settled] : cases) {
        // The manager has to be created anew for each case to settle again, and the store emptied,
        // since a language already set would be kept.
        TranslateManager::resetForTests();
        store.deserialize("");
        deviceAnswers(device);
        // Called only for its effect on the store. A code that is not listed exactly, such as
        // "DE", is stored as "--".
        TranslateManager::getInstance();
        EXPECT_EQ(store.getStringForKey("language"), settled) << device;
    }
    TranslateManager::resetForTests();
    store.setStringForKey("language", "en");
    deviceAnswers("de");
    TranslateManager::getInstance();
    EXPECT_EQ(store.getStringForKey("language"), "en");  // a chosen language stays
}

TEST_F(TranslateManagerTest, WithoutThePlatformTheDeviceLanguageIsEnglish) {
    // With no answer from the platform the device counts as English, and as en is listed, it is
    // also stored as the language.
    EXPECT_EQ(TranslateManager::getInstance()->getDeviceLanguage(), "en");
    EXPECT_EQ(store.getStringForKey("language"), "en");
}

TEST_F(TranslateManagerTest, TextsComeFromTheCurrentLanguage) {
    deviceAnswers("de");
    TranslateManager& texts = *TranslateManager::getInstance();
    EXPECT_EQ(texts.readTextValue("play", "main"), "Spielen");
    EXPECT_EQ(texts.isDabbingEnabled(), 1);
    // The manager follows the stored language on the next lookup, so a change needs no new
    // instance.
    store.setStringForKey("language", "en");
    EXPECT_EQ(texts.readTextValue("play", "main"), "Play");  // the first of two
    EXPECT_EQ(texts.readTextValue("play", "main"), "Play");  // and again, the same
    EXPECT_EQ(texts.readTextValue("title", "main"), "");
    EXPECT_EQ(texts.readTextValue("missing", "main"), "");
    // A group without a file gives an empty text, just as an unknown key does.
    EXPECT_EQ(texts.readTextValue("play", "no_such_group"), "");
    // The English entry has no dabbing attribute, which reads as 0.
    EXPECT_EQ(texts.isDabbingEnabled(), 0);
    EXPECT_EQ(texts.readAllTranslations(), (std::vector<std::string>{"en", "de"}));
}

TEST_F(TranslateManagerTest, OnlyAListedCodeReachesAFilePathAndAnyOtherShowsEnglish) {
    TranslateManager& texts = *TranslateManager::getInstance();
    // "secret" names a folder that really exists under translate/, so checking for the folder
    // would not be enough. "EN" shows that case matters here too.
    for (std::string code : {"--", "ja", "../secret", "secret", "en/../../secret", "en/", "", "EN"}) {
        store.setStringForKey("language", code);
        // "leaked" or "unlisted" here would mean that the stored code had been used in the path.
        EXPECT_EQ(texts.readTextValue("play", "main"), "Play") << code;
        EXPECT_EQ(texts.isDabbingEnabled(), 0) << code;
    }
}

TEST_F(TranslateManagerTest, AMissingSettingsFileOffersNoLanguage) {
    TempDir empty;
    // Replaces the folder set by the constructor before the manager is first created, so it finds
    // neither settings nor texts.
    useResources(empty.path());
    deviceAnswers("en");
    TranslateManager& texts = *TranslateManager::getInstance();
    // Even "en" is refused when no language is listed, and the fallback to English then finds no
    // file and gives an empty text.
    EXPECT_EQ(store.getStringForKey("language"), "--");
    EXPECT_TRUE(texts.readAllTranslations().empty());
    EXPECT_EQ(texts.readTextValue("play", "main"), "");
}

}  // namespace

/*
 * Finds a text by language, group and key in XML files that are parsed on first use and then kept
 * in memory. A lookup settles the language first: the code is searched in the list from the
 * settings file, and the name from that list goes into the path of the group's file. Both caches
 * live as long as the instance, so a changed file shows only after resetForTests. Nothing here
 * locks them, so calls must come from one thread.
 */
#include "data/TranslateManager.h"

#include "data/CloudSaveManager.h"
#include "data/SingletonRegistry.h"
#include "data/XmlFile.h"
#include "reef/Bridge.h"

namespace {

constexpr const char* kSettingsFile = "translate/translate_setting.xml";
constexpr const char* kFallbackLanguage = "en";

std::string storedLanguage() { return CloudSaveManager::getInstance()->get(keys::language); }

}  // namespace

TranslateManager* TranslateManager::pInstance = nullptr;
const char* const TranslateManager::mTranslateClassName = "com/quorvexlabs/translate/TranslateHelper";

TranslateManager* TranslateManager::getInstance() {
    if (!pInstance) {
        // The pointer is set before settleLanguage runs, so a getInstance call made while it
        // settles finds this object instead of building a second one.
        pInstance = new TranslateManager();
        pInstance->settleLanguage();
    }
    return pInstance;
}

namespace {
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&TranslateManager::resetForTests,
                                                                  SingletonRegistry::Holds::LoadedFiles);
}  // namespace

void TranslateManager::resetForTests() {
    // Gives back the reference that new created; the next getInstance starts with empty caches and
    // settles the language again.
    if (pInstance) pInstance->release();
    pInstance = nullptr;
}

void TranslateManager::settleLanguage() {
    std::vector<std::string> codes = readAllTranslations();
    if (storedLanguage() != keys::language.defaultValue) return;
    std::string device = getDeviceLanguage();
    for (const std::string& code : codes) {
        // The comparison is exact: with "en" and "de" on offer, a device answer of "de" is stored,
        // while "de-AT" matches nothing and leaves the setting at its default.
        if (code == device) {
            CloudSaveManager::getInstance()->set(keys::language, device);
            return;
        }
    }
}

std::string TranslateManager::readTextValue(const std::string& key, const std::string& group) {
    const LanguageEntry* language = currentLanguage();
    return language ? readTextValueIn(language->name, key, group) : "";
}

std::string TranslateManager::readTextValueIn(const std::string& language, const std::string& key,
                                              const std::string& group) {
    const LanguageEntry* listed = listedLanguage(language);
    if (!listed) return "";
    const GroupTexts& texts = groupTexts(listed->name, group);
    auto it = texts.find(key);
    // A missing key and a key with an empty text look the same to the caller.
    return it == texts.end() ? "" : it->second;
}

std::string TranslateManager::currentLanguageCode() {
    const LanguageEntry* language = currentLanguage();
    return language ? language->name : "";
}

std::vector<std::string> TranslateManager::readAllTranslations() {
    std::vector<std::string> codes;
    for (const LanguageEntry& entry : languages()) codes.push_back(entry.name);
    return codes;
}

std::string TranslateManager::getDeviceLanguage() {
    reef::BridgeResult answer =
        reef::Bridge::getInstance().call(mTranslateClassName, "getLanguageID", "()Ljava/lang/String;");
    return answer.found ? answer.asString() : "en";
}

int TranslateManager::isDabbingEnabled() {
    const LanguageEntry* language = currentLanguage();
    return language ? language->dabbing : 0;
}

void TranslateManager::readData(pugi::xml_document& doc, const char* path) { XmlFile::load(doc, path ? path : ""); }

// The pointer leads into m_languages, which is filled once and then left alone, so it stays valid
// as long as the instance.
const TranslateManager::LanguageEntry* TranslateManager::currentLanguage() {
    if (const LanguageEntry* stored = listedLanguage(storedLanguage())) return stored;
    // No chosen language, or one that is not shipped: English rather than no text at all.
    return listedLanguage(kFallbackLanguage);
}

const TranslateManager::LanguageEntry* TranslateManager::listedLanguage(const std::string& code) {
    for (const LanguageEntry& entry : languages()) {
        if (entry.name == code) return &entry;
    }
    return nullptr;
}

const std::vector<TranslateManager::LanguageEntry>& TranslateManager::languages() {
    if (m_languagesRead) return m_languages;
    // Set before reading, so a missing or malformed settings file is not tried again: the list
    // stays empty and every text reads "".
    m_languagesRead = true;
    pugi::xml_document doc;
    readData(doc, kSettingsFile);
    for (pugi::xml_node node = doc.child("translations").first_child(); node; node = node.next_sibling()) {
        m_languages.push_back({node.attribute("name").as_string(""), node.attribute("dabbing").as_int(0)});
    }
    return m_languages;
}

const TranslateManager::GroupTexts& TranslateManager::groupTexts(const std::string& language,
                                                                 const std::string& group) {
    // Group "tutorial" in "en" gives "translate/en/tutorial.xml", which is also the cache key.
    std::string path = "translate/" + language + "/" + group + ".xml";
    auto cached = m_groups.find(path);
    if (cached != m_groups.end()) return cached->second;

    GroupTexts texts;
    pugi::xml_document doc;
    readData(doc, path.c_str());
    for (pugi::xml_node node = doc.child("translations").first_child(); node; node = node.next_sibling()) {
        texts.emplace(node.attribute("key").as_string(""), node.child_value());  // the first of a key wins
    }
    // A file that could not be read is cached too, as an empty map, so a missing group costs one
    // read and not one per lookup. The returned reference survives later insertions because
    // std::map does not move its entries.
    return m_groups.emplace(std::move(path), std::move(texts)).first->second;
}

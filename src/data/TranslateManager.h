#pragma once
// Every text the game shows, by key and group, in the current language (the string setting
// "language"; "--" while none is chosen). Texts live in "translate/<code>/<group>.xml"; the
// languages on offer in "translate/translate_setting.xml". The stored code is outside input
// (it comes from the cloud), so only a code the settings file lists ever reaches a path.
#include "reef/Ref.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

class TranslateManager : public reef::Ref {
public:
    // The first call also settles the language from the device when it is on offer.
    static TranslateManager* getInstance();
    static void resetForTests();
    // Class path of the language bridge.
    static const char* const mTranslateClassName;

    // "" when there is no such text or no language on offer; a stored language that is not on
    // offer reads English.
    std::string readTextValue(const std::string& key, const std::string& group);
    // The text in the given language rather than the current one ("" when the language is not
    // on offer): a language's own name reads in that language wherever it is shown.
    std::string readTextValueIn(const std::string& language, const std::string& key, const std::string& group);
    // The code of the language the texts read in (the stored one, or English when none on
    // offer is stored); "" when no language is on offer.
    std::string currentLanguageCode();
    // The codes on offer, in the settings file's order.
    std::vector<std::string> readAllTranslations();
    // The device's language code; "en" without the platform method.
    std::string getDeviceLanguage();
    // Stores the device's language when the store holds none and the device's is on offer.
    // The first getInstance() does it; again after the store was replaced by a loaded one.
    void settleLanguage();
    // The "dabbing" value of the current language; 0 when it is not listed.
    int isDabbingEnabled();
    // Loads a Resources file into doc; a missing or unreadable file leaves it empty.
    void readData(pugi::xml_document& doc, const char* path);

private:
    struct LanguageEntry {
        std::string name;
        int dabbing = 0;
    };
    using GroupTexts = std::map<std::string, std::string, std::less<>>;

    TranslateManager() = default;
    static TranslateManager* pInstance;

    // The stored language when the settings file lists it, otherwise English when listed.
    const LanguageEntry* currentLanguage();
    const LanguageEntry* listedLanguage(const std::string& code);
    const std::vector<LanguageEntry>& languages();
    const GroupTexts& groupTexts(const std::string& language, const std::string& group);

    // The data files never change while the game runs, so each is parsed once.
    bool m_languagesRead = false;
    std::vector<LanguageEntry> m_languages;
    std::map<std::string, GroupTexts, std::less<>> m_groups;
};

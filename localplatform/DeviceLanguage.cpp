/*
 * Picks the language from the first locale variable that is not empty, falling back to "en".
 */
#include "localplatform/DeviceLanguage.h"

#include <cstdlib>

namespace localplatform {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string DeviceLanguage::code() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // LC_ALL=C ends the search with "en" even if LANG names German.
        if (value && *value) return codeFromLocale(value);
    }
    return "en";
}

std::string DeviceLanguage::codeFromLocale(const std::string& locale) {
    // The third character must not be a letter: "pt_BR" gives "pt", "deu" gives "en".
    bool twoLetters = locale.size() >= 2 && isLetter(locale[0]) && isLetter(locale[1]) &&
                      (locale.size() == 2 || !isLetter(locale[2]));
    if (!twoLetters) return "en";
    return std::string{lower(locale[0]), lower(locale[1])};
}

}  // namespace localplatform

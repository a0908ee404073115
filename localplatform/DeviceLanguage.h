#pragma once
// The desktop's language as a two-letter code, from the locale variables.
#include <string>

namespace localplatform {

class DeviceLanguage {
public:
    // The first of LC_ALL, LC_MESSAGES and LANG that is set: "de_DE.UTF-8" gives "de";
    // "C", "POSIX", nothing or anything that does not start with two letters gives "en".
    static std::string code();
    static std::string codeFromLocale(const std::string& locale);
};

}  // namespace localplatform

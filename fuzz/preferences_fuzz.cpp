// The preferences file: any bytes are safe to read; a text that reads as whole gives entries
// that write and read back unchanged; and the file read from a data folder gives those very
// entries, or (when it is not whole) an empty store with the file kept aside.
#include "reef/UserDefault.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

const fs::path& dataFolder() {
    static const fs::path folder = fs::temp_directory_path() / ("gillcrest-fuzz-preferences-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

// The notice about each damaged file would drown the fuzzer's own output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<std::map<std::string, std::string>> parsed = reef::UserDefault::parseFile(text);
    if (parsed) {
        std::string written = reef::UserDefault::formatFile(*parsed);
        std::optional<std::map<std::string, std::string>> again = reef::UserDefault::parseFile(written);
        if (!again || *again != *parsed) fail("the entries did not come back from their own text");
        if (reef::UserDefault::formatFile(*again) != written) fail("writing the same entries gave another text");
    }

    fs::remove_all(dataFolder());
    fs::create_directories(dataFolder());
    std::ofstream(dataFolder() / "preferences.txt", std::ios::binary) << text;
    reef::UserDefault& preferences = reef::UserDefault::getInstance();
    preferences.clearForTests();
    preferences.setDataFolder(dataFolder().string());
    for (const auto& [key, value] : parsed.value_or(std::map<std::string, std::string>())) {
        if (preferences.getStringForKey(key, value + "?") != value) fail("the store read from the folder differs");
    }
    if (!parsed && fs::exists(dataFolder() / "preferences.txt")) fail("a damaged file was not kept aside");
    preferences.setDataFolder("");
    return 0;
}

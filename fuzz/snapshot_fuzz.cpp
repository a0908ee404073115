// The settings store's snapshot text: any text loads (ASan and UBSan watch), what it holds
// matches a plain reading of the format, and save-load-save gives the same text again.
#include "data/CloudSaveManager.h"
#include "data/TextNumbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborting makes the fuzzer keep the input as a crash. The key is printed by its length, because a
// string_view need not end in a NUL.
[[noreturn]] void fail(const char* what, std::string_view key) {
    std::fprintf(stderr, "%s: key \"%.*s\"\n", what, static_cast<int>(key.size()), key.data());
    std::abort();
}

// The format read the slow, obvious way: five sections split at ';', entries ended by ',',
// the key up to the first ':' (an entry without one is its own key and value), the first
// entry of a key wins, and a value that does not parse (or is not a finite number) is left out.
struct PlainReading {
    // One map for each section, in the order the sections stand in the text.
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, double> doubles;
    std::map<std::string, std::string> strings;
};

// Empty entries are kept: "a:1,,b" gives "a:1" and "", and the "b" is dropped for want of a
// closing comma.
std::vector<std::string> entriesOf(std::string_view section) {
    std::vector<std::string> entries;
    std::string current;
    for (char c : section) {
        if (c == ',') {
            entries.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    return entries;  // text after the last ',' is no entry
}

// One pass from left to right, so decoded text is not decoded again: "%252C" becomes "%2C", not a
// comma. Codes in lower case and a cut-off "%2" at the end stay as they are.
std::string decodePercent(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string code = value.substr(i, 3);
        if (code == "%25" || code == "%2C" || code == "%3B") {
            out += code == "%25" ? '%' : code == "%2C" ? ',' : ';';
            // With the loop's own step this passes all three characters of the code.
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

template <class T, class Parse>
void readPlain(std::string_view section, std::map<std::string, T>& into, Parse parse) {
    for (const std::string& entry : entriesOf(section)) {
        // Only the first colon splits, so "a:b:c" is the key "a" with the text "b:c".
        std::size_t colon = entry.find(':');
        std::string key = colon == std::string::npos ? entry : entry.substr(0, colon);
        std::string text = colon == std::string::npos ? entry : entry.substr(colon + 1);
        // A key counts as taken only once a value was stored, so when the first entry of a key
        // does not parse, a later one that does is used.
        if (into.count(key)) continue;
        if (std::optional<T> value = parse(text)) into.emplace(key, *value);
    }
}

template <class T>
std::optional<T> finite(std::optional<T> value) {
    return value && std::isfinite(*value) ? value : std::nullopt;
}

PlainReading readPlainly(std::string_view text) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    while (sections.size() < 5) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) {
            sections.push_back(start <= text.size() ? text.substr(start) : std::string_view());
            start = text.size() + 1;
            break;
        }
        sections.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    sections.resize(5);
    bool escaped = start < text.size() && text[start] == '%';
    PlainReading reading;
    readPlain(sections[0], reading.bools, [](const std::string& v) { return std::optional<bool>(v != "0"); });
    readPlain(sections[1], reading.ints, [](const std::string& v) { return TextNumbers::parseLeadingInt(v); });
    readPlain(sections[2], reading.floats, [](const std::string& v) { return finite(TextNumbers::parseLeadingFloat(v)); });
    readPlain(sections[3], reading.doubles, [](const std::string& v) { return finite(TextNumbers::parseLeadingDouble(v)); });
    readPlain(sections[4], reading.strings, [escaped](const std::string& v) {
        return std::optional<std::string>(escaped ? decodePercent(v) : v);
    });
    return reading;
}

// Floating-point values are compared by their bits, which tells -0.0 from 0.0, but one NaN matches
// another whatever its bits.
template <class T>
bool same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
        return std::memcmp(&a, &b, sizeof a) == 0;
    } else {
        return a == b;
    }
}

// Looks in one direction only: an entry the store holds beyond the plain reading goes unnoticed
// here.
template <class T, class Get>
void expectHeld(const std::map<std::string, T>& plain, Get get) {
    for (const auto& [key, value] : plain) {
        std::optional<T> held = get(key);
        if (!held || !same(*held, value)) fail("the store holds another value than the plain reading", key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CloudSaveManager::resetForTests();
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    store.deserialize(text);

    PlainReading plain = readPlainly(text);
    expectHeld(plain.bools, [&](const std::string& k) { return store.getBoolForKey(std::string_view(k)); });
    expectHeld(plain.ints, [&](const std::string& k) { return store.getIntegerForKey(std::string_view(k)); });
    expectHeld(plain.floats, [&](const std::string& k) { return store.getFloatForKey(std::string_view(k)); });
    expectHeld(plain.doubles, [&](const std::string& k) { return store.getDoubleForKey(std::string_view(k)); });
    expectHeld(plain.strings, [&](const std::string& k) { return store.getStringForKey(std::string_view(k)); });
    // Finds extra floats, which the lookups above cannot show.
    if (store.getFloatValues().size() != plain.floats.size()) fail("the store holds more floats", "");

    // The saved text is compared with its own second saving, not with the input, which may hold
    // repeated keys or values that do not parse.
    std::string saved = store.serializeToString();
    CloudSaveManager::resetForTests();
    CloudSaveManager::getInstance()->deserialize(saved);
    if (CloudSaveManager::getInstance()->serializeToString() != saved) fail("save-load-save changed the text", "");
    // Loading over a store that already holds values gives what loading into an empty one does.
    CloudSaveManager::getInstance()->deserialize(text);
    // The store held the values of the saved text before this load, so an entry added twice or
    // left behind would change the text.
    if (CloudSaveManager::getInstance()->serializeToString() != saved) fail("loading over a full store differs", "");
    return 0;
}

#include "data/CloudSaveManager.h"

#include "data/DevicePreferences.h"
#include "data/ProgressMerge.h"
#include "data/SingletonRegistry.h"
#include "data/TextNumbers.h"
#include "reef/Bridge.h"
#include "reef/FileUtils.h"
#include "reef/Notices.h"
#include "reef/UserDefault.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kCalendarMark = "calendar";
// Snapshot entries that read back as their default anyway are left out.
constexpr std::string_view kFinishedDayMark = keys::calendarChallengeFinished.prefix;
constexpr std::string_view kChallengeScoreMark = "calendar_challange_score";
// After the fifth ';': the string values of this snapshot are escaped.
constexpr char kEscapedStringsMark = '%';
constexpr const char* kResetBackupFileName = "progress_before_new_game.txt";
constexpr std::size_t kSectionCount = 5;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view upToNul(const std::string& text) {
    return std::string_view(text.data(), std::min(text.size(), text.find('\0')));
}

bool needsEscaping(std::string_view value) { return value.find_first_of(",;") != std::string_view::npos; }

void appendEscaped(std::string& out, std::string_view value) {
    for (char c : value) {
        switch (c) {
            case '%': out += "%25"; break;
            case ',': out += "%2C"; break;
            case ';': out += "%3B"; break;
            default: out += c;
        }
    }
}

// Unknown '%' sequences stay as they are: a foreign text never fails to read.
std::string unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string_view code = value.substr(i, 3);
        if (code == "%25") out += '%';
        else if (code == "%2C") out += ',';
        else if (code == "%3B") out += ';';
        else {
            out += value[i];
            continue;
        }
        i += 2;
    }
    return out;
}

template <class Map, class Skip, class Append>
void appendSection(std::string& out, const Map& map, Skip skip, Append appendValue) {
    for (const auto& [key, value] : map) {
        if (skip(key, value)) continue;
        out += key;
        out += ':';
        appendValue(out, value);
        out += ',';
    }
    out += ';';
}

// Calls take(key, value) for every entry of a section: the pieces before each ','; the key
// ends at the first ':', an entry without one is its own key and value.
template <class Take>
void forEachEntry(std::string_view section, Take take) {
    std::size_t start = 0;
    for (std::size_t comma = section.find(','); comma != std::string_view::npos; comma = section.find(',', start)) {
        std::string_view entry = section.substr(start, comma - start);
        start = comma + 1;
        std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) take(entry, entry);
        else take(entry.substr(0, colon), entry.substr(colon + 1));
    }
}

// The first entry whose key is not below key.
template <class Entries>
auto lowerBound(Entries& entries, std::string_view key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
}

// Inserts (key, value) where key belongs unless the key is there already; the entry of the
// key, and whether it was inserted. The value converts to the entries' type.
template <class Entries, class V>
std::pair<typename Entries::iterator, bool> tryEmplace(Entries& entries, std::string_view key, const V& value) {
    auto it = lowerBound(entries, key);
    if (it != entries.end() && it->first == key) return {it, false};
    return {entries.emplace(it, std::string(key), value), true};
}

// Makes sorted entries hold exactly the entries given to add(), which come in rising key
// order. A key the entries already hold keeps its string, and the strings of dropped
// entries are reused for new keys: reading over a store with the same keys (start-up
// reloads it every half second until the platform's copy is valid) allocates nothing.
// Everything before m_out was written by this merge; from m_next on are the old entries not
// met yet; between the two lie dropped entries.
template <class Entries>
class SortedMerge {
public:
    explicit SortedMerge(Entries& entries) : m_entries(entries) {}

    // False, taking nothing, when key does not come after the previous key.
    template <class V>
    bool add(std::string_view key, V&& value) {
        if (m_out > 0 && !(m_lastKey < key)) return false;
        int order = 1;
        while (m_next < m_entries.size() && (order = m_entries[m_next].first.compare(key)) < 0) ++m_next;
        bool known = m_next < m_entries.size() && order == 0;
        if (!known && m_out == m_next && m_next < m_entries.size()) {
            // No dropped entry to write over: make room, doubling what was written so far.
            std::size_t room = m_out + 1;
            m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(m_next), room, typename Entries::value_type());
            m_next += room;
        }
        if (m_out == m_entries.size()) {
            m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                   std::forward_as_tuple(std::forward<V>(value)));
            m_next = m_entries.size();
        } else {
            auto& slot = m_entries[m_out];
            if (known && m_out != m_next) slot.first.swap(m_entries[m_next].first);
            else if (!known) slot.first.assign(key);
            if (known) ++m_next;
            slot.second = std::forward<V>(value);
        }
        ++m_out;
        m_lastKey = key;
        return true;
    }

    // Drops the old entries that were not given.
    void finish() { m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_out), m_entries.end()); }

private:
    Entries& m_entries;
    std::size_t m_out = 0;
    std::size_t m_next = 0;
    std::string_view m_lastKey;
};

// Makes entries hold exactly the section's entries whose value parses; the first occurrence
// of a key wins. The game writes keys in order, so the entries merge as they are read; a
// text that repeats keys or mixes their order is sorted first.
template <class Entries, class Parse>
void readSection(std::string_view section, Entries& entries, Parse parse) {
    using Value = typename Entries::value_type::second_type;
    SortedMerge<Entries> inTextOrder(entries);
    bool inOrder = true;
    forEachEntry(section, [&](std::string_view key, std::string_view text) {
        if (!inOrder) return;
        if (auto value = parse(text)) inOrder = inTextOrder.add(key, std::move(*value));
    });
    inTextOrder.finish();
    if (inOrder) return;

    std::vector<std::pair<std::string_view, Value>> parsed;
    forEachEntry(section, [&](std::string_view key, std::string_view text) {
        if (auto value = parse(text)) parsed.emplace_back(key, std::move(*value));
    });
    std::stable_sort(parsed.begin(), parsed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    SortedMerge<Entries> inKeyOrder(entries);
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (i == 0 || parsed[i - 1].first != parsed[i].first) inKeyOrder.add(parsed[i].first, std::move(parsed[i].second));
    }
    inKeyOrder.finish();
}

// A stored "nan" or "inf" (a hand-edited file) reads as absent, so its default holds and the
// next save writes a number again; seen says that one was met.
template <class Real>
std::optional<Real> finiteOnly(std::optional<Real> value, bool& seen) {
    if (!value || std::isfinite(*value)) return value;
    seen = true;
    return std::nullopt;
}

void collectNonFiniteKeys(std::string_view section, std::vector<std::string>& keys) {
    forEachEntry(section, [&keys](std::string_view key, std::string_view text) {
        std::optional<double> value = TextNumbers::parseLeadingDouble(text);
        if (value && !std::isfinite(*value)) keys.emplace_back(key);
    });
}

template <class Entries, class T>
T getOrInsert(Entries& entries, std::string_view key, const T& defaultValue) {
    return tryEmplace(entries, key, defaultValue).first->second;
}

template <class Entries>
auto findValue(const Entries& entries, std::string_view key) -> std::optional<typename Entries::value_type::second_type> {
    auto it = lowerBound(entries, key);
    if (it == entries.end() || it->first != key) return std::nullopt;
    return it->second;
}

template <class Entries, class T>
void setValue(Entries& entries, std::string_view key, const T& value) {
    auto [it, inserted] = tryEmplace(entries, key, value);
    if (!inserted) it->second = value;
}

// Copies the entries whose key mentions the calendar; keys already kept keep their value.
// The value converts to the target's type.
template <class From, class To>
void keepCalendarEntries(const From& from, To& to) {
    for (const auto& [key, value] : from) {
        if (contains(key, kCalendarMark)) tryEmplace(to, key, value);
    }
}

template <class From, class To>
void restoreEntries(From& from, To& to) {
    for (const auto& [key, value] : from) tryEmplace(to, key, value);
    from.clear();
}

}  // namespace

CloudSaveManager* CloudSaveManager::mInstance = nullptr;
const char* const CloudSaveManager::mSavedGamesClassName = "com/quorvexlabs/savedgames/SavedGamesHelper";

CloudSaveManager* CloudSaveManager::getInstance() {
    if (!mInstance) mInstance = new CloudSaveManager();
    return mInstance;
}

namespace {
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&CloudSaveManager::resetForTests);
}  // namespace

void CloudSaveManager::resetForTests() {
    delete mInstance;
    mInstance = nullptr;
}

bool CloudSaveManager::getBoolForKey(std::string_view key, bool defaultValue) {
    return getOrInsert(m_boolValues, key, defaultValue);
}
int CloudSaveManager::getIntegerForKey(std::string_view key, int defaultValue) {
    return getOrInsert(m_intValues, key, defaultValue);
}
float CloudSaveManager::getFloatForKey(std::string_view key, float defaultValue) {
    return getOrInsert(m_floatValues, key, defaultValue);
}
double CloudSaveManager::getDoubleForKey(std::string_view key, double defaultValue) {
    return getOrInsert(m_doubleValues, key, defaultValue);
}
std::string CloudSaveManager::getStringForKey(std::string_view key, const std::string& defaultValue) {
    return getOrInsert(m_stringValues, key, defaultValue);
}

std::optional<bool> CloudSaveManager::getBoolForKey(std::string_view key) const { return findValue(m_boolValues, key); }
std::optional<int> CloudSaveManager::getIntegerForKey(std::string_view key) const { return findValue(m_intValues, key); }
std::optional<float> CloudSaveManager::getFloatForKey(std::string_view key) const { return findValue(m_floatValues, key); }
std::optional<double> CloudSaveManager::getDoubleForKey(std::string_view key) const {
    return findValue(m_doubleValues, key);
}
std::optional<std::string> CloudSaveManager::getStringForKey(std::string_view key) const {
    return findValue(m_stringValues, key);
}

namespace {
template <class T>
std::vector<std::string> keysOf(const CloudSaveManager::ValueMap<T>& values) {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}
}  // namespace

std::vector<std::string> CloudSaveManager::keys(SettingType type) const {
    switch (type) {
    case SettingType::Bool: return keysOf(m_boolValues);
    case SettingType::Int: return keysOf(m_intValues);
    case SettingType::Float: return keysOf(m_floatValues);
    case SettingType::Double: return keysOf(m_doubleValues);
    case SettingType::String: return keysOf(m_stringValues);
    }
    return {};
}

void CloudSaveManager::setBoolForKey(std::string_view key, bool value) { setValue(m_boolValues, key, value); }
void CloudSaveManager::setIntegerForKey(std::string_view key, int value) { setValue(m_intValues, key, value); }
void CloudSaveManager::setFloatForKey(std::string_view key, float value) { setValue(m_floatValues, key, value); }
void CloudSaveManager::setDoubleForKey(std::string_view key, double value) { setValue(m_doubleValues, key, value); }
void CloudSaveManager::setStringForKey(std::string_view key, const std::string& value) {
    setValue(m_stringValues, key, value);
}

std::string CloudSaveManager::serializeToString() const {
    bool escapeStrings = false;
    for (const auto& entry : m_stringValues) escapeStrings = escapeStrings || needsEscaping(upToNul(entry.second));

    std::string out;
    // Entries of the game's keys and numbers stay well under 64 bytes: reserving that much
    // builds the snapshot without regrowing it (a longer one only regrows).
    constexpr std::size_t kTypicalEntryRoom = 64;
    out.reserve(kSectionCount + 1 +
                kTypicalEntryRoom * (m_boolValues.size() + m_intValues.size() + m_floatValues.size() +
                                     m_doubleValues.size() + m_stringValues.size()));
    auto keepAll = [](const auto&, const auto&) { return false; };
    auto appendNumber = [](std::string& text, auto value) { TextNumbers::appendGeneral(text, value); };
    appendSection(out, m_boolValues,
                  [](const std::string& key, bool value) { return !value && contains(key, kFinishedDayMark); },
                  [](std::string& text, bool value) { text += value ? '1' : '0'; });
    appendSection(out, m_intValues,
                  [](const std::string& key, int value) { return value == 0 && contains(key, kChallengeScoreMark); },
                  [](std::string& text, int value) {
                      char digits[12];
                      text.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
                  });
    appendSection(out, m_floatValues, keepAll, appendNumber);
    appendSection(out, m_doubleValues, keepAll, appendNumber);
    appendSection(out, m_stringValues, keepAll, [escapeStrings](std::string& text, const std::string& value) {
        if (escapeStrings) appendEscaped(text, upToNul(value));
        else text += upToNul(value);
    });
    if (escapeStrings) out += kEscapedStringsMark;
    return out;
}

void CloudSaveManager::deserialize(std::string_view snapshot) {
    // Cut the sections first: a text with fewer than five ';' gives its rest to the next
    // section and nothing to the ones after.
    std::array<std::string_view, kSectionCount> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < kSectionCount && start <= snapshot.size(); ++i) {
        std::size_t end = snapshot.find(';', start);
        sections[i] = snapshot.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? snapshot.size() + 1 : end + 1;
    }
    bool escapedStrings = start < snapshot.size() && snapshot[start] == kEscapedStringsMark;

    readSection(sections[0], m_boolValues, [](std::string_view text) { return std::optional<bool>(text != "0"); });
    readSection(sections[1], m_intValues, TextNumbers::parseLeadingInt);
    bool nonFinite = false;
    readSection(sections[2], m_floatValues, [&nonFinite](std::string_view text) { return finiteOnly(TextNumbers::parseLeadingFloat(text), nonFinite); });
    readSection(sections[3], m_doubleValues, [&nonFinite](std::string_view text) { return finiteOnly(TextNumbers::parseLeadingDouble(text), nonFinite); });
    m_nonFiniteKeys.clear();
    if (nonFinite) {
        for (std::size_t section : {std::size_t(2), std::size_t(3)}) collectNonFiniteKeys(sections[section], m_nonFiniteKeys);
    }
    readSection(sections[4], m_stringValues, [escapedStrings](std::string_view text) {
        return std::optional<std::string>(escapedStrings ? unescape(text) : std::string(text));
    });
}

namespace {

bool cloudSavesOn() { return DevicePreferences::get(preferenceKeys::cloudSavesEnabled) != 0; }

}  // namespace

// Another computer's snapshot in the cloud folder is merged in first, never written over.
void CloudSaveManager::saveToCloud() {
    if (cloudSavesOn()) {
        if (snapshotChanged()) mergeFromAnotherComputer(loadSnapshot());
        writeData(serializeToString());
        return;
    }
    DevicePreferences::set(preferenceKeys::localSnapshot, serializeToString());
    reef::UserDefault::getInstance().flush();
}

bool CloudSaveManager::cloudChangedSinceSaved() { return cloudSavesOn() && m_holdsSavedProgress && snapshotChanged(); }

void CloudSaveManager::mergeFromAnotherComputer(const std::string& snapshot) {
    if (snapshot.empty()) return;
    ProgressMerge::mergeInto(*this, snapshot);
    if (m_reportedMerge) return;
    m_reportedMerge = true;
    reef::Notices::getInstance().report("Progress from another computer was merged with this one's.");
}

// The copies a folder synchroniser left when two computers' saves clashed.
bool CloudSaveManager::mergeConflictCopies() {
    bool merged = false;
    constexpr int kMostCopiesAStart = 100;
    for (int i = 0; i < kMostCopiesAStart; ++i) {
        const std::string copy =
            reef::Bridge::getInstance().call(mSavedGamesClassName, "takeConflictCopy", "()Ljava/lang/String;").asString();
        if (copy.empty()) break;
        mergeFromAnotherComputer(copy);
        merged = true;
    }
    return merged;
}

bool CloudSaveManager::snapshotChanged() {
    return reef::Bridge::getInstance().call(mSavedGamesClassName, "snapshotChanged", "()Z").asBool();
}

// A cloud with no save yet (cloud saves were just switched on) starts from this computer's
// progress, which the next save then puts in the cloud: switching never starts over.
void CloudSaveManager::loadFromCloud() {
    const std::string cloud = cloudSavesOn() ? loadSnapshot() : "";
    deserialize(cloud.empty() ? DevicePreferences::get(preferenceKeys::localSnapshot) : cloud);
    reportNonFiniteNumbers();
    if (cloudSavesOn() && mergeConflictCopies()) saveToCloud();
}

void CloudSaveManager::reportNonFiniteNumbers() {
    if (m_nonFiniteKeys.empty() || m_reportedNonFinite) return;
    m_reportedNonFinite = true;
    std::string keys;
    for (const std::string& key : m_nonFiniteKeys) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    reef::Notices::getInstance().report("The saved progress held \"nan\" or infinite numbers under " + keys +
                                        "; they start again from their usual values.");
}

std::string CloudSaveManager::loadSnapshot() {
    return reef::Bridge::getInstance().call(mSavedGamesClassName, "loadSnapshot", "()Ljava/lang/String;").asString();
}

void CloudSaveManager::writeData(const std::string& snapshot) {
    reef::Bridge::getInstance().call(mSavedGamesClassName, "writeData", "(Ljava/lang/String;)V", {snapshot});
}

bool CloudSaveManager::isDataValid() {
    if (!cloudSavesOn()) return true;
    return reef::Bridge::getInstance().call(mSavedGamesClassName, "isDataValid", "()Z").asBool();
}

void CloudSaveManager::showSavedGamesUI() {
    reef::Bridge::getInstance().call(mSavedGamesClassName, "showSavedGamesUI", "()V");
}

std::string CloudSaveManager::resetBackupPath() {
    const std::string& folder = reef::UserDefault::getInstance().getDataFolder();
    return folder.empty() ? "" : folder + "/" + kResetBackupFileName;
}

// The player asked for the reset, so it goes ahead even when the backup cannot be written.
void CloudSaveManager::reset() {
    const std::string backup = resetBackupPath();
    if (!backup.empty() && reef::FileUtils::createFolders(reef::UserDefault::getInstance().getDataFolder()))
        reef::FileUtils::writeFileAtomically(backup, serializeToString());
    rememberCalendar();
    deserialize("");
    doBackupCalendar();
    saveToCloud();
}

void CloudSaveManager::rememberCalendar() {
    keepCalendarEntries(m_boolValues, m_calendarBools);  // a bool is kept as 1 or 0
    keepCalendarEntries(m_intValues, m_calendarInts);
    keepCalendarEntries(m_floatValues, m_calendarFloats);
    keepCalendarEntries(m_doubleValues, m_calendarDoubles);
    keepCalendarEntries(m_stringValues, m_calendarStrings);
}

void CloudSaveManager::doBackupCalendar() {
    restoreEntries(m_calendarBools, m_boolValues);  // non-zero reads as true
    restoreEntries(m_calendarInts, m_intValues);
    restoreEntries(m_calendarFloats, m_floatValues);
    restoreEntries(m_calendarDoubles, m_doubleValues);
    restoreEntries(m_calendarStrings, m_stringValues);
}

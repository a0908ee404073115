#pragma once
// The settings store: every piece of progress and preference the game keeps, in five typed
// maps, persisted as a whole as one text (the snapshot) to the platform's saved games when
// cloud saves are on, otherwise under "data" in the device-local preferences. Setting a
// value persists nothing; callers call saveToCloud() at the moments that matter.
#include "data/SettingsKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CloudSaveManager {
public:
    // Each key once, in byte-wise key order, which is also the order of entries in the
    // snapshot. A sorted array rather than a tree: loading a large store then makes one
    // allocation per key instead of two, and a new key costs a shift of the keys after it.
    template <class T>
    using ValueMap = std::vector<std::pair<std::string, T>>;

    static CloudSaveManager* getInstance();
    // Tests: forget the instance; the next getInstance() starts with an empty store.
    static void resetForTests();
    // Class path of the saved-games bridge.
    static const char* const mSavedGamesClassName;

    // Each read supplies a default; reading an absent key inserts that default and returns it.
    bool getBoolForKey(std::string_view key, bool defaultValue);
    int getIntegerForKey(std::string_view key, int defaultValue);
    float getFloatForKey(std::string_view key, float defaultValue);
    double getDoubleForKey(std::string_view key, double defaultValue);
    std::string getStringForKey(std::string_view key, const std::string& defaultValue);

    // The stored value, or nothing when the key is absent; these never insert.
    std::optional<bool> getBoolForKey(std::string_view key) const;
    std::optional<int> getIntegerForKey(std::string_view key) const;
    std::optional<float> getFloatForKey(std::string_view key) const;
    std::optional<double> getDoubleForKey(std::string_view key) const;
    std::optional<std::string> getStringForKey(std::string_view key) const;

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, const std::string& value);

    // The same through the catalogue's entries (data/SettingsKeys.h), each with its default.
    bool get(const BoolKey& key) { return getBoolForKey(key.name, key.defaultValue); }
    int get(const IntKey& key) { return getIntegerForKey(key.name, key.defaultValue); }
    float get(const FloatKey& key) { return getFloatForKey(key.name, key.defaultValue); }
    std::string get(const StringKey& key) { return getStringForKey(key.name, std::string(key.defaultValue)); }
    void set(const BoolKey& key, bool value) { setBoolForKey(key.name, value); }
    void set(const IntKey& key, int value) { setIntegerForKey(key.name, value); }
    void set(const FloatKey& key, float value) { setFloatForKey(key.name, value); }
    void set(const StringKey& key, const std::string& value) { setStringForKey(key.name, value); }
    // The saved game in progress.
    template <class T>
    auto get(const SavedGameKey<T>& key) {
        return get(key.entry);
    }
    // A family's member, by the key the family made for it.
    bool get(const BoolKeys& family, std::string_view member) { return getBoolForKey(member, family.defaultValue); }
    int get(const IntKeys& family, std::string_view member) { return getIntegerForKey(member, family.defaultValue); }
    float get(const FloatKeys& family, std::string_view member) {
        return getFloatForKey(member, family.defaultValue);
    }

    // The stored value or the entry's default; these never insert.
    bool peek(const BoolKey& key) const { return getBoolForKey(key.name).value_or(key.defaultValue); }
    int peek(const IntKey& key) const { return getIntegerForKey(key.name).value_or(key.defaultValue); }
    float peek(const FloatKey& key) const { return getFloatForKey(key.name).value_or(key.defaultValue); }

    // Every key stored with that type, in key order.
    std::vector<std::string> keys(SettingType type) const;

    // Five sections (bool, int, float, double, string), each "key:value," entries then ';'.
    // A string value holding ',' or ';' is kept whole: the snapshot then ends in ";%" and
    // every string value in it has '%', ',' and ';' written as "%25", "%2C" and "%3B".
    std::string serializeToString() const;
    // Replaces the five value maps by what the text holds. Any text is safe: what does not
    // parse is left out (and reads as the caller's default later). The text must not be a
    // view into the store's own values, which this overwrites as it reads.
    void deserialize(std::string_view snapshot);

    // With cloud saves on, a snapshot another computer wrote to the cloud folder since this one
    // last read or wrote it is merged in first (ProgressMerge), never written over.
    void saveToCloud();
    // Whether another computer's snapshot waits to be merged: at the end of the process, save
    // again until it is false, so nothing of either computer is lost.
    bool cloudChangedSinceSaved();
    // A stored number that is not finite ("nan", "inf") reads as absent; the first load that
    // meets such numbers reports their keys. With cloud saves on, the conflict copies a folder
    // synchroniser left beside the snapshot are merged in and put aside, and the result saved.
    void loadFromCloud();
    // Whether the store holds the player's saved progress: false from the start of the process
    // until the loading screen found the loaded copy valid. Until then the store is nearly
    // empty, and saving it (quitting on the splash) would write that over the progress.
    bool holdsSavedProgress() const { return m_holdsSavedProgress; }
    void setHoldsSavedProgress() { m_holdsSavedProgress = true; }

    // The saved-games bridge; without it: "", nothing, false, nothing.
    std::string loadSnapshot();
    void writeData(const std::string& snapshot);
    bool isDataValid();
    void showSavedGamesUI();

    // Erases all progress except the entries whose key contains "calendar", then saves. The
    // store as it was is kept first in the backup file (replacing the previous backup).
    void reset();
    // The data folder's copy of the store from before the last reset, a snapshot text;
    // "" while no data folder is set.
    static std::string resetBackupPath();
    void rememberCalendar();
    void doBackupCalendar();

    // The float entries in key order, for the calendar's searches over all days.
    const ValueMap<float>& getFloatValues() const { return m_floatValues; }

private:
    friend class ProgressMerge;
    // GameManager's saveGame() and resetLoadedGame() write the saved game in progress.
    friend class GameManager;
    template <class T, class V>
    void set(const SavedGameKey<T>& key, const V& value) {
        set(key.entry, value);
    }

    CloudSaveManager() = default;
    static CloudSaveManager* mInstance;
    bool snapshotChanged();
    bool mergeConflictCopies();
    // Merges the snapshot in; the first merge of the process says so on screen.
    void mergeFromAnotherComputer(const std::string& snapshot);
    void reportNonFiniteNumbers();

    bool m_holdsSavedProgress = false;
    // The keys of the numbers the last deserialize left out as not finite.
    std::vector<std::string> m_nonFiniteKeys;
    bool m_reportedNonFinite = false;
    bool m_reportedMerge = false;
    ValueMap<bool> m_boolValues;
    ValueMap<int> m_intValues;
    ValueMap<float> m_floatValues;
    ValueMap<double> m_doubleValues;
    ValueMap<std::string> m_stringValues;
    // Empty except between the two halves of reset().
    ValueMap<int> m_calendarBools;
    ValueMap<int> m_calendarInts;
    ValueMap<float> m_calendarFloats;
    ValueMap<double> m_calendarDoubles;
    ValueMap<std::string> m_calendarStrings;
};

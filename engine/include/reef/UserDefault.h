#pragma once
// Device-local preferences: a small persistent key-value store (int, bool, string) in one
// file under the data folder. flush() writes it atomically (temporary file, fsync, rename,
// fsync of the folder), so a crash during a save leaves the old file or the new one; the
// previous file is kept as a backup, read when the main one is damaged.
#include <map>
#include <optional>
#include <string>

#include "reef/SaveFile.h"

namespace reef {

class UserDefault {
public:
    static UserDefault& getInstance();

    // The folder that holds the preferences file; created on the first flush. Setting it
    // reloads the store from the file found there, or from its backup when that file cannot be
    // read (a damaged file is kept aside and reported; with neither the store is empty).
    // Until it is set, flush() fails and nothing is written.
    void setDataFolder(const std::string& folder);
    const std::string& getDataFolder() const { return m_folder; }
    std::string getFilePath() const;

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // The file's text as entries, or nothing when it is not a whole preferences file; and the
    // text of entries. Parsing what formatFile wrote gives the same entries back.
    static std::optional<std::map<std::string, std::string>> parseFile(const std::string& text);
    static std::string formatFile(const std::map<std::string, std::string>& values);

    // Persists the store; false (and the old file untouched) when the write fails.
    bool flush();
    // Forgets every value in memory (the file stays until the next flush). For tests.
    void clearForTests();

private:
    void load();

    std::string m_folder;
    SaveFile m_file{""};
    std::map<std::string, std::string> m_values;
};

}  // namespace reef

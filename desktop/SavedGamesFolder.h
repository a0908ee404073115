#pragma once
// Saved games kept as one snapshot file in a folder. Reading is immediate, so the fetched
// snapshot is always the latest one.
#include <string>

namespace desktop {

class SavedGamesFolder {
public:
    explicit SavedGamesFolder(std::string folder);

    // "" when nothing was saved yet.
    std::string loadSnapshot() const;
    // Replaces the snapshot atomically; false when the folder cannot be written.
    bool writeData(const std::string& snapshot) const;
    std::string snapshotPath() const;

private:
    std::string m_folder;
};

}  // namespace desktop

#pragma once
// Saved games kept as one snapshot file in a folder, with the previous snapshot as a backup.
// Reading is immediate, so the fetched snapshot is always the latest one.
#include <string>

#include "reef/SaveFile.h"

namespace desktop {

class SavedGamesFolder {
public:
    explicit SavedGamesFolder(const std::string& folder);

    // "" when nothing was saved yet.
    std::string loadSnapshot();
    // Replaces the snapshot atomically; false, reported, when the folder cannot be written.
    bool writeData(const std::string& snapshot);
    std::string snapshotPath() const { return m_file.path(); }

private:
    reef::SaveFile m_file;
};

}  // namespace desktop

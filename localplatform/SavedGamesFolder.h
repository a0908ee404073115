#pragma once
// Saved games kept as one snapshot file in a folder, with the previous snapshot as a backup.
// Reading is immediate, so the fetched snapshot is always the latest one. The folder may be
// synchronised with other computers, which write the snapshot too: a save never replaces a
// snapshot this process did not read (see snapshotChanged), and the copies a synchroniser
// leaves beside it when two versions clash are handed over one by one to be merged.
#include <string>

#include "reef/SaveFile.h"

namespace localplatform {

class SavedGamesFolder {
public:
    explicit SavedGamesFolder(const std::string& folder);

    // "" when nothing was saved yet. A snapshot another computer wrote since this process last
    // read or wrote one is also kept beside it, as "snapshot.txt.another-computer-DATE".
    std::string loadSnapshot();
    // Replaces the snapshot atomically, unless another computer's snapshot is there that this
    // process has not read; false, reported, when the folder cannot be written.
    bool writeData(const std::string& snapshot);
    // Whether another computer wrote the snapshot since this process last read or wrote it
    // (a save left undone for that included): read it, merge, and write again.
    bool snapshotChanged();
    // The text of one conflict copy beside the snapshot (a file whose name contains
    // "conflict"), which is then moved into "merged-conflicts/"; "" when there is none.
    std::string takeConflictCopy();
    std::string snapshotPath() const { return m_file.path(); }

    // The dated copies of other computers' snapshots kept at most.
    static constexpr int kKeptOtherVersions = 10;

private:
    void keepOtherVersion(const std::string& snapshot);

    std::string m_folder;
    reef::SaveFile m_file;
};

}  // namespace localplatform

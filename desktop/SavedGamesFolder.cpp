/*
 * Loads and replaces a single snapshot file; both directions build its path through the same
 * method, so a write lands where the next load looks.
 */
#include "desktop/SavedGamesFolder.h"

#include "reef/FileUtils.h"

namespace desktop {

SavedGamesFolder::SavedGamesFolder(std::string folder) : m_folder(std::move(folder)) {}

std::string SavedGamesFolder::snapshotPath() const { return m_folder + "/snapshot.txt"; }

std::string SavedGamesFolder::loadSnapshot() const { return reef::FileUtils::readFile(snapshotPath()); }

bool SavedGamesFolder::writeData(const std::string& snapshot) const {
    return reef::FileUtils::writeFileAtomically(snapshotPath(), snapshot);
}

}  // namespace desktop

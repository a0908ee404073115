#include "localplatform/SavedGamesFolder.h"

namespace desktop {

SavedGamesFolder::SavedGamesFolder(const std::string& folder) : m_file(folder + "/snapshot.txt") {}

std::string SavedGamesFolder::loadSnapshot() { return m_file.load(); }

bool SavedGamesFolder::writeData(const std::string& snapshot) { return m_file.save(snapshot); }

}  // namespace desktop

/*
 * Keeps the game's snapshot in a folder that other computers may write to as well. SaveFile tracks
 * whether the snapshot on disk is the one this process knows, and the methods here build on that:
 * loadSnapshot puts a dated copy of a foreign snapshot aside, and takeConflictCopy hands over
 * clash copies one call at a time. Paths are built from m_folder and go through onHost just before
 * a direct file system call.
 */
#include "localplatform/SavedGamesFolder.h"

#include "reef/Clock.h"
#include "reef/FileUtils.h"
#include "reef/FolderLock.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

namespace localplatform {

namespace {

constexpr const char* kSnapshotName = "snapshot.txt";
constexpr const char* kOtherVersionMark = ".another-computer-";
constexpr const char* kMergedConflicts = "merged-conflicts";
constexpr const char* kTemporaryMark = ".tmp-";  // the engine's atomic writes

// A cloud folder inside the data folder follows it when it moves.
std::string onHost(const std::string& path) { return reef::FolderLock::hostPath(path); }

std::string lowerCase(std::string text) {
    // Takes unsigned char because tolower is undefined for negative values, which a plain char can
    // have in names beyond ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The names of the regular files in the folder, sorted.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(onHost(folder), error)) {
        if (entry.is_regular_file(error) && !entry.is_symlink(error)) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string utcStamp() {
    std::time_t now = reef::Clock::getInstance().now();
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    // Year first and fixed widths make the names sort by time, as in "20310407-090502"; UTC keeps
    // that true across time zones.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

}  // namespace

SavedGamesFolder::SavedGamesFolder(const std::string& folder)
    : m_folder(folder), m_file(folder + "/" + kSnapshotName, nullptr, reef::SaveFile::Writers::alsoOthers) {}

std::string SavedGamesFolder::loadSnapshot() {
    // Has to be asked before load, which counts as reading the snapshot and so settles the
    // question.
    const bool fromAnother = m_file.changedByAnother();
    std::string snapshot = m_file.load();
    if (fromAnother && !snapshot.empty()) keepOtherVersion(snapshot);
    return snapshot;
}

bool SavedGamesFolder::writeData(const std::string& snapshot) { return m_file.save(snapshot); }

bool SavedGamesFolder::snapshotChanged() { return m_file.changedByAnother(); }

// Dated names sort in time order: the oldest copies beyond the last few go.
void SavedGamesFolder::keepOtherVersion(const std::string& snapshot) {
    const std::string prefix = std::string(kSnapshotName) + kOtherVersionMark;
    reef::FileUtils::writeFileAtomically(m_folder + "/" + prefix + utcStamp(), snapshot);
    std::vector<std::string> kept;
    for (const std::string& name : filesIn(m_folder)) {
        // Unfinished temporary files share the prefix and must not count as copies.
        if (name.rfind(prefix, 0) == 0 && name.find(kTemporaryMark) == std::string::npos) kept.push_back(name);
    }
    // With 12 copies, i = 0 and 1 are removed. Adding to i instead of subtracting from the
    // unsigned size avoids a wrap when there are fewer than 10.
    for (std::size_t i = 0; i + kKeptOtherVersions < kept.size(); ++i) std::remove(onHost(m_folder + "/" + kept[i]).c_str());
}

std::string SavedGamesFolder::takeConflictCopy() {
    for (const std::string& name : filesIn(m_folder)) {
        // Upper and lower case are treated alike, so "Conflicted copy" matches too. The
        // merged-conflicts folder never turns up, as filesIn lists only files.
        if (lowerCase(name).find("conflict") == std::string::npos || name.find(kTemporaryMark) != std::string::npos)
            continue;
        const std::string path = m_folder + "/" + name;
        // Read before the rename, while the copy is still at this path.
        reef::FileUtils::SaveFileRead copy = reef::FileUtils::readSaveFile(path);
        const std::string aside = m_folder + "/" + kMergedConflicts;
        reef::FileUtils::createFolders(aside);
        // A copy that cannot be moved aside is not merged either: it would be merged at every start.
        if (std::rename(onHost(path).c_str(), onHost(aside + "/" + name).c_str()) != 0) continue;
        // An empty or unreadable copy stays moved aside, and the search goes on with the next
        // name.
        if (copy.status == reef::FileUtils::SaveFileRead::Status::ok && !copy.bytes.empty()) return copy.bytes;
    }
    return "";
}

}  // namespace localplatform

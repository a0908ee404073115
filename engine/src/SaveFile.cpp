#include "reef/SaveFile.h"

#include "host/HostFiles.h"

#include "reef/Clock.h"
#include "reef/FileUtils.h"
#include "reef/FolderLock.h"
#include "reef/Notices.h"
#include "reef/SaveWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace reef {

namespace {

// "PATH.damaged-YYYYMMDD-HHMMSS" in UTC, from the engine's clock.
std::string datedName(const std::string& path, int attempt) {
    std::time_t now = Clock::getInstance().now();
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string name = path + ".damaged-" + stamp;
    return attempt == 0 ? name : name + "-" + std::to_string(attempt);
}

// Keeps the previous content as the backup, then replaces the main file; reports a failure.
// The backup is a convenience: failing to refresh it does not stop the save.
bool replace(const std::string& path, const std::string* previous, const std::string& bytes) {
    if (previous) FileUtils::writeFileAtomically(path + ".bak", *previous);
    if (FileUtils::writeFileAtomically(path, bytes)) return true;
    Notices::getInstance().report("Could not save progress to \"" + path + "\" (" + std::strerror(errno) +
                                  "); it is kept and saved again at the next chance.");
    return false;
}

}  // namespace

SaveFile::SaveFile(std::string path, WholeCheck isWhole) : m_path(std::move(path)), m_isWhole(std::move(isWhole)) {}

std::string SaveFile::load() {
    SaveWriter::getInstance().waitUntilIdle();  // a save still on its way is read back
    m_current.reset();
    m_mainBlocked = false;
    if (std::optional<std::string> main = readUsable(m_path)) {
        m_current = main;
        return *main;
    }
    std::optional<std::string> backup = readUsable(backupPath());
    if (!backup) return "";
    Notices::getInstance().report("Progress was restored from the backup \"" + backupPath() + "\".");
    return *backup;
}

std::optional<std::string> SaveFile::readUsable(const std::string& path) {
    FileUtils::SaveFileRead read = FileUtils::readSaveFile(path);
    if (read.status == FileUtils::SaveFileRead::Status::missing) return std::nullopt;
    if (read.status == FileUtils::SaveFileRead::Status::ok && (!m_isWhole || m_isWhole(read.bytes))) return read.bytes;
    std::string why = read.status == FileUtils::SaveFileRead::Status::ok ? "it is damaged" : read.problem;
    if (!moveAside(path, why) && path == m_path) m_mainBlocked = true;
    return std::nullopt;
}

bool SaveFile::moveAside(const std::string& path, const std::string& why) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string aside = datedName(path, attempt);
        // An earlier damaged copy is never replaced by a later one.
        if (renameWithoutReplacing(FolderLock::hostPath(path), FolderLock::hostPath(aside))) {
            Notices::getInstance().report("The save file \"" + path + "\" could not be read (" + why +
                                          "); it is kept as \"" + aside + "\".");
            return true;
        }
        if (errno != EEXIST) break;
    }
    Notices::getInstance().report("The save file \"" + path + "\" could not be read (" + why +
                                  ") and is left as it is; progress will not be saved over it.");
    return false;
}

bool SaveFile::save(const std::string& bytes) {
    if (m_mainBlocked) {
        Notices::getInstance().report("Progress is not saved: \"" + m_path + "\" could not be read and is kept.");
        return false;
    }
    // The writer gets copies of its own: the caller may change its data at once.
    std::shared_ptr<const std::string> previous;
    if (m_current && *m_current != bytes) previous = std::make_shared<const std::string>(*m_current);
    auto next = std::make_shared<const std::string>(bytes);
    m_current = bytes;
    std::optional<bool> written = SaveWriter::getInstance().submit(
        m_path, [path = m_path, previous, next] { return replace(path, previous.get(), *next); });
    return written.value_or(true);
}

}  // namespace reef

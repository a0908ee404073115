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
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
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
    // The second try within the same second ends in "-1", the third in "-2".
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

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// An exclusive lock on a folder for as long as the object lives; none when it cannot be had.
class FolderFlock {
public:
    explicit FolderFlock(const std::string& folder)
        : m_fd(::open(FolderLock::hostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~FolderFlock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderFlock(const FolderFlock&) = delete;
    FolderFlock& operator=(const FolderFlock&) = delete;

private:
    int m_fd;
};

}  // namespace

SaveFile::SaveFile(std::string path, WholeCheck isWhole, Writers writers)
    : m_path(std::move(path)), m_isWhole(std::move(isWhole)),
      m_known(writers == Writers::alsoOthers ? std::make_shared<Known>() : nullptr) {}

// With other writers: replaces the file only when it still holds the version known, which the
// new one then becomes; otherwise marks the file changed by another writer.
bool SaveFile::replaceKnown(const std::string& path, const std::string* previous,
                            const std::shared_ptr<const std::string>& bytes, const std::shared_ptr<Known>& known) {
    // Writers on this machine look and replace one at a time (a lock on the folder itself);
    // other computers' saves come through their synchroniser, whose clashes are merged later.
    FolderFlock folder(folderOf(path));
    FileUtils::SaveFileRead now = FileUtils::readSaveFile(path);
    std::optional<std::string> onDisk;
    if (now.status != FileUtils::SaveFileRead::Status::missing) onDisk = std::move(now.bytes);
    {
        std::lock_guard<std::mutex> lock(known->mutex);
        if (known->changedByAnother || onDisk != known->bytes) {
            known->changedByAnother = true;
            return false;
        }
    }
    if (!replace(path, previous, *bytes)) return false;
    std::lock_guard<std::mutex> lock(known->mutex);
    known->bytes = *bytes;
    return true;
}

bool SaveFile::changedByAnother() {
    if (!m_known || !m_loaded) return false;
    {
        std::lock_guard<std::mutex> lock(m_known->mutex);
        if (m_known->changedByAnother) return true;
    }
    // A save of this object on its way would differ from the known version for a moment.
    if (SaveWriter::getInstance().isPending(m_path)) return false;
    FileUtils::SaveFileRead now = FileUtils::readSaveFile(m_path);
    std::optional<std::string> onDisk;
    if (now.status != FileUtils::SaveFileRead::Status::missing) onDisk = std::move(now.bytes);
    std::lock_guard<std::mutex> lock(m_known->mutex);
    return onDisk != m_known->bytes;
}

std::string SaveFile::load() {
    SaveWriter::getInstance().waitUntilIdle();  // a save still on its way is read back
    m_current.reset();
    m_mainBlocked = false;
    std::optional<std::string> main = readUsable(m_path);
    if (m_known) {
        std::lock_guard<std::mutex> lock(m_known->mutex);
        m_known->bytes = main;
        m_known->changedByAnother = false;
        m_loaded = true;
    }
    if (main) {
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
    // Without a check function, whatever could be read counts as whole.
    if (read.status == FileUtils::SaveFileRead::Status::ok && (!m_isWhole || m_isWhole(read.bytes))) return read.bytes;
    std::string why = read.status == FileUtils::SaveFileRead::Status::ok ? "it is damaged" : read.problem;
    // Only the main file blocks saving; a backup that cannot be moved does not.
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
    std::optional<bool> written = SaveWriter::getInstance().submit(m_path, [path = m_path, previous, next, known = m_known] {
        return known ? replaceKnown(path, previous.get(), next, known) : replace(path, previous.get(), *next);
    });
    return written.value_or(true);
}

}  // namespace reef

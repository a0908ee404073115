#include "reef/SaveFile.h"

#include "host/HostFiles.h"

#include "reef/Clock.h"
#include "reef/FileUtils.h"
#include "reef/Notices.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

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

}  // namespace

SaveFile::SaveFile(std::string path, WholeCheck isWhole) : m_path(std::move(path)), m_isWhole(std::move(isWhole)) {}

std::string SaveFile::load() {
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
        if (renameWithoutReplacing(path, aside)) {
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
    // The backup is a convenience: failing to refresh it does not stop the save.
    if (m_current && *m_current != bytes) FileUtils::writeFileAtomically(backupPath(), *m_current);
    if (!FileUtils::writeFileAtomically(m_path, bytes)) {
        Notices::getInstance().report("Could not save progress to \"" + m_path + "\" (" + std::strerror(errno) +
                                      "); it is kept and saved again at the next chance.");
        return false;
    }
    m_current = bytes;
    return true;
}

}  // namespace reef

/*
 * Flushes a folder's entries to disk and renames files without overwriting, both through Linux
 * system calls.
 */
#include "backend/HostFiles.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace reef {

bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The kernel checks and renames in one step, so an existing target gives false and stays
// untouched.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace reef

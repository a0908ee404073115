/*
 * Makes a folder's entries durable by opening the folder read-only and calling fsync on it.
 */
#include "backend/FolderSync.h"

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

}  // namespace reef

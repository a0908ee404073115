/*
 * Gives one process at a time the use of a folder, by means of an flock on a file inside it.
 * acquire creates the folder, takes the lock, records the process id and only then clears leftover
 * temporaries. The returned object owns the descriptor, and its destructor ends the lock by
 * closing it. A failed step returns null with the reason in problem.
 */
#include "reef/FolderLock.h"

#include "reef/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace reef {

namespace {

constexpr const char* kLockName = ".lock";
constexpr const char* kTemporaryMark = ".tmp-";  // see FileUtils::writeFileAtomically

std::string because(const std::string& what, const std::string& folder) {
    return what + " \"" + folder + "\": " + std::strerror(errno);
}

// Writes the holder's process id into the lock file: this also proves the folder takes data.
bool recordHolder(int fd) {
    std::string pid = std::to_string(::getpid()) + "\n";
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()) &&
           ::fsync(fd) == 0;
}

void removeStrayTemporaries(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (dirent* entry = ::readdir(listing)) {
        if (std::strstr(entry->d_name, kTemporaryMark)) ::unlink((folder + "/" + entry->d_name).c_str());
    }
    ::closedir(listing);
}

}  // namespace

std::unique_ptr<FolderLock> FolderLock::acquire(const std::string& folder, std::string& problem) {
    if (!FileUtils::createFolders(folder)) {
        problem = because("cannot use the folder", folder);
        return nullptr;
    }
    // No O_TRUNC here: until the lock is won, the file may hold the id of a running holder.
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and prolonging the
    // lock.
    int fd = ::open((folder + "/" + kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = because("cannot write in the folder", folder);
        return nullptr;
    }
    // From here on, each early return closes fd through the destructor.
    std::unique_ptr<FolderLock> lock(new FolderLock(fd));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        problem = errno == EWOULDBLOCK ? "another copy of the game is already using the folder \"" + folder + "\""
                                       : because("cannot lock the folder", folder);
        return nullptr;
    }
    if (!recordHolder(fd)) {
        problem = because("cannot write in the folder", folder);
        return nullptr;
    }
    // Done under the lock, since before it these files could be another copy's writes in progress.
    removeStrayTemporaries(folder);
    return lock;
}

FolderLock::~FolderLock() { ::close(m_fd); }

}  // namespace reef

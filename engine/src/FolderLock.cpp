/*
 * Claims a data folder for one process by locking a file inside it, and keeps the folder open so
 * that saves still reach it after a move or rename. acquire does the claiming and enters the lock
 * in a shared list; hostPath searches that list and rewrites matching paths to go through the open
 * descriptor. On the way it checks whether the folder is still at its old place and tells the
 * player if not. The lock lasts as long as the FolderLock object.
 */
#include "reef/FolderLock.h"

#include "reef/FileUtils.h"
#include "reef/Notices.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace reef {

namespace {

constexpr const char* kLockName = ".lock";
constexpr const char* kTemporaryMark = ".tmp-";  // see FileUtils::writeFileAtomically

// The locks this process holds; saves may run on a writer thread.
std::mutex heldMutex;
// Plain pointers, guarded by heldMutex; the destructor takes each one out before its object is
// gone.
std::vector<FolderLock*> held;

// Reads errno, so it must be called right after the call that failed.
std::string because(const std::string& what, const std::string& folder) {
    return what + " \"" + folder + "\": " + std::strerror(errno);
}

// Writes the holder's process id into the lock file: this also proves the folder takes data.
bool recordHolder(int fd) {
    std::string pid = std::to_string(::getpid()) + "\n";
    // The file is emptied first because a shorter id would leave the tail of a longer one: "77"
    // written over "12345" would read as "77", a line end and "45".
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()) &&
           ::fsync(fd) == 0;
}

void removeStrayTemporaries(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (dirent* entry = ::readdir(listing)) {
        // Deletes every entry with the mark in its name, so it may run only while the lock is
        // held; otherwise it could take a file another process is still writing.
        if (std::strstr(entry->d_name, kTemporaryMark)) ::unlink((folder + "/" + entry->d_name).c_str());
    }
    ::closedir(listing);
}

std::string withoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The open folder as a path: the kernel resolves it to the folder itself wherever it is now.
std::string throughDescriptor(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

FolderLock::FolderLock(int lockFd, int folderFd, std::string folder)
    : m_lockFd(lockFd), m_folderFd(folderFd), m_folder(std::move(folder)) {}

std::unique_ptr<FolderLock> FolderLock::acquire(const std::string& folder, std::string& problem) {
    if (!FileUtils::createFolders(folder)) {
        problem = because("cannot use the folder", folder);
        return nullptr;
    }
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Opened relative to folderFd, so the lock file lies in the very folder that was opened, even
    // if the path changes in between.
    int fd = folderFd < 0 ? -1 : ::openat(folderFd, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = because("cannot write in the folder", folder);
        if (folderFd >= 0) ::close(folderFd);
        return nullptr;
    }
    // From here the object owns both descriptors, and the early returns below close them through
    // its destructor.
    std::unique_ptr<FolderLock> lock(new FolderLock(fd, folderFd, withoutTrailingSlashes(folder)));
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        problem = errno == EWOULDBLOCK ? "another copy of the game is already using the folder \"" + folder + "\""
                                       : because("cannot lock the folder", folder);
        return nullptr;
    }
    if (!recordHolder(fd)) {
        problem = because("cannot write in the folder", folder);
        return nullptr;
    }
    removeStrayTemporaries(folder);
    // Taken only now because createFolders above calls hostPath, which locks the same
    // non-recursive mutex.
    std::lock_guard<std::mutex> guard(heldMutex);
    held.push_back(lock.get());
    return lock;
}

FolderLock::~FolderLock() {
    {
        std::lock_guard<std::mutex> guard(heldMutex);
        held.erase(std::remove(held.begin(), held.end(), this), held.end());
    }
    ::close(m_lockFd);
    ::close(m_folderFd);
}

std::string FolderLock::hostPath(const std::string& path) {
    std::lock_guard<std::mutex> guard(heldMutex);
    for (FolderLock* lock : held) {
        const std::string& folder = lock->m_folder;
        // With "/data/save" locked, "/data/save/a.dat" matches, but "/data/save2/a.dat" does not,
        // since the character after the prefix is "2" and not a slash. The comparison is plain
        // text, so another spelling of the same folder passes through unchanged.
        const bool inside = path.compare(0, folder.size(), folder) == 0 &&
                            (path.size() == folder.size() || path[folder.size()] == '/');
        if (!inside) continue;
        lock->checkPlace();
        return throughDescriptor(lock->m_folderFd) + path.substr(folder.size());
    }
    return path;
}

// Runs with heldMutex held by hostPath, which also guards the two flags that limit each notice to
// one per lock.
void FolderLock::checkPlace() {
    struct stat open {};
    struct stat named {};
    if (::fstat(m_folderFd, &open) != 0) return;
    // A deleted folder stays open through its descriptor, but its link count drops to zero.
    if (open.st_nlink == 0) {
        if (!m_reportedGone) {
            m_reportedGone = true;
            Notices::getInstance().report("The data folder \"" + m_folder +
                                          "\" was deleted while the game was running: progress can no longer be "
                                          "saved. Quit, and the next start begins anew.");
        }
        return;
    }
    // Device and inode together identify a folder, so a new folder created under the old name
    // still counts as a move.
    const bool samePlace = ::stat(m_folder.c_str(), &named) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
    if (samePlace || m_reportedMoved) return;
    m_reportedMoved = true;
    char now[PATH_MAX];
    // readlink adds no terminator, so the text is built from the returned length.
    ssize_t length = ::readlink(throughDescriptor(m_folderFd).c_str(), now, sizeof now - 1);
    const std::string where = length > 0 ? "to \"" + std::string(now, static_cast<std::size_t>(length)) + "\"" : "away";
    Notices::getInstance().report("The data folder \"" + m_folder + "\" was moved " + where +
                                  " while the game was running; your progress is saved there.");
}

}  // namespace reef

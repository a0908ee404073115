#pragma once
// One writer per data folder: a lock on a file inside it, held for as long as the object
// lives. The system drops the lock when the process ends, however it ends.
#include <memory>
#include <string>

namespace reef {

class FolderLock {
public:
    // Takes the folder's lock, creating the folder when missing; nullptr, with problem saying
    // why, when another process holds it or the folder cannot be written. Stray temporary files
    // of writers that were killed half-way are removed once the lock is held.
    static std::unique_ptr<FolderLock> acquire(const std::string& folder, std::string& problem);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : m_fd(fd) {}
    int m_fd;
};

}  // namespace reef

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

    // Where the engine's file layer reads and writes a path: a path inside a locked folder
    // goes to the folder the lock is in, through the open folder itself, wherever it has been
    // moved since; a deleted one takes no new file, and nothing makes an unlocked folder in
    // its place. A held folder found moved or deleted is reported once (on screen and on
    // stderr). Any other path is returned as it is. Safe from any thread.
    static std::string hostPath(const std::string& path);

private:
    FolderLock(int lockFd, int folderFd, std::string folder);
    // The folder's place now: a moved or deleted folder is reported, once each.
    void checkPlace();

    int m_lockFd;
    int m_folderFd;
    std::string m_folder;
    bool m_reportedMoved = false;
    bool m_reportedGone = false;
};

}  // namespace reef

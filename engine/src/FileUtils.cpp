/*
 * Finds and reads resources below a root folder, and reads and writes the player's files. A save
 * is written to a temporary file beside its target, synced, renamed over the target, and then the
 * folder is synced, so an interrupted save leaves the old contents or the new ones, not a mixture.
 * Paths for saving pass through FolderLock::hostPath, which redirects those inside a locked folder
 * to its open descriptor. Writers report failure by returning false, while save reads return a
 * status and a reason.
 */
#include "reef/FileUtils.h"

#include "host/HostFiles.h"
#include "reef/FolderLock.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace reef {

namespace {

// Extra microseconds slept before a file sync and again before the folder sync of an atomic write;
// zero adds nothing. It is a lone number that no other data depends on, so relaxed access is
// enough.
std::atomic<long long> extraSyncMicroseconds{0};

void takeExtraSyncTime() {
    const long long extra = extraSyncMicroseconds.load(std::memory_order_relaxed);
    if (extra > 0) std::this_thread::sleep_for(std::chrono::microseconds(extra));
}

bool syncFile(int fd) {
    takeExtraSyncTime();
    return ::fsync(fd) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// "save.dat" gives ".", "/save.dat" gives "/", and "/a/b/save.dat" gives "/a/b".
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// write() may write less than asked; a short write is retried, an error ends the attempt.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // If 4 of 10 bytes were written, the next turn starts at the fifth byte with 6 left.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A name no other writer picks: the target's name, ".tmp-", the process and random digits
// (a forked copy of the process draws the same digits, but under its own process id).
std::string temporaryNameFor(const std::string& path) {
    static std::mt19937_64 random(std::random_device{}());
    // The longest suffix fits: 5 characters for ".tmp-", up to 20 for the process id, a dash, 16
    // hex digits and the terminator make 43.
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(random()));
    return path + suffix;
}

// Creates a fresh temporary file beside path; O_EXCL never opens an existing file or a link.
int createTemporary(const std::string& path, std::string& temporary) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = temporaryNameFor(path);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name clash is worth another draw; any other error would repeat, so it goes back
        // at once with errno intact.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

constexpr const char* kTooLarge = "it is larger than 64 MB";
static_assert(FileUtils::kMaxSaveFileSize == 64u << 20, "the refusal names the size cap");

FileUtils::SaveFileRead refused(const std::string& why) {
    FileUtils::SaveFileRead result;
    result.status = FileUtils::SaveFileRead::Status::refused;
    result.problem = why;
    return result;
}

// The rest of an open file, refused once it passes the size cap (it may grow while read).
FileUtils::SaveFileRead readOpenFile(int fd) {
    FileUtils::SaveFileRead result;
    result.status = FileUtils::SaveFileRead::Status::ok;
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) return result;
        if (count < 0) {
            if (errno == EINTR) continue;
            return refused(std::strerror(errno));
        }
        result.bytes.append(buffer, static_cast<std::size_t>(count));
        // Checked after each block, so at most one buffer beyond the cap is held in memory. A file
        // of exactly the cap is accepted, and a refusal drops the bytes read so far.
        if (result.bytes.size() > FileUtils::kMaxSaveFileSize) return refused(kTooLarge);
    }
}

// Reads a regular file of at most the save size cap. O_NONBLOCK: opening a FIFO must not wait
// for a writer; it is refused right after, as is anything that is not a regular file.
FileUtils::SaveFileRead readRegularFile(const std::string& path, bool followLinks) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        // A missing file is not a refusal: the caller gets a default-constructed result.
        if (errno == ENOENT) return {};
        return refused(errno == ELOOP ? "it is a link" : std::strerror(errno));
    }
    // Starts out refused, so a failed fstat and a file of the wrong kind both end here without a
    // branch of their own.
    FileUtils::SaveFileRead result = refused("it is not a regular file");
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The size is tested before reading so that a huge file costs nothing; readOpenFile tests
        // again because the file may still grow.
        bool tooLarge = static_cast<std::uintmax_t>(info.st_size) > FileUtils::kMaxSaveFileSize;
        result = tooLarge ? refused(kTooLarge) : readOpenFile(fd);
    }
    ::close(fd);
    return result;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setResourceRoot(const std::string& folder) {
    m_root = folder;
    while (m_root.size() > 1 && m_root.back() == '/') m_root.pop_back();
}

// A name starting with "/" is taken as it is, without the root. An empty result means that no
// regular file was found.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    std::string path = name.front() == '/' ? name : m_root + "/" + name;
    return isRegularFile(path) ? path : "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string text = getStringFromFile(name);
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    return path.empty() ? "" : readFile(path);
}

bool FileUtils::createFolders(const std::string& given) {
    if (given.empty()) return false;
    const std::string folder = FolderLock::hostPath(given);
    // Starts at 1 so that a leading slash is not taken for an empty name. For "/a/b" the loop
    // makes "/a" at position 2 and "/a/b" at position 4.
    for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos != folder.size() && folder[pos] != '/') continue;
        std::string part = folder.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // mkdir also answers EEXIST when a plain file has the name, so the last part is checked to be
    // a folder. ENOTDIR is set by hand because callers build their message from errno.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;
    return false;
}

bool FileUtils::writeFileAtomically(const std::string& given, const std::string& bytes) {
    const std::string path = FolderLock::hostPath(given);
    std::string folder = folderOf(path);
    if (!createFolders(folder)) return false;
    std::string temporary;
    int fd = createTemporary(path, temporary);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or after a power cut the final name could
    // stand for an incomplete file.
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && syncFile(fd);
    // close stands first so that it runs even after a failed write; its own failure counts too.
    ok = (::close(fd) == 0) && ok;
    // rename replaces a link planted at path itself, never what it points to.
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // std::remove may change errno, and the caller needs the reason for the first failure.
        int reason = errno;
        std::remove(temporary.c_str());
        errno = reason;
        return false;
    }
    takeExtraSyncTime();
    // Makes the rename itself lasting. If this fails, the function returns false although the new
    // file is already in place.
    return syncFolder(folder);
}

void FileUtils::setExtraSyncTime(std::chrono::microseconds extra) {
    extraSyncMicroseconds.store(extra.count(), std::memory_order_relaxed);
}

// Tries a real write and sync instead of looking at permission bits, which would not reveal a full
// disk or a read-only mount.
bool FileUtils::isWritableFolder(const std::string& folder, std::string& problem) {
    std::string temporary;
    int fd = createFolders(folder) ? createTemporary(FolderLock::hostPath(folder) + "/.write-test", temporary) : -1;
    bool ok = fd >= 0 && writeAll(fd, "\n", 1) && ::fsync(fd) == 0;
    // The message is built before close and unlink, since either may overwrite errno.
    if (!ok) problem = "cannot write in the folder \"" + folder + "\": " + std::strerror(errno);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
    }
    return ok;
}

// Unlike writeFileAtomically this neither syncs nor creates folders, and a failure may leave part
// of the bytes in the file.
bool FileUtils::appendToFile(const std::string& path, const std::string& bytes) {
    int fd = ::open(FolderLock::hostPath(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    return (::close(fd) == 0) && ok;
}

// Follows links and drops the status, so a missing, refused or empty file all give an empty
// string.
std::string FileUtils::readFile(const std::string& path) { return readRegularFile(path, true).bytes; }

FileUtils::SaveFileRead FileUtils::readSaveFile(const std::string& path) {
    return readRegularFile(FolderLock::hostPath(path), false);
}

}  // namespace reef

#pragma once
// Access to the game's Resources folder (a search path rooted there, the full path of a
// relative name, whole files as bytes or text), plus the few file writes the game and the
// platform side need: folders and atomic replacement of a file. Those writes and the reads of
// save files reach a path inside a locked data folder through the lock (FolderLock::hostPath).
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace reef {

class FileUtils {
public:
    static FileUtils& getInstance();

    // The Resources folder every relative name is looked up in (absolute or relative to the
    // working directory). Set once at start-up and by tests.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return m_root; }

    // Full path of a relative name inside the Resources folder; "" when the file does not exist.
    // Absolute names are returned as they are when they exist.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // In a browser part of the Resources may still be on its way while the game starts: the
    // share of it that has arrived, 0 to 1 (always 1 elsewhere). A screen that needs those
    // files waits for them, showing how far along they are.
    void setArrivedShare(float share) { m_arrivedShare = share; }
    float getArrivedShare() const { return m_arrivedShare; }
    bool haveAllArrived() const { return m_arrivedShare >= 1.0f; }

    // The whole file; empty when it is missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // A save file larger than this is refused: no progress the game keeps comes near it.
    static constexpr std::size_t kMaxSaveFileSize = 64u * 1024u * 1024u;

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool createFolders(const std::string& folder);
    // Replaces the file at path as a whole: a temporary file of its own, created exclusively
    // (never through a link) in the same folder, fsync, rename, fsync of the folder. A crash at
    // any moment, or another writer at the same time, leaves the old content or a new one.
    // On failure errno says why.
    static bool writeFileAtomically(const std::string& path, const std::string& bytes);
    // Makes each fsync of writeFileAtomically (the file's and the folder's) take this much
    // longer, as on a slow disk: how benchmarks and tests play on an SD card. 0 by default.
    static void setExtraSyncTime(std::chrono::microseconds extra);
    // Whether a file can be created and written in the folder (created when missing): tried
    // with a temporary file, removed again. false with problem saying why.
    static bool isWritableFolder(const std::string& folder, std::string& problem);
    // Adds bytes at the end of a log file, created when missing; never through a link.
    static bool appendToFile(const std::string& path, const std::string& bytes);
    // The whole file at a path outside the search path; "" when missing, unreadable, not a
    // regular file or larger than kMaxSaveFileSize.
    static std::string readFile(const std::string& path);

    // What reading a save file found.
    struct SaveFileRead {
        enum class Status { ok, missing, refused };
        Status status = Status::missing;
        std::string bytes;
        std::string problem;  // why it was refused
    };
    // Reads a save file in the data or cloud folder: only a regular file that is not a link,
    // at most kMaxSaveFileSize bytes; anything else is refused, saying why.
    static SaveFileRead readSaveFile(const std::string& path);

private:
    std::string m_root = "Resources";
    float m_arrivedShare = 1.0f;
};

}  // namespace reef

#pragma once
// Access to the game's Resources folder (a search path rooted there, the full path of a
// relative name, whole files as bytes or text), plus the few file writes the game and the
// platform side need: folders and atomic replacement of a file.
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
    // The whole file; empty when it is missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool createFolders(const std::string& folder);
    // Replaces the file at path as a whole: temporary file in the same folder, fsync, rename,
    // fsync of the folder. A crash at any moment leaves the old content or the new one.
    static bool writeFileAtomically(const std::string& path, const std::string& bytes);
    // The whole file at a path outside the search path; "" when missing or unreadable.
    static std::string readFile(const std::string& path);

private:
    std::string m_root = "Resources";
};

}  // namespace reef

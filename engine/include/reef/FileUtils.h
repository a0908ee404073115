#pragma once
// Read-only access to the game's Resources folder: a search path rooted there, the full path
// of a relative name, and whole files as bytes or text.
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

private:
    std::string m_root = "Resources";
};

}  // namespace reef

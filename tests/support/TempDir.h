#pragma once
// A fresh folder under the system's temporary folder for one test, removed with everything
// in it when the object goes.
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Writes a file below the folder (creating its sub-folders); for fixtures.
    void write(const std::string& name, const std::string& content) const;

private:
    std::string m_path;
};

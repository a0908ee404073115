#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "host/HostFiles.h"

namespace reef {

// The data folder is the page's persistent storage (reef-page.js mounts it from IndexedDB);
// a write reaches IndexedDB once the copy started here has finished.
bool syncFolder(const std::string&) {
    emscripten_run_script("Module.reefPersist()");
    return true;
}

// The page runs one thread and no other program shares its files, so a check before the
// rename cannot be raced.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace reef

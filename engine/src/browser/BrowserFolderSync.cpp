#include <emscripten.h>

#include "backend/FolderSync.h"

namespace reef {

// The data folder is the page's persistent storage (reef-page.js mounts it from IndexedDB);
// a write reaches IndexedDB once the copy started here has finished.
bool syncFolder(const std::string&) {
    emscripten_run_script("Module.reefPersist()");
    return true;
}

}  // namespace reef

// gillcrest in a browser: the same game and platform side as on a desktop, with the
// Resources preloaded into the page's file system and the data folder in its IndexedDB.
#include "app/AppDelegate.h"
#include "localplatform/LocalPlatform.h"
#include "reef/FileUtils.h"
#include "reef/UserDefault.h"

namespace {
// Where the engine's page script mounts the browser's persistent storage before main runs.
constexpr const char* kDataFolder = "/persistent";
// Where the build packs the Resources folder into the preloaded data file.
constexpr const char* kResourcesFolder = "/Resources";
}  // namespace

int main() {
    reef::FileUtils::getInstance().setResourceRoot(kResourcesFolder);
    reef::UserDefault::getInstance().setDataFolder(kDataFolder);
    // The local platform side's services, kept as files in the same storage. The device language is the
    // browser's first preferred one, which emscripten hands the program as LANG.
    localplatform::LocalPlatformOptions platform;
    platform.dataDir = kDataFolder;
    platform.useDesktopTools = false;  // a page has no notifier or opener to start
    platform.offerCloudFolder = false;  // the browser's storage is the save
    localplatform::registerPlatformServices(platform);
    // The page calls back into the game after main has returned, so the application stays.
    static AppDelegate application;
    reef::RunOptions run;
    run.title = AppDelegate::kTitle;
    return application.run(run);
}

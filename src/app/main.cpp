// gillcrest: reads the command line, claims the save folders, points the engine at the
// game's folders and runs.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/AppDelegate.h"
#include "app/GameFontLocation.h"
#include "kit/GameFont.h"
#include "showcase/ShowcaseApp.h"
#include "data/CloudSaveManager.h"
#include "data/GameDataFiles.h"
#include "data/GameOptions.h"
#include "localplatform/LocalPlatform.h"
#include "reef/FileUtils.h"
#include "reef/FontCache.h"
#include "reef/FolderLock.h"
#include "reef/SaveWriter.h"
#include "reef/UserDefault.h"

namespace {

// The exit code when the game ended but its last save of a file did not reach the disk.
constexpr int kLastSaveFailed = 3;

// One copy of the game per data folder, and only folders that take a save: otherwise the
// player hears why before any play, rather than losing the progress made.
std::unique_ptr<reef::FolderLock> claimSaveFolders(const LaunchOptions& options) {
    std::string problem;
    std::unique_ptr<reef::FolderLock> lock = reef::FolderLock::acquire(options.dataFolder, problem);
    if (lock && !reef::FileUtils::isWritableFolder(options.cloudFolder, problem)) lock.reset();
    if (!lock) std::cerr << "gillcrest: " << problem << "; nothing was played or saved\n";
    return lock;
}

// Every save is on disk before the process ends; one that failed last is lost progress, which
// the exit code tells as well as the message.
int finishSaving(int status) {
    reef::SaveWriter::getInstance().stop();
    // Another computer saved meanwhile: merge and save again (a save now runs at once).
    constexpr int kMostMerges = 5;
    for (int i = 0; i < kMostMerges && CloudSaveManager::getInstance()->cloudChangedSinceSaved(); ++i)
        CloudSaveManager::getInstance()->saveToCloud();
    const std::vector<std::string> failed = reef::SaveWriter::getInstance().failedFiles();
    if (failed.empty()) return status;
    for (const std::string& file : failed)
        std::cerr << "gillcrest: the last save of \"" << file << "\" failed; what changed since its last good save is lost\n";
    return status == 0 ? kLastSaveFailed : status;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine;
    if (!commandLine.parse({argv + 1, argv + argc}, CommandLine::environmentOfThisProcess())) {
        std::cerr << "gillcrest: " << commandLine.error() << " (see gillcrest --help)\n";
        return 2;
    }
    const LaunchOptions& options = commandLine.options();
    if (options.showHelp || options.showVersion) {
        std::cout << (options.showHelp ? CommandLine::usage() : "gillcrest " GILLCREST_VERSION "\n");
        return 0;
    }
    if (!commandLine.warning().empty()) std::cerr << "gillcrest: " << commandLine.warning() << "\n";
    reef::FileUtils::getInstance().setResourceRoot(options.resourcesFolder);
    if (!options.showcase) {
        if (std::string problem = GameDataFiles::check(); !problem.empty()) {
            std::cerr << "gillcrest: " << problem << "; nothing was played\n";
            return 2;
        }
    }
    std::unique_ptr<reef::FolderLock> folderLock = claimSaveFolders(options);
    if (!folderLock) return 2;
    GameFontLocation::useSystemCopyUnlessBundled();
    reef::UserDefault::getInstance().setDataFolder(options.dataFolder);
    localplatform::LocalPlatformOptions platform;
    platform.dataDir = options.dataFolder;
    platform.cloudDir = options.cloudFolder;
    platform.analyticsEnabled = localplatform::analyticsOptedIn();
    localplatform::registerPlatformServices(platform);
    reef::RunOptions run = options.run;
    // The options' full screen holds from the start, as --fullscreen does.
    if (GameOptions::getInstance()->fullScreen()) run.fullscreen = true;
    run.title = AppDelegate::kTitle;
    run.windowPlaceFile = options.dataFolder + "/window.txt";
    if (options.showcase) {
        reef::FontCache::getInstance().setFallbackFont(kFallbackFont);
        return ShowcaseApp(AppDelegate::kTitle, kGameFont).run(run);
    }
    reef::SaveWriter::getInstance().start();
    const int status = AppDelegate(AnalyticsKeys::readSettings(options.dataFolder)).run(run);
    return finishSaving(status);
}

// gillcrest: reads the command line, points the engine at the game's folders and runs.
#include <iostream>

#include "app/CommandLine.h"
#include "app/AppDelegate.h"
#include "app/ShowcaseApp.h"
#include "desktop/DesktopPlatform.h"
#include "reef/FileUtils.h"
#include "reef/UserDefault.h"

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
    reef::FileUtils::getInstance().setResourceRoot(options.resourcesFolder);
    reef::UserDefault::getInstance().setDataFolder(options.dataFolder);
    desktop::DesktopOptions platform;
    platform.dataDir = options.dataFolder;
    platform.cloudDir = options.cloudFolder;
    platform.analyticsEnabled = desktop::analyticsOptedIn();
    desktop::registerPlatformServices(platform);
    reef::RunOptions run = options.run;
    run.title = AppDelegate::kTitle;
    if (options.showcase) return ShowcaseApp().run(run);
    return AppDelegate().run(run);
}

#pragma once
// What the platform side needs to know, filled by main (the desktop's from its flags, the
// browser's for a page).
#include <string>

namespace localplatform {

struct LocalPlatformOptions {
    // The game's data folder (the preferences file lives there too).
    std::string dataDir;
    // Saved games ("cloud saves"); empty: dataDir + "/cloud". Point it at a synced folder and
    // the saves follow the player.
    std::string cloudDir;
    // Analytics are written only when the player opts in.
    bool analyticsEnabled = false;
    // Empty: dataDir + "/analytics.jsonl".
    std::string analyticsLogPath;
    // Show notifications with notify-send and open pages with xdg-open when they are
    // installed; tests switch this off.
    bool useDesktopTools = true;
    // Ask at the first start whether saves go to the cloud folder. A page has no folder to
    // synchronise: the browser's storage is its save, so the browser says no.
    bool offerCloudFolder = true;
    // The page a rating request opens; empty: the build's project page, if any.
    std::string projectUrl;
};

}  // namespace localplatform

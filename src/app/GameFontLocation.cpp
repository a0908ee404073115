/*
 * Tries the resources first, then a path fixed at configure time, and otherwise leaves the font
 * cache alone.
 */
#include "app/GameFontLocation.h"

#include <unistd.h>

#include <string>

#include "gillcrest_config/BuildConfig.h"
#include "reef/FileUtils.h"
#include "reef/FontCache.h"
#include "kit/GameFont.h"

namespace GameFontLocation {

void useSystemCopyUnlessBundled() {
    if (reef::FileUtils::getInstance().isFileExist(kGameFont)) return;
    const std::string systemCopy = gillcrest_config::kSystemGameFont;
    // An existing file this user cannot read counts as absent.
    if (systemCopy.empty() || ::access(systemCopy.c_str(), R_OK) != 0) return;
    reef::FontCache::getInstance().setFontFileLocation(kGameFont, systemCopy);
}

}  // namespace GameFontLocation

#include "reef/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "reef/FileUtils.h"

namespace reef {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    for (auto& entry : m_fonts)
        if (entry.second) TTF_CloseFont(entry.second);
    if (m_ttfStarted) TTF_Quit();
}

void FontCache::closeFonts() {
    for (auto& entry : m_fonts)
        if (entry.second) TTF_CloseFont(entry.second);
    m_fonts.clear();
    m_byRequest.clear();
}

TTF_Font* FontCache::get(const std::string& fontFile, int pixelSize) {
    TTF_Font* font = find(fontFile, pixelSize);
    // A file that failed once is in m_reportedMissing for good, so cached answers tell it too.
    if (m_requestObserver) m_requestObserver(fontFile, font && m_reportedMissing.count(fontFile) == 0);
    return font;
}

TTF_Font* FontCache::find(const std::string& fontFile, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto known = m_byRequest.find(fontFile);
    if (known != m_byRequest.end()) {
        auto sized = known->second.find(pixelSize);
        if (sized != known->second.end()) return sized->second;
    }
    auto located = m_locations.find(fontFile);
    TTF_Font* font = open(located != m_locations.end() ? located->second
                                                       : FileUtils::getInstance().fullPathForFilename(fontFile),
                          pixelSize);
    if (!font) {
        if (m_reportedMissing.insert(fontFile).second)
            SDL_Log("reef: font \"%s\" cannot be opened, using %s instead", fontFile.c_str(), m_fallbackPath.c_str());
        font = open(m_fallbackPath, pixelSize);
    }
    if (font) m_byRequest[fontFile][pixelSize] = font;
    return font;
}

// Failures are remembered too, so a missing file is looked for once per size.
TTF_Font* FontCache::open(const std::string& fullPath, int pixelSize) {
    if (fullPath.empty()) return nullptr;
    auto key = std::make_pair(fullPath, pixelSize);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second;
    if (!m_ttfStarted) {
        if (TTF_Init() != 0) {
            SDL_Log("reef: SDL_ttf cannot start: %s", TTF_GetError());
            return nullptr;
        }
        m_ttfStarted = true;
    }
    TTF_Font* font = TTF_OpenFont(fullPath.c_str(), pixelSize);
    m_fonts.emplace(key, font);
    return font;
}

}  // namespace reef

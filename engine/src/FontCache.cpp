#include "reef/FontCache.h"

#include <algorithm>
#include <iostream>

#include "reef/FileUtils.h"

namespace reef {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

// The faces belong to the loader's font library: they close before it goes.
FontCache::~FontCache() {
    closeFonts();
    m_loader.reset();
}

void FontCache::setFaceLoader(std::unique_ptr<FontFaceLoader> loader) {
    closeFonts();
    m_reportedMissing.clear();  // a file the old loader could not read may open now
    m_loader = std::move(loader);
}

void FontCache::closeFonts() {
    m_byRequest.clear();
    m_fonts.clear();
}

const FontFace* FontCache::get(const std::string& fontFile, int pixelSize) {
    const FontFace* font = find(fontFile, pixelSize);
    // A file that failed once is in m_reportedMissing for good, so cached answers tell it too.
    if (m_requestObserver) m_requestObserver(fontFile, font && m_reportedMissing.count(fontFile) == 0);
    return font;
}

const FontFace* FontCache::find(const std::string& fontFile, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto known = m_byRequest.find(fontFile);
    if (known != m_byRequest.end()) {
        auto sized = known->second.find(pixelSize);
        if (sized != known->second.end()) return sized->second;
    }
    auto located = m_locations.find(fontFile);
    const FontFace* font = open(located != m_locations.end() ? located->second
                                                             : FileUtils::getInstance().fullPathForFilename(fontFile),
                                pixelSize);
    if (!font) {
        if (m_reportedMissing.insert(fontFile).second)
            std::cerr << "reef: font \"" << fontFile << "\" cannot be opened, using " << m_fallbackPath << " instead\n";
        font = open(m_fallbackPath, pixelSize);
    }
    if (font) m_byRequest[fontFile][pixelSize] = font;
    return font;
}

// Failures are remembered too, so a missing file is looked for once per size.
const FontFace* FontCache::open(const std::string& fullPath, int pixelSize) {
    if (fullPath.empty()) return nullptr;
    auto key = std::make_pair(fullPath, pixelSize);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second.get();
    if (!m_loader) {
        static bool reported = false;
        if (!reported) std::cerr << "reef: no font loader is installed, so every text is empty\n";
        reported = true;
        return nullptr;
    }
    return m_fonts.emplace(key, m_loader->open(fullPath, pixelSize)).first->second.get();
}

}  // namespace reef

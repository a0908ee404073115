#pragma once
// Open fonts, one face per (full path, pixel size), shared by every label for the whole
// process; the installed FontFaceLoader opens them, in headless mode too, so labels measure
// text in tests.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "reef/FontFace.h"
#include "reef/FontFaceLoader.h"

namespace reef {

class FontCache {
public:
    static FontCache& getInstance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font file (relative to Resources, or absolute) at a pixel size. A file that cannot
    // be opened gives the fallback font the application set (logged once per file); nullptr
    // when that fails too, or there is none.
    const FontFace* get(const std::string& fontFile, int pixelSize);
    // The backend's font reader (nullptr: none); every open face is closed first.
    void setFaceLoader(std::unique_ptr<FontFaceLoader> loader);
    void setFallbackFont(const std::string& fullPath) { m_fallbackPath = fullPath; }
    // Reads the font file a game asks for (relative to Resources) from another place, e.g. the
    // system's copy of a font an installed game does not carry.
    void setFontFileLocation(const std::string& fontFile, const std::string& fullPath) {
        m_locations[fontFile] = fullPath;
    }
    // Told of every get(): the font file asked for and whether that file itself opened (false
    // when the fallback stood in). Lets a check see every font the game asks for.
    using RequestObserver = std::function<void(const std::string& fontFile, bool opened)>;
    void setRequestObserver(RequestObserver observer) { m_requestObserver = std::move(observer); }
    // Closes every font with its glyphs (the director does once a scene has replaced another:
    // labels keep their pictures); the next get() opens its size again.
    void closeFonts();
    // Fonts open now, one per file and pixel size (each keeps its own glyph cache).
    std::size_t openFonts() const { return m_fonts.size(); }

private:
    FontCache() = default;
    const FontFace* find(const std::string& fontFile, int pixelSize);
    const FontFace* open(const std::string& fullPath, int pixelSize);

    std::unique_ptr<FontFaceLoader> m_loader;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> m_fonts;  // by full path
    // What each requested name and size came to, so a label's relayout does not touch the disk.
    std::map<std::string, std::map<int, const FontFace*>> m_byRequest;
    std::set<std::string> m_reportedMissing;
    std::map<std::string, std::string> m_locations;  // font file -> full path
    std::string m_fallbackPath;  // the application's; none until it gives one
    RequestObserver m_requestObserver;
};

}  // namespace reef

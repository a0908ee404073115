#pragma once
// Open TrueType fonts, one per (full path, pixel size), shared by every label for the whole
// process. SDL_ttf is started on first use, so labels measure text in headless mode too.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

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
    TTF_Font* get(const std::string& fontFile, int pixelSize);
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
    TTF_Font* find(const std::string& fontFile, int pixelSize);
    TTF_Font* open(const std::string& fullPath, int pixelSize);

    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;  // by full path
    // What each requested name and size came to, so a label's relayout does not touch the disk.
    std::map<std::string, std::map<int, TTF_Font*>> m_byRequest;
    std::set<std::string> m_reportedMissing;
    std::map<std::string, std::string> m_locations;  // font file -> full path
    std::string m_fallbackPath;  // the application's; none until it gives one
    bool m_ttfStarted = false;
    RequestObserver m_requestObserver;
};

}  // namespace reef

#pragma once
// A picture in the renderer. Pictures are loaded in headless mode too, so layout in tests
// uses the real sizes.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "reef/Image.h"
#include "reef/Ref.h"
#include "reef/Types.h"

namespace reef {

class Texture : public Ref {
public:
    // Uploads the image to the current renderer. An empty image gives a texture of size 0; with
    // no current renderer the texture has the image's size but no handle (draws nothing).
    static Texture* createWithImage(const Image& image);
    ~Texture() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(float(m_width), float(m_height)); }
    // The renderer's handle; 0 = none.
    std::uint32_t getHandle() const { return m_handle; }
    // False once the renderer it was uploaded to is no longer the current one.
    bool isOnCurrentRenderer() const;

private:
    Texture() = default;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t m_handle = 0;
    std::uint64_t m_rendererSerial = 0;  // the renderer that owns m_handle
};

// Textures by relative file name, loaded once and shared.
class TextureCache {
public:
    static TextureCache& getInstance();
    // The texture of a picture in the Resources folder; nullptr when it is missing (logged once).
    // A texture left over from an earlier renderer is uploaded again to the current one.
    Texture* addImage(const std::string& fileName);
    void removeAllTextures();
    // Drops the textures nothing but the cache holds (the director calls it once a scene has
    // replaced another), except those kept across scenes: a screen's pictures stay decoded
    // while it shows, not for the rest of the run.
    void removeUnusedTextures();
    // Keeps a picture decoded whether or not a node shows it (pictures decoded ahead of the
    // screen that needs them).
    void keepAcrossScenes(const std::string& fileName) { m_keptAcrossScenes.insert(fileName); }
    std::size_t size() const { return m_textures.size(); }
    // Told of every addImage() call: the name asked for and whether a picture came back. Lets
    // a check see every picture the game asks for; an empty function stops it.
    using RequestObserver = std::function<void(const std::string& fileName, bool loaded)>;
    void setRequestObserver(RequestObserver observer) { m_requestObserver = std::move(observer); }

private:
    Texture* load(const std::string& fileName);

    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
    std::unordered_set<std::string> m_reportedMissing;
    std::unordered_set<std::string> m_keptAcrossScenes;
    RequestObserver m_requestObserver;
};

}  // namespace reef

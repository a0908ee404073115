#include "reef/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <iterator>

#include "reef/FileUtils.h"
#include "reef/Renderer.h"

namespace reef {

Image Image::loadFromFile(const std::string& fullPath) {
    Image image;
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(image.width) * image.height * 4);
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[y * rowBytes], source + std::size_t(y) * rgba->pitch, rowBytes);
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::saveToPng(const std::string& fullPath) const {
    if (empty() || rgba.size() < std::size_t(width) * height * 4) return false;
    // SDL only reads the pixels here, the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool saved = IMG_SavePNG(surface, fullPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Texture* Texture::createWithImage(const Image& image) {
    auto* texture = new Texture();
    if (!image.empty()) {
        texture->m_width = image.width;
        texture->m_height = image.height;
        if (Renderer* renderer = Renderer::current()) {
            texture->m_handle = renderer->createTexture(image);
            texture->m_rendererSerial = renderer->getSerial();
        }
    }
    texture->autorelease();
    return texture;
}

Texture::~Texture() {
    if (m_handle != 0 && isOnCurrentRenderer()) Renderer::current()->destroyTexture(m_handle);
}

bool Texture::isOnCurrentRenderer() const {
    const Renderer* renderer = Renderer::current();
    return renderer && renderer->getSerial() == m_rendererSerial;
}

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& fileName) {
    Texture* texture = load(fileName);
    if (m_requestObserver) m_requestObserver(fileName, texture != nullptr);
    return texture;
}

Texture* TextureCache::load(const std::string& fileName) {
    auto found = m_textures.find(fileName);
    if (found != m_textures.end() && (!Renderer::current() || found->second->isOnCurrentRenderer()))
        return found->second.get();

    Image image = Image::loadFromFile(FileUtils::getInstance().fullPathForFilename(fileName));
    if (image.empty()) {
        if (m_reportedMissing.insert(fileName).second)
            SDL_Log("reef: picture \"%s\" is missing or unreadable", fileName.c_str());
        return nullptr;
    }
    Texture* texture = Texture::createWithImage(image);
    m_textures[fileName] = texture;
    return texture;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        const bool unused = it->second->getReferenceCount() == 1 && m_keptAcrossScenes.count(it->first) == 0;
        it = unused ? m_textures.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
    m_reportedMissing.clear();
    m_keptAcrossScenes.clear();
}

}  // namespace reef

/*
 * Uploads images to the current renderer and caches the resulting textures by file name. A handle
 * belongs to the renderer that made it, so each texture keeps that renderer's serial, which both
 * the destructor and the cache lookup check.
 */
#include "reef/Texture.h"

#include <iostream>
#include <iterator>

#include "reef/FileUtils.h"
#include "reef/Renderer.h"

namespace reef {

Texture* Texture::createWithImage(const Image& image) {
    auto* texture = new Texture();
    if (!image.empty()) {
        texture->m_width = image.width;
        texture->m_height = image.height;
        // With no renderer the texture still has its dimensions, but nothing is uploaded.
        if (Renderer* renderer = Renderer::current()) {
            texture->m_handle = renderer->createTexture(image);
            texture->m_rendererSerial = renderer->getSerial();
        }
    }
    texture->autorelease();
    return texture;
}

Texture::~Texture() {
    // A handle from an earlier renderer is left alone, since the same number could name another
    // texture in the current one.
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
    // With no renderer any cached entry will do. If the entry was made under serial 1 and the
    // current serial is 2, the file is loaded again and the entry replaced.
    if (found != m_textures.end() && (!Renderer::current() || found->second->isOnCurrentRenderer()))
        return found->second.get();

    Image image = Image::loadFromFile(FileUtils::getInstance().fullPathForFilename(fileName));
    if (image.empty()) {
        // Insertion succeeds only for a new name, so a missing picture is reported once, though
        // each request tries the file again.
        if (m_reportedMissing.insert(fileName).second)
            std::cerr << "reef: picture \"" << fileName << "\" is missing or unreadable\n";
        return nullptr;
    }
    Texture* texture = Texture::createWithImage(image);
    m_textures[fileName] = texture;
    return texture;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference; one more holder makes it 2 and keeps the
        // entry.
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

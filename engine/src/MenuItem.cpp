#include "reef/MenuItem.h"

#include "reef/Sprite.h"

namespace reef {

MenuItem::MenuItem() = default;

// Items fade and tint as one picture: their images follow the item's opacity and colour.
bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_callback = callback;
    return true;
}

void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

void MenuItem::selected() { m_selected = true; }

void MenuItem::unselected() { m_selected = false; }

// The callback may remove this item (or the whole screen), so both it and the item are
// kept alive until it returns.
void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    RefPtr<MenuItem> self(this);
    MenuCallback callback = m_callback;
    callback(this);
}

Rect MenuItem::rect() const { return getBoundingBox(); }

// --- MenuItemImage ------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const MenuCallback& callback) {
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const MenuCallback& callback) {
    auto* item = new MenuItemImage();
    if (!item->initWithImages(normalImage, selectedImage, disabledImage, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithImages(const std::string& normalImage, const std::string& selectedImage,
                                   const std::string& disabledImage, const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setNormalImage(normalImage.empty() ? Sprite::create() : Sprite::create(normalImage));
    if (!selectedImage.empty()) setSelectedImage(Sprite::create(selectedImage));
    if (!disabledImage.empty()) setDisabledImage(Sprite::create(disabledImage));
    return true;
}

void MenuItemImage::setNormalImage(Sprite* image) {
    replaceImage(m_normal, image, 0);
    setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemImage::setSelectedImage(Sprite* image) { replaceImage(m_selectedImage, image, 0); }

void MenuItemImage::setDisabledImage(Sprite* image) { replaceImage(m_disabled, image, 0); }

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

// The images cover the item exactly: bottom-left corner on the item's.
void MenuItemImage::replaceImage(Sprite*& slot, Sprite* image, int zOrder) {
    if (slot == image) return;
    if (slot) removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image, zOrder);
    }
    updateImagesVisibility();
}

// One picture at a time: disabled, else selected, else normal (missing ones fall back to normal).
void MenuItemImage::updateImagesVisibility() {
    Sprite* shown = m_normal;
    if (!isEnabled() && m_disabled) shown = m_disabled;
    else if (isEnabled() && isSelected() && m_selectedImage) shown = m_selectedImage;
    for (Sprite* image : {m_normal, m_selectedImage, m_disabled}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace reef

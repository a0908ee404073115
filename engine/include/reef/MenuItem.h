#pragma once
#include <functional>
#include <string>

#include "reef/Node.h"
#include "reef/Ref.h"

namespace reef {

class Sprite;

using MenuCallback = std::function<void(Ref* sender)>;

// Something a Menu can press: enabled flag, selected state, a callback with the sender.
class MenuItem : public Node {
public:
    bool initWithCallback(const MenuCallback& callback);
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    // Fires the callback (the menu calls it on release inside an enabled item).
    virtual void activate();
    void setCallback(const MenuCallback& callback) { m_callback = callback; }
    // The item's rectangle in its parent's coordinates, for hit tests.
    Rect rect() const;

protected:
    MenuItem();

private:
    MenuCallback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

// A button of up to three pictures: normal, selected (finger down on it), disabled.
// Missing selected/disabled pictures fall back to the normal one.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const MenuCallback& callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const MenuCallback& callback);
    bool initWithImages(const std::string& normalImage, const std::string& selectedImage,
                        const std::string& disabledImage, const MenuCallback& callback);

    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    Sprite* getNormalImage() const { return m_normal; }
    Sprite* getSelectedImage() const { return m_selectedImage; }
    Sprite* getDisabledImage() const { return m_disabled; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Sprite*& slot, Sprite* image, int zOrder);
    void updateImagesVisibility();

    Sprite* m_normal = nullptr;          // children of this item
    Sprite* m_selectedImage = nullptr;
    Sprite* m_disabled = nullptr;
};

}  // namespace reef

#pragma once
// The base of every popup: a picture (or an empty node) that a screen adds to itself. While it
// is on the running scene it takes every touch and wheel turn that its own buttons and tables
// do not (nothing under it can be pressed or scrolled), the menus outside it are disabled, and
// the back key closes this popup only when it is the top one. Popups derive from it (init with a picture) or wrap content in it.
#include <functional>
#include <vector>

#include "reef/Ref.h"
#include "reef/Sprite.h"

namespace reef {
class Menu;
}  // namespace reef

class ModalPopup : public reef::Sprite {
public:
    // An empty popup, for content added to it.
    static ModalPopup* create();
    bool init() override;
    bool initWithFile(const std::string& picture);

    // Runs when the popup closes, after the menus under it were enabled again.
    void setOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }
    // Runs when the back key closes the popup, before it closes (a screen reports it).
    void setOnBack(std::function<void()> onBack) { m_onBack = std::move(onBack); }
    // A popup inside another that leaves the back key to the one around it (which closes both).
    void passBackKeyOn() { m_hearsBackKey = false; }

    // Enables the menus under it again and removes it from its parent; safe from a callback of
    // its own buttons; a second call does nothing.
    void close();
    bool isClosed() const { return m_closed; }

    // The popup drawn in front of all others under root, or nullptr.
    static ModalPopup* topmost(reef::Node* root);

    void onEnter() override;
    void onExit() override;

private:
    void listen();
    void disableMenusOutside();
    void enableDisabledMenus();

    std::function<void()> m_onClose;
    std::function<void()> m_onBack;
    std::vector<reef::RefPtr<reef::Menu>> m_disabledMenus;
    bool m_closed = false;
    bool m_hearsBackKey = true;
};

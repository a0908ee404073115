/*
 * Hangs a title from the popup's top edge and adds a close button to the caller's menu. Both
 * places come from the popup's content size, so that must be set before the call.
 */
#include "kit/PopupHeader.h"

#include "kit/ModalPopup.h"
#include "kit/TextStyle.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer

namespace {
constexpr float kTitleSize = 50;
constexpr float kTitleMargin = 150;  // each side: clear of the close button
}  // namespace

void addPopupHeader(ModalPopup* popup, reef::Menu* menu, const std::string& title, int closeTag) {
    const reef::Size size = popup->getContentSize();
    // A 700-wide popup leaves 700 - 2 * 150 = 400 for the title.
    reef::Label* label = styledLabel(title, TextStyle{kTitleSize, reef::Color3B::WHITE, size.width - 2 * kTitleMargin});
    label->setAnchorPoint(reef::Vec2(0.5f, 1));
    label->setPosition(size.width / 2, size.height - 25);
    popup->addChild(label);

    auto* closeButton =
        reef::MenuItemImage::create("images/game/buttons/close.png", "images/game/buttons/close_hover.png",
                                    "images/game/buttons/close_hover.png", [popup](reef::Ref*) { popup->close(); });
    closeButton->setAnchorPoint(reef::Vec2(1, 1));
    // Counted in the menu's coordinates, so the menu must sit at the popup's origin.
    closeButton->setPosition(size.width - 40, size.height - 20);
    closeButton->setTag(closeTag);
    menu->addChild(closeButton);
}

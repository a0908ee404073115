/*
 * Makes an image menu item with a text beside it, and on each toggle swaps its picture and inverts
 * the stored preference. The picture is chosen from the value read before the change, so that read
 * has to come first.
 */
#include "screens/CheckBox.h"

#include "data/DevicePreferences.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "reef/UserDefault.h"
#include "kit/TextStyle.h"

namespace {
constexpr float kLabelGap = 12.0f;
}  // namespace

reef::MenuItemImage* CheckBox::create(const std::string& uncheckedImage, const std::string& text,
                                      const reef::MenuCallback& callback) {
    auto* box = reef::MenuItemImage::create(uncheckedImage, uncheckedImage, uncheckedImage, callback);
    TextStyle style{40, reef::Color3B::BLACK, 0, reef::TextHAlignment::LEFT, TextFit::Shrink};
    reef::Label* label = styledLabel(text, style);
    // Beside the box, on its middle line, so the two read as one.
    const reef::Size boxSize = box->getContentSize();
    label->setAnchorPoint(reef::Vec2(0, 0.5f));
    // The label is a child of the box, so this is in the box's own coordinates and the text moves
    // along with it.
    label->setPosition(boxSize.width + kLabelGap, boxSize.height / 2);
    box->addChild(label, 0, kLabelTag);
    return box;
}

void CheckBox::toggle(reef::MenuItemImage* box, const IntKey& preference, const std::string& checkedImage,
                      const std::string& uncheckedImage) {
    // Any non-zero value counts as still asking: 5 shows the checked picture and is stored as 0.
    const int askAgain = DevicePreferences::get(preference);
    const std::string& image = askAgain != 0 ? checkedImage : uncheckedImage;
    // Each state gets a sprite of its own, since a node can have only one parent.
    box->setNormalImage(reef::Sprite::create(image));
    box->setSelectedImage(reef::Sprite::create(image));
    box->setDisabledImage(reef::Sprite::create(image));
    DevicePreferences::set(preference, askAgain == 0 ? 1 : 0);
    reef::UserDefault::getInstance().flush();
}

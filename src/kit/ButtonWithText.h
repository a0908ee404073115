#pragma once
// The game's text button: an image button with a centred label that shrinks to fit, keeping
// 20 points clear of each side of the picture.
#include <string>

#include "reef/MenuItem.h"
#include "reef/Types.h"
#include "kit/TextStyle.h"

namespace reef {
class Label;
}  // namespace reef

class ButtonWithText : public reef::MenuItemImage {
public:
    // The callback gets the button. offset moves the label from the button's centre.
    static ButtonWithText* create(const char* text, const char* normalImage, const char* selectedImage,
                                  const char* disabledImage, const reef::MenuCallback& callback, int fontSize,
                                  const reef::Vec2& offset, const reef::Color3B& color);
    // The buttons of the menus and the results: the standard plate, size 30, white text.
    static ButtonWithText* createPlate(const std::string& text, const reef::MenuCallback& callback);

    bool init(const char* text, const char* normalImage, const char* selectedImage, const char* disabledImage,
              const reef::MenuCallback& callback, int fontSize, const reef::Vec2& offset, const reef::Color3B& color);

    reef::Label* getLabel() const { return m_label; }
    // Shows another text in the same style, fitted again.
    void setText(const std::string& text);

    static constexpr const char* kPlateImage = "images/game/buttons/button.png";
    static constexpr const char* kPlateHoverImage = "images/game/buttons/button_hover.png";

private:
    reef::Label* m_label = nullptr;  // child of this button
    TextStyle m_style;
};

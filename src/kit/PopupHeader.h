#pragma once
// What every box of the game has at its top: a title across the middle and the close button in
// the top right corner (in the box's menu, under closeTag), which closes the popup.
#include <string>

namespace reef {
class Menu;
}  // namespace reef
class ModalPopup;

void addPopupHeader(ModalPopup* popup, reef::Menu* menu, const std::string& title, int closeTag);

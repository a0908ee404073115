#pragma once
// The dimmed "Paused" sign over a paused game, in the player's language, with a row of
// buttons ("Resume", "Menu", and the options when the game offers them) and a line that says
// how to go on. While it is up it takes every touch and key: a click or tap beside the
// buttons, a key or a controller's Start resumes, the back key does what "Menu" does; the
// arrows (or a controller's pad or stick) move the focus from "Resume" to the other buttons,
// and Enter, Space or A press the focused one. Either way the sign removes itself before its
// callback runs. A key held before the pause is let go
// where it was pressed (the fish's steering keeps count). While a popup (the options) is open
// over the sign, the sign lets touches and keys be.
#include <functional>
#include <string>
#include <vector>

#include "reef/Event.h"
#include "reef/Layer.h"
#include "reef/Ref.h"

namespace reef {
class Menu;
class MenuItem;
}  // namespace reef

class PauseSign : public reef::LayerColor {
public:
    static constexpr int TAG = 7300;
    static constexpr int kOptionsButtonTag = 7301;
    static constexpr int kPopupTag = 7302;

    struct Choices {
        std::function<void()> resume;
        std::function<void()> menu;     // save the game and leave for the menu
        std::function<void()> options;  // open the options over the sign; none: no button
        // "Resume" starts with the keys' focus; not for a finger, which needs no frame.
        bool focusResume = true;
    };

    static PauseSign* create(Choices choices);
    bool init(Choices choices);
    // Shows the popup over the sign, in the middle of the screen.
    void showPopup(reef::Node* popup);

    // "Resume", "Menu", then the options button when there is one, left to right.
    const std::vector<reef::MenuItem*>& getButtons() const { return m_buttons; }

private:
    PauseSign() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);
    void addTexts();
    static std::string hintText();
    void listen();
    // One more button on the row, which stays centred and makes room for it.
    void addButton(reef::MenuItem* button);
    void layOutButtons();
    bool hasPopupOpen() const { return getChildByTag(kPopupTag) != nullptr; }
    // Takes the sign down and runs then, once: the first choice made counts.
    void leave(const std::function<void()>& then);

    Choices m_choices;
    reef::Menu* m_menu = nullptr;  // children of the sign
    std::vector<reef::MenuItem*> m_buttons;
    std::vector<reef::KeyCode> m_keysPressed;  // pressed while the sign is up
    bool m_left = false;
};

#pragma once
// The dimmed "Paused" sign over a paused game, in the player's language, with a row of
// buttons ("Resume", "Menu") and a line that says how to go on. While it is up it takes every
// touch and key: a click or tap beside the buttons, a key or a controller's Start resumes, the
// back key does what "Menu" does. Either way the sign removes itself before its callback
// runs. A key held before the pause is let go where it was pressed (the fish's steering keeps
// count).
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

    struct Choices {
        std::function<void()> resume;
        std::function<void()> menu;  // save the game and leave to the menu
    };

    static PauseSign* create(Choices choices);
    bool init(Choices choices);

    // One more button on the row (the row stays centred and makes room for it); pressing it
    // takes the sign down and runs chosen.
    reef::MenuItem* addButton(const std::string& text, std::function<void()> chosen);
    const std::vector<reef::MenuItem*>& getButtons() const { return m_buttons; }

private:
    PauseSign() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);
    void listen();
    void layOutButtons();
    // Takes the sign down and runs then, once: the first choice made counts.
    void leave(const std::function<void()>& then);

    Choices m_choices;
    reef::Menu* m_menu = nullptr;  // children of the sign
    std::vector<reef::MenuItem*> m_buttons;
    std::vector<reef::KeyCode> m_keysPressed;  // pressed while the sign is up
    bool m_left = false;
};

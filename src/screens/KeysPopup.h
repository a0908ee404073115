#pragma once
// The keys of the four steering directions, pause and back, two for each: press a key's button,
// then the key to put there. A key that serves another action is refused with a message;
// "Defaults" puts the game's own keys back. Each change is stored at once and heard at once.
#include <string>

#include "data/KeyBindings.h"

#include "kit/ModalPopup.h"

namespace reef {
class Label;
class Menu;
class Ref;
}  // namespace reef

class KeysPopup : public ModalPopup {
public:
    static constexpr int kTag = 209;
    static constexpr int kMenuTag = 60;
    static constexpr int kMessageTag = 61;
    static constexpr int kResetTag = 70;
    static constexpr int kCloseTag = 71;
    // The button of an action's slot in the menu.
    static int buttonTag(KeyBindings::Action action, int slot) {
        return 1 + static_cast<int>(action) * KeyBindings::kSlots + slot;
    }

    // Changes and stores the keys of the game's options.
    static KeysPopup* create();
    bool init() override;
    void onExit() override;

    reef::Menu* getMenu() const { return m_menu; }
    const std::string& getMessage() const;
    // Waiting for the key of a slot.
    bool isListening() const { return m_listening; }

    // The key's name as the player reads it.
    static std::string keyName(reef::KeyCode key);

private:
    KeysPopup() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);

    void addRows();
    void addBottomRow();
    void listenForKeys();
    void startListening(reef::Ref* sender);
    void stopListening();
    void take(reef::KeyCode key);
    void resetKeys();
    void refresh();
    void say(const std::string& text);

    reef::Menu* m_menu = nullptr;  // children of the popup
    reef::Label* m_message = nullptr;
    bool m_listening = false;
    bool m_swallowRelease = false;  // the release of the key just taken
    KeyBindings::Action m_action = KeyBindings::Action::Up;
    int m_slot = 0;
};

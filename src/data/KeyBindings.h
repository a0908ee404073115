#pragma once
// The keys of the six remappable actions: the four steering directions, pause and back. Each
// action has two keys (the second may be empty); one key serves one action at most. The
// defaults are the keys the game always used: the arrows with W A S D beside them, P and the
// pause key, Escape. toKeyboardMap() tells the engine which key the game hears for each key:
// with the defaults every key is heard as itself.
#include <array>
#include <string>

#include "reef/Event.h"

namespace reef {
class KeyboardMap;
}  // namespace reef

class KeyBindings {
public:
    enum class Action { Up, Down, Left, Right, Pause, Back };
    static constexpr int kActionCount = 6;
    static constexpr int kSlots = 2;
    static constexpr std::array<Action, kActionCount> kActions = {Action::Up,    Action::Down,  Action::Left,
                                                                  Action::Right, Action::Pause, Action::Back};

    enum class Result {
        Assigned,
        Taken,        // the key serves another action or the other slot: nothing changed
        NotAllowed,   // Enter and Tab belong to the menus, other keys are not known
    };

    static KeyBindings defaults();
    // The text toText() wrote; a text that is not one, or that gives a key twice, reads as the
    // defaults, and so does an action it lacks.
    static KeyBindings fromText(const std::string& text);
    std::string toText() const;

    reef::KeyCode key(Action action, int slot) const;
    // Puts key in the slot unless it is taken elsewhere; holder tells who holds a taken key.
    Result assign(Action action, int slot, reef::KeyCode key, Action* holder = nullptr);
    // The action the key serves, if any.
    bool findAction(reef::KeyCode key, Action* action) const;
    bool operator==(const KeyBindings& other) const { return m_keys == other.m_keys; }

    void toKeyboardMap(reef::KeyboardMap& map) const;

    // Whether the player may give a key to an action.
    static bool isAssignable(reef::KeyCode key);
    // The key's short name in the stored text ("W", "UP", "ESCAPE"); "" for KEY_NONE.
    static std::string nameOf(reef::KeyCode key);
    static reef::KeyCode keyNamed(const std::string& name);
    // The translation key of an action's name (group "options").
    static const char* textKeyOf(Action action);
    // The translation key of a key that is not a letter or a digit ("key_up"), or nullptr.
    static const char* textKeyOfKey(reef::KeyCode key);

private:
    static int indexOf(Action action) { return static_cast<int>(action); }
    std::array<std::array<reef::KeyCode, kSlots>, kActionCount> m_keys{};
};

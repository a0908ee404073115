/*
 * Holds two keys per action, turns them to and from a line of text, and tells the engine's
 * keyboard map how each key is to be heard. The table kActionInfo supplies the defaults, the
 * stored names and the key code the game listens for. A reassigned key is translated to its
 * action's own code, so the game need not know which key was pressed. assign() refuses a key
 * already in use, and findAction() can therefore stop at the first match.
 */
#include "data/KeyBindings.h"

#include <sstream>

#include "reef/KeyboardMap.h"

using reef::KeyCode;

namespace {

// What each action is heard as by the game, its name in the stored text and its default keys.
struct ActionInfo {
    KeyBindings::Action action;
    KeyCode heardAs;
    const char* name;
    const char* textKey;
    KeyCode first;
    KeyCode second;
};

// Rows must follow the order of KeyBindings::Action, because infoOf() uses the enum value as the
// index. Each heardAs is itself one of its row's two default keys.
constexpr ActionInfo kActionInfo[] = {
    {KeyBindings::Action::Up, KeyCode::KEY_UP_ARROW, "up", "action_up", KeyCode::KEY_UP_ARROW, KeyCode::KEY_W},
    {KeyBindings::Action::Down, KeyCode::KEY_DOWN_ARROW, "down", "action_down", KeyCode::KEY_DOWN_ARROW, KeyCode::KEY_S},
    {KeyBindings::Action::Left, KeyCode::KEY_LEFT_ARROW, "left", "action_left", KeyCode::KEY_LEFT_ARROW, KeyCode::KEY_A},
    {KeyBindings::Action::Right, KeyCode::KEY_RIGHT_ARROW, "right", "action_right", KeyCode::KEY_RIGHT_ARROW,
     KeyCode::KEY_D},
    {KeyBindings::Action::Pause, KeyCode::KEY_PAUSE, "pause", "action_pause", KeyCode::KEY_P, KeyCode::KEY_PAUSE},
    {KeyBindings::Action::Back, KeyCode::KEY_BACK, "back", "action_back", KeyCode::KEY_BACK, KeyCode::KEY_NONE},
};

const ActionInfo& infoOf(KeyBindings::Action action) { return kActionInfo[static_cast<int>(action)]; }

struct NamedKey {
    KeyCode key;
    const char* name;
    const char* textKey;  // translated name, for keys that are not a letter or a digit
};

// These names go into the stored text, so after a rename fromText() no longer recognises keys
// saved under the old name.
constexpr NamedKey kNamedKeys[] = {
    {KeyCode::KEY_UP_ARROW, "UP", "key_up"},       {KeyCode::KEY_DOWN_ARROW, "DOWN", "key_down"},
    {KeyCode::KEY_LEFT_ARROW, "LEFT", "key_left"}, {KeyCode::KEY_RIGHT_ARROW, "RIGHT", "key_right"},
    {KeyCode::KEY_SPACE, "SPACE", "key_space"},    {KeyCode::KEY_BACK, "ESCAPE", "key_escape"},
    {KeyCode::KEY_PAUSE, "PAUSE", "key_pause"},
};

// The range test, like the arithmetic in nameOf() and keyNamed(), needs KEY_A to KEY_Z to be
// consecutive codes; the digits need the same.
bool isLetter(KeyCode key) { return key >= KeyCode::KEY_A && key <= KeyCode::KEY_Z; }
bool isDigit(KeyCode key) { return key >= KeyCode::KEY_0 && key <= KeyCode::KEY_9; }

// The action a key meant before any choice, when it has one: the game hears it as that action
// without a translation.
bool naturalAction(KeyCode key, KeyBindings::Action* action) {
    for (const ActionInfo& info : kActionInfo) {
        if (info.first == key || info.second == key) {
            *action = info.action;
            return true;
        }
    }
    return false;
}

}  // namespace

KeyBindings KeyBindings::defaults() {
    KeyBindings bindings;
    for (const ActionInfo& info : kActionInfo) bindings.m_keys[indexOf(info.action)] = {info.first, info.second};
    return bindings;
}

std::string KeyBindings::toText() const {
    std::string text;
    for (const ActionInfo& info : kActionInfo) {
        const auto& keys = m_keys[indexOf(info.action)];
        // An empty slot gives an empty name, so the default Back is written as "back=ESCAPE,;".
        text += std::string(info.name) + "=" + nameOf(keys[0]) + "," + nameOf(keys[1]) + ";";
    }
    return text;
}

KeyBindings KeyBindings::fromText(const std::string& text) {
    KeyBindings read;
    std::istringstream entries(text);
    std::string entry;
    int found = 0;
    while (std::getline(entries, entry, ';')) {
        const std::size_t equals = entry.find('=');
        const std::size_t comma = entry.find(',', equals);
        // An entry lacking either separator drops the whole text, as do an unknown action and an
        // unusable first key, rather than mixing read keys with defaults.
        if (equals == std::string::npos || comma == std::string::npos) return defaults();
        const std::string name = entry.substr(0, equals);
        const ActionInfo* info = nullptr;
        for (const ActionInfo& candidate : kActionInfo)
            if (name == candidate.name) info = &candidate;
        if (!info) return defaults();
        const KeyCode first = keyNamed(entry.substr(equals + 1, comma - equals - 1));
        const KeyCode second = keyNamed(entry.substr(comma + 1));
        // The first key is required; the second may be KEY_NONE, which keyNamed() returns for the
        // empty name after the comma in "back=ESCAPE,".
        if (!isAssignable(first) || (second != KeyCode::KEY_NONE && !isAssignable(second))) return defaults();
        read.m_keys[indexOf(info->action)] = {first, second};
        ++found;
    }
    // Empty text yields no entries, so found is 0 and the defaults are returned.
    if (found != kActionCount) return defaults();
    // Every key once: a text that gives one key to two actions is not one this game wrote.
    for (const auto& keys : read.m_keys) {
        for (KeyCode key : keys) {
            if (key == KeyCode::KEY_NONE) continue;
            // The count includes the key's own slot, so 1 is the normal result and 2 means a
            // duplicate.
            int uses = 0;
            for (const auto& other : read.m_keys)
                for (KeyCode k : other) uses += k == key ? 1 : 0;
            if (uses > 1) return defaults();
        }
    }
    return read;
}

KeyCode KeyBindings::key(Action action, int slot) const {
    if (slot < 0 || slot >= kSlots) return KeyCode::KEY_NONE;
    return m_keys[indexOf(action)][static_cast<std::size_t>(slot)];
}

bool KeyBindings::findAction(KeyCode key, Action* action) const {
    // KEY_NONE marks empty slots, so without this test it would match the first action that has
    // one.
    if (key == KeyCode::KEY_NONE) return false;
    for (Action candidate : kActions) {
        for (KeyCode bound : m_keys[indexOf(candidate)]) {
            if (bound == key) {
                *action = candidate;
                return true;
            }
        }
    }
    return false;
}

KeyBindings::Result KeyBindings::assign(Action action, int slot, KeyCode key, Action* holder) {
    if (slot < 0 || slot >= kSlots || !isAssignable(key)) return Result::NotAllowed;
    KeyCode& place = m_keys[indexOf(action)][static_cast<std::size_t>(slot)];
    // Checked before findAction(), which would otherwise find the key in this very slot and report
    // it as Taken.
    if (place == key) return Result::Assigned;
    Action owner = action;
    // The search covers the action's other slot too: with W in Up's second slot, putting W in its
    // first gives Taken with Up as holder.
    if (findAction(key, &owner)) {
        if (holder) *holder = owner;
        return Result::Taken;
    }
    place = key;
    return Result::Assigned;
}

void KeyBindings::toKeyboardMap(reef::KeyboardMap& map) const {
    map.clear();
    for (const ActionInfo& info : kActionInfo) {
        for (KeyCode key : {info.first, info.second}) {
            if (key != KeyCode::KEY_NONE) map.set(key, KeyCode::KEY_NONE);  // unless still bound, below
        }
    }
    for (Action action : kActions) {
        for (KeyCode key : m_keys[indexOf(action)]) {
            if (key == KeyCode::KEY_NONE) continue;
            Action natural = action;
            // A key on its own default action stays itself, so P for Pause is heard as P.
            // Otherwise it is translated: W given to Down is heard as KEY_DOWN_ARROW, and so is X,
            // which has no default action.
            const bool meantThis = naturalAction(key, &natural) && natural == action;
            map.set(key, meantThis ? key : infoOf(action).heardAs);
        }
    }
}

bool KeyBindings::isAssignable(KeyCode key) {
    if (isLetter(key) || isDigit(key)) return true;
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key) return true;
    return false;
}

std::string KeyBindings::nameOf(KeyCode key) {
    if (isLetter(key)) return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(KeyCode::KEY_A))));
    if (isDigit(key)) return std::string(1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(KeyCode::KEY_0))));
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key) return named.name;
    return "";
}

KeyCode KeyBindings::keyNamed(const std::string& name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + (name[0] - '0'));
    for (const NamedKey& named : kNamedKeys)
        if (name == named.name) return named.key;
    return KeyCode::KEY_NONE;
}

const char* KeyBindings::textKeyOf(Action action) { return infoOf(action).textKey; }

const char* KeyBindings::textKeyOfKey(KeyCode key) {
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key) return named.textKey;
    return nullptr;
}

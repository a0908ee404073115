#pragma once
// Which key the game hears for a key pressed on the keyboard: the player's own choice of keys.
// A key not in the map is heard as itself; a key mapped to KEY_NONE is not heard at all. Only
// the keyboard goes through it (a controller's buttons keep their keys). While passing through,
// every key is heard as itself: a screen that asks the player to press the key to use.
#include <map>

#include "reef/Event.h"

namespace reef {

class KeyboardMap {
public:
    KeyCode heardAs(KeyCode pressed) const;
    void set(KeyCode pressed, KeyCode heard) { m_keys[pressed] = heard; }
    void clear();
    void setPassingThrough(bool on) { m_passingThrough = on; }
    bool isPassingThrough() const { return m_passingThrough; }

private:
    std::map<KeyCode, KeyCode> m_keys;
    bool m_passingThrough = false;
};

}  // namespace reef

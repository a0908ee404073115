/*
 * Translates a pressed key through m_keys; an unmapped key, or any key while passing through,
 * comes back unchanged.
 */
#include "reef/KeyboardMap.h"

namespace reef {

KeyCode KeyboardMap::heardAs(KeyCode pressed) const {
    if (m_passingThrough) return pressed;
    auto mapped = m_keys.find(pressed);
    return mapped == m_keys.end() ? pressed : mapped->second;
}

void KeyboardMap::clear() {
    m_keys.clear();
    m_passingThrough = false;
}

}  // namespace reef

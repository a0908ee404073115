/*
 * Searches and edits the list by address while a pass may be under way, keeping m_next on the
 * first creature not yet visited.
 */
#include "game/CreatureList.h"

#include <algorithm>

bool CreatureList::remove(const Enemy* creature) {
    auto it = std::find_if(m_creatures.begin(), m_creatures.end(),
                           [creature](const reef::RefPtr<Enemy>& entry) { return entry.get() == creature; });
    if (it == m_creatures.end()) return false;
    std::size_t index = static_cast<std::size_t>(it - m_creatures.begin());
    m_creatures.erase(it);
    // With m_next at 3, removing index 1 shifts the rest down, so the creature due next now sits
    // at 2; without the step back it would be skipped.
    if (index < m_next) --m_next;  // the pass already went past it
    return true;
}

void CreatureList::clear() {
    m_creatures.clear();
    m_next = 0;
}

bool CreatureList::contains(const Enemy* creature) const {
    return std::any_of(m_creatures.begin(), m_creatures.end(),
                       [creature](const reef::RefPtr<Enemy>& entry) { return entry.get() == creature; });
}

bool CreatureList::stillToVisit(const Enemy* creature) const {
    return std::any_of(m_creatures.begin() + std::ptrdiff_t(std::min(m_next, m_creatures.size())), m_creatures.end(),
                       [creature](const reef::RefPtr<Enemy>& c) { return c.get() == creature; });
}

#pragma once
// The creatures on the field in order of arrival, each held by its own reference. A pass
// visits them from the first to the last while creatures leave the list anywhere in it:
// every creature still on the list is visited exactly once.
#include <cstddef>
#include <vector>

#include "game/Enemy.h"
#include "reef/Ref.h"

class CreatureList {
public:
    explicit CreatureList(std::size_t room = 500) { m_creatures.reserve(room); }

    void append(Enemy* creature) { m_creatures.emplace_back(creature); }
    // Takes the creature off the list; false when it is not on it.
    bool remove(const Enemy* creature);
    void clear();

    std::size_t size() const { return m_creatures.size(); }
    bool empty() const { return m_creatures.empty(); }
    Enemy* at(std::size_t index) const { return m_creatures[index].get(); }
    bool contains(const Enemy* creature) const;

    // The pass: beginPass(), then next() until it gives null.
    void beginPass() { m_next = 0; }
    Enemy* next() { return m_next < m_creatures.size() ? m_creatures[m_next++].get() : nullptr; }
    // True when the creature is on the list and the pass has not visited it yet (a pass may
    // stop early, when the fish eats).
    bool stillToVisit(const Enemy* creature) const;

private:
    std::vector<reef::RefPtr<Enemy>> m_creatures;
    std::size_t m_next = 0;  // index of the next creature of the pass
};

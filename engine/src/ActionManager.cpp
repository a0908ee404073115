#include "reef/ActionManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "reef/Action.h"
#include "reef/Node.h"

namespace reef {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Target* ActionManager::findTarget(const Node* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : const_cast<Target*>(&it->second);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto [it, added] = m_targets.try_emplace(target);
    Target& owner = it->second;
    if (added) owner.paused = paused;
    auto entry = std::make_unique<Entry>(Entry{target, action, &owner, false});
    owner.entries.push_back(entry.get());
    action->startWithTarget(target);
    (m_updating ? m_added : m_entries).push_back(std::move(entry));
}

// The entry leaves its target's index at once (and the index goes with its last entry); the
// storage is swept later, outside any pass.
void ActionManager::markRemoved(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    m_needsSweep = true;
    auto& entries = entry.owner->entries;
    entries.erase(std::find(entries.begin(), entries.end(), &entry));
    if (entries.empty()) m_targets.erase(entry.target.get());
    if (!entry.action->isDone()) entry.action->stop();
}

// Marks the target's entries that match (or the first one); storage is swept at once unless
// a pass runs.
template <class Match>
void ActionManager::removeFromTarget(Node* target, Match match, bool firstOnly) {
    // Each removal changes the target's index and may drop it (and a stopped action may change
    // it too), so the search starts again from the index as it then is. No copy of the index is
    // made: a node leaving the scene allocates nothing. A target has only a few actions.
    bool hit = false;
    for (std::size_t at = 0;;) {
        Target* owner = findTarget(target);
        if (!owner || at >= owner->entries.size()) break;
        Entry* entry = owner->entries[at];
        if (!match(*entry)) {
            ++at;
            continue;
        }
        markRemoved(*entry);
        hit = true;
        if (firstOnly) break;
        at = 0;
    }
    if (hit && !m_updating) sweep();
}

void ActionManager::removeAction(Action* action) {
    if (action) removeFromTarget(action->getTarget(), [action](const Entry& e) { return e.action == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeFromTarget(target, [tag](const Entry& e) { return e.action->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    removeFromTarget(target, [](const Entry&) { return true; }, false);
}

void ActionManager::removeAllActions() {
    for (auto* list : {&m_entries, &m_added})
        for (auto& entry : *list) markRemoved(*entry);
    if (!m_updating) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Target* owner = findTarget(target))
        for (const Entry* e : owner->entries)
            if (e->action->getTag() == tag) return e->action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Target* owner = findTarget(target);
    return owner ? owner->entries.size() : 0;
}

void ActionManager::setPaused(Node* target, bool paused) {
    if (Target* owner = findTarget(target)) owner->paused = paused;
}

void ActionManager::pauseTarget(Node* target) { setPaused(target, true); }
void ActionManager::resumeTarget(Node* target) { setPaused(target, false); }

void ActionManager::update(float dt) {
    m_updating = true;
    // m_entries neither grows nor shrinks during the pass, so the reference stays valid.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.removed || entry.owner->paused) continue;
        entry.action->step(dt);
        if (!entry.removed && entry.action->isDone()) markRemoved(entry);
    }
    m_updating = false;
    m_entries.insert(m_entries.end(), std::make_move_iterator(m_added.begin()), std::make_move_iterator(m_added.end()));
    m_added.clear();
    sweep();
}

void ActionManager::sweep() {
    // Dropping a reference may destroy a node whose destructor comes back here: the outer
    // sweep owns m_releasing and picks up whatever that marked.
    if (m_sweeping) return;
    m_sweeping = true;
    while (m_needsSweep) {
        m_needsSweep = false;
        // Compact in place, keeping the order actions were run in.
        for (auto* list : {&m_entries, &m_added}) {
            std::size_t kept = 0;
            for (auto& entry : *list) {
                if (entry->removed)
                    m_releasing.push_back(std::move(entry));
                else
                    (*list)[kept++] = std::move(entry);
            }
            list->resize(kept);
        }
        m_releasing.clear();
    }
    m_sweeping = false;
}

}  // namespace reef

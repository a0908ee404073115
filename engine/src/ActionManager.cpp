#include "reef/ActionManager.h"

#include <iterator>
#include <utility>

#include "reef/Action.h"
#include "reef/Node.h"

namespace reef {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry entry{target, action, paused, false};
    action->startWithTarget(target);
    (m_updating ? m_added : m_entries).push_back(std::move(entry));
}

void ActionManager::markRemoved(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    m_needsSweep = true;
    if (!entry.action->isDone()) entry.action->stop();
}

// Marks the entries that match (or the first one) in both lists; storage is swept at once
// unless a pass runs.
template <class Match>
void ActionManager::removeWhere(Match match, bool firstOnly) {
    bool hit = false;
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& entry : *list) {
            if (entry.removed || !match(entry)) continue;
            markRemoved(entry);
            hit = true;
            if (firstOnly) break;
        }
        if (firstOnly && hit) break;
    }
    if (hit && !m_updating) sweep();
}

void ActionManager::removeAction(Action* action) {
    removeWhere([action](const Entry& e) { return e.action == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeWhere([&](const Entry& e) { return e.target == target && e.action->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    removeWhere([target](const Entry& e) { return e.target == target; }, false);
}

void ActionManager::removeAllActions() {
    removeWhere([](const Entry&) { return true; }, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto* list : {&m_entries, &m_added})
        for (const Entry& e : *list)
            if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    std::size_t count = 0;
    for (const auto* list : {&m_entries, &m_added})
        for (const Entry& e : *list)
            if (!e.removed && e.target == target) ++count;
    return count;
}

void ActionManager::setPaused(Node* target, bool paused) {
    for (auto* list : {&m_entries, &m_added})
        for (Entry& e : *list)
            if (e.target == target) e.paused = paused;
}

void ActionManager::pauseTarget(Node* target) { setPaused(target, true); }
void ActionManager::resumeTarget(Node* target) { setPaused(target, false); }

void ActionManager::update(float dt) {
    m_updating = true;
    // m_entries neither grows nor shrinks during the pass, so the reference stays valid.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        if (entry.removed || entry.paused) continue;
        entry.action->step(dt);
        if (!entry.removed && entry.action->isDone()) {
            entry.action->stop();
            entry.removed = true;
            m_needsSweep = true;
        }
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
        // Compact in place, keeping the order actions were run in (no temporary buffer).
        std::size_t kept = 0;
        for (Entry& entry : m_entries) {
            if (entry.removed)
                m_releasing.push_back(std::move(entry));
            else
                m_entries[kept++] = std::move(entry);
        }
        m_entries.resize(kept);
        m_releasing.clear();
    }
    m_sweeping = false;
}

}  // namespace reef

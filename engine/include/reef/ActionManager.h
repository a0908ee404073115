#pragma once
// Steps every running action once a frame. An entry retains its action and its target; a
// paused target's actions wait. Actions may be added or removed from inside a step (a
// callback may remove its own node): removed entries are swept after the pass. Each target
// keeps an index of its own entries, so pausing, resuming, finding and stopping a node's
// actions cost what that node has, not what the whole manager runs.
#include <memory>
#include <unordered_map>
#include <vector>

#include "reef/Ref.h"

namespace reef {

class Action;
class Node;

class ActionManager {
public:
    // Out of line: the entries' references need the complete Action and Node.
    ActionManager();
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);

private:
    struct Target;
    // Dropping an entry releases the action before the target.
    struct Entry {
        RefPtr<Node> target;
        RefPtr<Action> action;
        Target* owner;  // valid while the entry is not removed
        bool removed;
    };
    // A target's live entries; kept only while it has some.
    struct Target {
        bool paused = false;
        std::vector<Entry*> entries;
    };
    Target* findTarget(const Node* target) const;
    void setPaused(Node* target, bool paused);
    void markRemoved(Entry& entry);
    template <class Match>
    void removeFromTarget(Node* target, Match match, bool firstOnly);
    void sweep();

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<Entry>> m_added;      // added during a pass; joins after it
    std::vector<std::unique_ptr<Entry>> m_releasing;  // swept entries whose references are being dropped
    std::unordered_map<const Node*, Target> m_targets;
    bool m_updating = false;
    bool m_needsSweep = false;
    bool m_sweeping = false;
};

}  // namespace reef

/*
 * Delivers touches, keys, mouse scrolls and stick moves to listeners attached to nodes of the
 * running scene, frontmost node first. Each new input rebuilds that order from the scene graph,
 * then calls the listeners until one consumes it. Touches differ: the listeners that accept the
 * beginning become its claimers, and later moves and the end go to them alone. Callbacks may add
 * or remove listeners or dispatch again, so the loops work on held copies and ask canHear before
 * each call.
 */
#include "reef/EventDispatcher.h"

#include <algorithm>

#include "reef/Director.h"
#include "reef/Node.h"
#include "reef/Scene.h"

namespace reef {

namespace {

// Appends node and its subtree in the order Node::visit draws them.
void collectInDrawingOrder(Node* node, std::vector<Node*>& out) {
    node->sortChildrenIfNeeded();
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by z order: with children at -1, 0 and 2, the first
    // comes before the node and the other two after it.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectInDrawingOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collectInDrawingOrder(children[i], out);
}

}  // namespace

// Lends the dispatcher's reusable buffers to the outermost dispatch. A dispatch started from
// inside a callback gets its own set, since filling the shared one would destroy the list the
// outer loop is still walking.
class EventDispatcher::BufferLease {
public:
    explicit BufferLease(EventDispatcher& dispatcher)
        : m_dispatcher(dispatcher), m_outermost(!dispatcher.m_buffersInUse) {
        dispatcher.m_buffersInUse = true;
    }
    ~BufferLease() {
        // Cleared while the flag is still set: dropping a last reference may run code that
        // dispatches again, and that must not take the shared buffers.
        buffers().recipients.clear();
        if (m_outermost) m_dispatcher.m_buffersInUse = false;
    }
    BufferLease(const BufferLease&) = delete;
    BufferLease& operator=(const BufferLease&) = delete;
    Buffers& buffers() { return m_outermost ? m_dispatcher.m_buffers : m_nested; }

private:
    EventDispatcher& m_dispatcher;
    bool m_outermost;
    Buffers m_nested;
};

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    // A listener that is already known just moves to the new node and keeps its place in the list.
    listener->setNode(node);
    auto known = std::find_if(m_listeners.begin(), m_listeners.end(),
                              [listener](const RefPtr<EventListener>& l) { return l == listener; });
    if (known == m_listeners.end()) m_listeners.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    removeListenersIf([listener](const EventListener* l) { return l == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    removeListenersIf([node](const EventListener* l) { return l->getNode() == node; });
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersIf([](const EventListener*) { return true; });
    // Ongoing touches are forgotten without a cancel callback; their later moves and ends find no
    // entry and do nothing.
    m_touches.clear();
}

// The released listeners are dropped only after the lists are consistent again, since the
// last release of one may destroy nodes that come back here.
void EventDispatcher::removeListenersIf(const std::function<bool(const EventListener*)>& matches) {
    // Every destroyed node comes here: most have no listener, so find that out cheaply.
    auto matchesRef = [&matches](const RefPtr<EventListener>& l) { return matches(l.get()); };
    if (std::none_of(m_listeners.begin(), m_listeners.end(), matchesRef)) return;
    std::vector<RefPtr<EventListener>> removed;
    auto keep = std::stable_partition(m_listeners.begin(), m_listeners.end(),
                                      [&matchesRef](const RefPtr<EventListener>& l) { return !matchesRef(l); });
    for (auto it = keep; it != m_listeners.end(); ++it) {
        (*it)->setNode(nullptr);
        removed.push_back(std::move(*it));
    }
    m_listeners.erase(keep, m_listeners.end());
    // The removed listeners now have no node, which is how they are recognised among the claimers.
    // Without this pass a touch would keep them alive until it ended.
    for (auto& [id, active] : m_touches) {
        auto& claimers = active.claimedBy;
        auto gone = std::stable_partition(claimers.begin(), claimers.end(), [](const auto& l) {
            return l->getNode() != nullptr;
        });
        // Held in the removed list as well, so that erasing the claim is not the last release
        // while the touches are being walked.
        for (auto it = gone; it != claimers.end(); ++it) removed.emplace_back(it->get());
        claimers.erase(gone, claimers.end());
    }
}

// Asked right before each callback, because an earlier one may have disabled the listener, taken
// its node off the stage or removed it. The listener is read before it is searched for, so the
// caller must be holding it.
bool EventDispatcher::canHear(const EventListener* listener) const {
    if (!listener->isEnabled() || !listener->getNode() || !listener->getNode()->isRunning()) return false;
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [listener](const RefPtr<EventListener>& l) { return l == listener; });
}

// Fills the recipients with the enabled listeners whose running node belongs to the current scene.
// Without a scene or listeners the list stays empty.
void EventDispatcher::collectInFrontToBackOrder(Buffers& buffers) const {
    buffers.recipients.clear();
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || m_listeners.empty()) return;
    buffers.drawn.clear();
    collectInDrawingOrder(scene, buffers.drawn);
    buffers.places.clear();
    for (std::size_t i = 0; i < buffers.drawn.size(); ++i) buffers.places.emplace_back(buffers.drawn[i], i);
    // Sorted by node address, so each listener's drawing place is found by binary search instead
    // of a walk through the scene.
    std::sort(buffers.places.begin(), buffers.places.end());

    // Pairs of drawing place and listener index. Listeners 0 on the first drawn node and 1 and 2
    // on the third give (0, 0), (2, 1), (2, 2), which sort to (2, 1), (2, 2), (0, 0).
    buffers.order.clear();
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        const EventListener* listener = m_listeners[i].get();
        if (!listener->isEnabled() || !listener->getNode() || !listener->getNode()->isRunning()) continue;
        // Index 0 is the smallest second value, so the search lands on the node's own entry if it
        // has one. A node outside the running scene has none and is skipped.
        auto found = std::lower_bound(buffers.places.begin(), buffers.places.end(),
                                      std::make_pair(static_cast<const Node*>(listener->getNode()), std::size_t(0)));
        if (found != buffers.places.end() && found->first == listener->getNode()) buffers.order.emplace_back(found->second, i);
    }
    // Last drawn hears first; listeners of one node keep the order they were added in.
    std::sort(buffers.order.begin(), buffers.order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [place, index] : buffers.order)
        buffers.recipients.push_back({m_listeners[index], m_listeners[index]->getNode()});
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& viewLocation) {
    if (m_touches.count(id)) dispatchTouchCancelled(id);  // its end got lost: close it first
    Touch touch;
    touch.id = id;
    touch.locationInView = touch.previousLocationInView = touch.startLocationInView = viewLocation;
    // Stored before the callbacks run, so that one of them can already end or cancel this touch.
    m_touches[id].touch = touch;

    BufferLease lease(*this);
    collectInFrontToBackOrder(lease.buffers());
    Event event;
    for (const Recipient& recipient : lease.buffers().recipients) {
        auto* listener = dynamic_cast<EventListenerTouchOneByOne*>(recipient.listener.get());
        if (!listener || !listener->onTouchBegan || !canHear(listener)) continue;
        // Returning false declines the touch and the next listener is asked, unless the callback
        // also stopped the event.
        if (!listener->onTouchBegan(&touch, &event)) {
            if (event.isStopped()) break;
            continue;
        }
        // Looked up again after the callback, which may have erased the entry and so invalidated
        // an earlier iterator.
        auto active = m_touches.find(id);
        if (active == m_touches.end()) break;  // a callback ended this touch
        active->second.claimedBy.emplace_back(listener);
        // A swallowing listener keeps the touch from those behind it; otherwise several listeners
        // can claim the same touch.
        if (listener->isSwallowTouches() || event.isStopped()) break;
    }
    auto active = m_touches.find(id);
    // A touch nobody claimed is dropped, so its moves and end return at once.
    if (active != m_touches.end() && active->second.claimedBy.empty()) m_touches.erase(active);
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& viewLocation) {
    auto active = m_touches.find(id);
    if (active == m_touches.end()) return;
    Touch& stored = active->second.touch;
    // Saved before the overwrite: a touch at (10, 10) that moves to (15, 10) reports the former as
    // its previous location.
    stored.previousLocationInView = stored.locationInView;
    stored.locationInView = viewLocation;
    // Callbacks get a copy, as one that ends the touch erases the stored entry.
    Touch touch = stored;
    BufferLease lease(*this);  // held, as callbacks may remove listeners
    std::vector<Recipient>& claimers = lease.buffers().recipients;
    for (const auto& claimer : active->second.claimedBy) claimers.push_back({claimer.get(), claimer->getNode()});

    Event event;
    for (const Recipient& claimer : claimers) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(claimer.listener.get());
        if (!canHear(listener) || !listener->onTouchMoved) continue;
        listener->onTouchMoved(&touch, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& viewLocation) {
    dispatchTouchEnd(id, &viewLocation, false);
}

void EventDispatcher::dispatchTouchCancelled(int id) { dispatchTouchEnd(id, nullptr, true); }

// Ends (or cancels) a touch: the claimers hear it once and the touch is forgotten first, so a
// callback that starts a new touch with the same id is not confused with this one.
void EventDispatcher::dispatchTouchEnd(int id, const Vec2* viewLocation, bool cancelled) {
    auto active = m_touches.find(id);
    if (active == m_touches.end()) return;
    Touch touch = active->second.touch;
    // A cancel brings no position, so the touch keeps its last known location.
    if (viewLocation) {
        touch.previousLocationInView = touch.locationInView;
        touch.locationInView = *viewLocation;
    }
    // Taking the claimers over keeps them alive through the loop, even if a callback removes them
    // from the dispatcher.
    auto claimers = std::move(active->second.claimedBy);
    m_touches.erase(active);

    Event event;
    for (const auto& listener : claimers) {
        if (!canHear(listener.get())) continue;
        auto& callback = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (!callback) continue;
        // Keeps the node alive while its own callback runs, since that callback may remove it from
        // the scene.
        RefPtr<Node> node(listener->getNode());
        callback(&touch, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) { dispatchKey(key, true); }

void EventDispatcher::dispatchKeyReleased(KeyCode key) { dispatchKey(key, false); }

void EventDispatcher::dispatchMouseScroll(const Vec2& viewLocation, float scrollY) {
    BufferLease lease(*this);
    collectInFrontToBackOrder(lease.buffers());
    for (const Recipient& recipient : lease.buffers().recipients) {
        auto* listener = dynamic_cast<EventListenerMouse*>(recipient.listener.get());
        if (!listener || !listener->onMouseScroll || !canHear(listener)) continue;
        // The callback's return value decides here: the first listener to return true ends the
        // scroll, and there is no event to stop.
        if (listener->onMouseScroll(viewLocation, scrollY)) break;
    }
}

// The tilt reaches the listeners from front to back until one stops the event; no listener claims
// the stick, so each move starts again from the front.
void EventDispatcher::dispatchStickMoved(const Vec2& tilt) {
    BufferLease lease(*this);
    collectInFrontToBackOrder(lease.buffers());
    Event event;
    for (const Recipient& recipient : lease.buffers().recipients) {
        auto* listener = dynamic_cast<EventListenerStick*>(recipient.listener.get());
        if (!listener || !listener->onStickMoved || !canHear(listener)) continue;
        listener->onStickMoved(tilt, &event);
        if (event.isStopped()) break;
    }
}

// Press and release are delivered independently. Nothing records who heard the press, so the
// release may reach other listeners if the scene changed in between.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    BufferLease lease(*this);
    collectInFrontToBackOrder(lease.buffers());
    Event event;
    for (const Recipient& recipient : lease.buffers().recipients) {
        auto* listener = dynamic_cast<EventListenerKeyboard*>(recipient.listener.get());
        if (!listener || !canHear(listener)) continue;
        auto& callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        // A listener without the matching callback is passed over and cannot stop the event.
        if (!callback) continue;
        callback(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace reef

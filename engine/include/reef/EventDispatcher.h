#pragma once
// Hands touches and keys to listeners attached to nodes of the running scene, front to back
// in drawing order. Listeners of nodes that are not running hear nothing.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "reef/Event.h"
#include "reef/KeyboardMap.h"
#include "reef/Ref.h"

namespace reef {

class Node;

class EventDispatcher {
public:
    // The listener is retained until removed or until its node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    // Touch input, in view coordinates (design units, origin top left).
    void dispatchTouchBegan(int id, const Vec2& viewLocation);
    void dispatchTouchMoved(int id, const Vec2& viewLocation);
    void dispatchTouchEnded(int id, const Vec2& viewLocation);
    void dispatchTouchCancelled(int id);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);
    // The wheel over a point (view coordinates), front to back until a listener uses it.
    void dispatchMouseScroll(const Vec2& viewLocation, float scrollY);
    // A game controller's left stick moved (see EventListenerStick).
    void dispatchStickMoved(const Vec2& tilt);

    // The keyboard's keys as the player chose them; the input backends ask it before they
    // hand a keyboard key on.
    KeyboardMap& getKeyboardMap() { return m_keyboardMap; }

private:
    // A listener and its node, both kept alive while callbacks run: a callback may remove its
    // own node, its parent, or every listener.
    struct Recipient {
        RefPtr<EventListener> listener;
        RefPtr<Node> node;
    };
    // What one dispatch works in. Input comes every frame, so the outermost dispatch uses
    // buffers kept between calls and allocates nothing; one started from a callback has its own.
    struct Buffers {
        std::vector<Node*> drawn;
        std::vector<std::pair<const Node*, std::size_t>> places;    // node, place in drawn; by node
        std::vector<std::pair<std::size_t, std::size_t>> order;      // place, listener index
        std::vector<Recipient> recipients;
    };
    class BufferLease;

    // The listeners whose nodes are on the running scene, front to back in drawing order.
    void collectInFrontToBackOrder(Buffers& buffers) const;
    // Still registered, enabled, and its node is on the running scene.
    bool canHear(const EventListener* listener) const;
    void removeListenersIf(const std::function<bool(const EventListener*)>& matches);
    void dispatchTouchEnd(int id, const Vec2* viewLocation, bool cancelled);
    void dispatchKey(KeyCode key, bool pressed);

    std::vector<RefPtr<EventListener>> m_listeners;
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimedBy;
    };
    std::map<int, ActiveTouch> m_touches;
    Buffers m_buffers;  // no references held between dispatches
    KeyboardMap m_keyboardMap;
    bool m_buffersInUse = false;
};

}  // namespace reef

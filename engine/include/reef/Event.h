#pragma once
// Touches and keys as the game sees them.
#include <functional>

#include "reef/Ref.h"
#include "reef/Types.h"

namespace reef {

class Node;

// One finger. Locations in view coordinates are design units with the origin top left, as a
// phone reports them; getLocation() converts to design coordinates (origin bottom left).
struct Touch {
    int id = 0;
    Vec2 locationInView;
    Vec2 previousLocationInView;
    Vec2 startLocationInView;
    Vec2 getLocationInView() const { return locationInView; }
    Vec2 getPreviousLocationInView() const { return previousLocationInView; }
    Vec2 getStartLocationInView() const { return startLocationInView; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
};

// Key codes; the back key and Escape share code 6.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_BACK = 6,
    KEY_ESCAPE = 6,
    KEY_TAB = 8,
    KEY_BACK_TAB = 9,  // Shift+Tab
    KEY_SPACE = 59,
    KEY_ENTER = 35,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
    KEY_0 = 76, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
    KEY_A = 124, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
    KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
};

class Event {
public:
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
private:
    bool m_stopped = false;
};

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The node whose place in the drawing order decides who hears first; not retained.
    Node* getNode() const { return m_node; }
    void setNode(Node* node) { m_node = node; }

protected:
    EventListener() = default;

private:
    bool m_enabled = true;
    Node* m_node = nullptr;
};

// Touches one at a time. A listener that returns true from onTouchBegan claims the touch and
// gets its moves and end; with swallowing on, listeners behind it never see that touch.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

// The mouse wheel (or a touchpad's two-finger scroll) over a point of the view. The location
// is in view coordinates, like a touch's; scrollY counts notches, positive when the wheel
// turns away from the player. A callback that returns true has used the scroll: listeners
// behind it do not hear it.
class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();
    std::function<bool(const Vec2& locationInView, float scrollY)> onMouseScroll;
};

// A game controller's left stick. tilt.x is to the right, tilt.y up; its length runs from 0
// (at rest, inside the dead zone) to 1 (pushed all the way). Heard front to back; a listener
// that stops the event (a menu moving its focus) keeps it from the listeners behind.
class EventListenerStick : public EventListener {
public:
    static EventListenerStick* create();
    std::function<void(const Vec2& tilt, Event* event)> onStickMoved;
};

}  // namespace reef

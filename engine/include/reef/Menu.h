#pragma once
#include <vector>

#include "reef/Event.h"
#include "reef/Layer.h"

namespace reef {

class MenuItem;
class EventListenerTouchOneByOne;

// Holds menu items. It claims (swallows) a touch that starts on an enabled, visible item,
// shows that item selected while the finger stays on it, and fires it on release inside.
// A disabled menu claims nothing. Placed at (0, 0) unless moved.
// Without a mouse: the arrows move a focus to the nearest item that way and Tab (Shift+Tab)
// to the next (previous) one in reading order, over the items of every menu on the screen that
// is enabled (a popup disables the menus under it); the focused item grows a little and wears
// a bright frame (FocusFrame), keeping its own picture; Enter or Space presses it. A game
// controller's stick moves the focus like the arrows, a step each time it is pushed past half
// way. The frontmost menu that can take keys hears them; the keys and pushes it uses go no
// further.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    // A disabled menu (under a popup) also lets go of its focus.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // A menu that is not focusable leaves the keys to the screen (bubbles to tap in play).
    void setKeyboardFocusable(bool focusable) { m_keyboardFocusable = focusable; }
    // The item the keys would press, or nullptr.
    MenuItem* getFocusedItem() const;
    // Puts the focus on one of this menu's items, so the keys start from it (a default choice).
    void setFocusedItem(MenuItem* item) { focus(item); }
    // True while an item's callback runs because the keys or a controller pressed it, so that a
    // screen which puts new buttons in place of the pressed one can hand them the focus.
    static bool isPressingWithKeys() { return s_pressingWithKeys; }
    // How much the focused item grows: 1 where items stand too close to grow (a grid of flags).
    void setFocusGrowth(float growth) { m_focusGrowth = growth; }

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void onExit() override;

private:
    MenuItem* itemForTouch(const Touch* touch) const;
    // The pressed item, when it is still one of this menu's children.
    MenuItem* pressedItem() const;
    bool onTouchBegan(const Touch* touch);
    void onTouchMoved(const Touch* touch);
    void onTouchEnded(const Touch* touch);
    void releasePressedItem();

    // An item that keys can reach, and where its middle is on the screen.
    struct Reachable {
        Menu* menu;
        MenuItem* item;
        Vec2 middle;
    };
    bool takesKeys() const;
    static bool canFocus(const MenuItem* item);
    // The items of every menu on the running scene that takes keys, in reading order.
    static std::vector<Reachable> reachableItems();
    static void collectReachable(Node* node, std::vector<Reachable>& out);
    Vec2 middleOf(const MenuItem* item) const;
    void onKeyPressed(KeyCode key, Event* event);
    void onKeyReleased(KeyCode key, Event* event);
    void onStickMoved(const Vec2& tilt, Event* event);
    // Moves the focus to the nearest item that way.
    static void moveFocus(Vec2 direction);
    // The item with the focus; when none has it, the first item takes it and nullptr comes back
    // (the first key or push shows where the focus starts).
    static const Reachable* focusedOrStarting(const std::vector<Reachable>& items);
    static void focusOnly(const std::vector<Reachable>& items, const Reachable* chosen);
    void focus(MenuItem* item);
    void pressFocusedItem();

    bool m_enabled = true;
    bool m_keyboardFocusable = true;
    MenuItem* m_selectedItem = nullptr;  // one of the children while a finger is down
    MenuItem* m_focusedItem = nullptr;   // one of the children, or gone (checked on use)
    Vec2 m_focusedItemScale;             // its own scale, when it grows to show the focus
    float m_focusGrowth = 1.1f;
    std::vector<KeyCode> m_keysTaken;    // pressed here: their releases are ours too
    bool m_stickPushed = false;          // a push moved the focus; the stick has not come back
    static bool s_pressingWithKeys;      // while pressFocusedItem runs the item's callback
};

}  // namespace reef

#pragma once
#include <vector>

#include "reef/Layer.h"

namespace reef {

class MenuItem;
class EventListenerTouchOneByOne;

// Holds menu items. It claims (swallows) a touch that starts on an enabled, visible item,
// shows that item selected while the finger stays on it, and fires it on release inside.
// A disabled menu claims nothing. Placed at (0, 0) unless moved.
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

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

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

    bool m_enabled = true;
    MenuItem* m_selectedItem = nullptr;  // one of the children while a finger is down
};

}  // namespace reef

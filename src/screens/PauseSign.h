#pragma once
// The dimmed "Paused" sign over a paused game, in the player's language. While it is up it
// takes every touch and key: a click, a key or a controller's Start lets go of it, and then
// it calls onResume and removes itself. A key held before the pause is let go where it was
// pressed (the fish's steering keeps count). With an options callback the sign shows the
// options button; while a popup is open over the sign, the sign lets the keys be.
#include <functional>
#include <vector>

#include "reef/Event.h"
#include "reef/Layer.h"
#include "reef/Ref.h"

class PauseSign : public reef::LayerColor {
public:
    static constexpr int TAG = 7300;

    static constexpr int kOptionsButtonTag = 7301;
    static constexpr int kPopupTag = 7302;

    static PauseSign* create(std::function<void()> onResume, std::function<void()> onOptions = nullptr);
    bool init(std::function<void()> onResume, std::function<void()> onOptions);
    // Shows the popup over the sign, in the middle of the screen.
    void showPopup(reef::Node* popup);

private:
    PauseSign() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);
    void listen();
    void addOptionsButton();
    bool hasPopupOpen() const { return getChildByTag(kPopupTag) != nullptr; }
    void resume();

    std::function<void()> m_onResume;
    std::function<void()> m_onOptions;
    std::vector<reef::KeyCode> m_keysPressed;  // pressed while the sign is up
    bool m_resumed = false;
};

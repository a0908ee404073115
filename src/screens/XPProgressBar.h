#pragma once
// The experience bar of the information bar: a border, a fill that grows from the right
// edge to the left with the share of the current player size already done, and the label
// "gathered/needed" with the experience icon beside it. Reads GameManager; changes nothing.
#include "reef/Sprite.h"

namespace reef {
class Label;
class ProgressTimer;
}  // namespace reef

class XPProgressBar : public reef::Sprite {
public:
    static XPProgressBar* create();

    // Label text: experience since the start level, "/", experience from the start level to
    // the end of the current player size.
    void setXPLabel();
    // Moves the fill to the current share in 0.2 s, resets the label and keeps the icon
    // 10 to the right of the label.
    void refresh();

    reef::ProgressTimer* getProgressTimer() const { return m_progress; }
    reef::Label* getXPLabel() const { return m_xpLabel; }
    reef::Sprite* getXPIcon() const { return m_xpIcon; }

private:
    // The parts inside the picture, in the order they are drawn.
    void addParts();
    reef::ProgressTimer* m_progress = nullptr;  // children of this bar
    reef::Label* m_xpLabel = nullptr;
    reef::Sprite* m_xpIcon = nullptr;
};

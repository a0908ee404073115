#pragma once
// Reference points of the visible part of the view, read afresh from the director at each
// call (the visible width follows the window's aspect ratio).
#include "reef/Types.h"

class VisibleRect {
public:
    static reef::Rect getVisibleRect();
    static reef::Vec2 left();
    static reef::Vec2 right();
    static reef::Vec2 top();
    static reef::Vec2 bottom();
    static reef::Vec2 center();
    static reef::Vec2 leftTop();
    static reef::Vec2 rightTop();
    static reef::Vec2 leftBottom();
    static reef::Vec2 rightBottom();

    // The same points as fractions of the rect: what a node placed at one of them hands to
    // setVisibleAnchor, so that it stays there when the window is resized.
    static constexpr reef::Vec2 kCenterAnchor{0.5f, 0.5f};
    static constexpr reef::Vec2 kTopAnchor{0.5f, 1.0f};
    static constexpr reef::Vec2 kBottomAnchor{0.5f, 0.0f};
    static constexpr reef::Vec2 kLeftTopAnchor{0.0f, 1.0f};
    static constexpr reef::Vec2 kRightTopAnchor{1.0f, 1.0f};
    static constexpr reef::Vec2 kLeftBottomAnchor{0.0f, 0.0f};
    static constexpr reef::Vec2 kRightBottomAnchor{1.0f, 0.0f};
};

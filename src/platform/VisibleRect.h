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
};

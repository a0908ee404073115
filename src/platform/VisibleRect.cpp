/*
 * Derives edge midpoints, corners and the centre from the director's visible origin and size. Each
 * point goes through getVisibleRect(), so it includes an origin that is not zero and should be
 * fetched again after a resize.
 */
#include "platform/VisibleRect.h"

#include "reef/Director.h"

reef::Rect VisibleRect::getVisibleRect() {
    reef::Director* director = reef::Director::getInstance();
    return reef::Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

reef::Vec2 VisibleRect::left() {
    reef::Rect r = getVisibleRect();
    return {r.getMinX(), r.getMidY()};
}

reef::Vec2 VisibleRect::right() {
    reef::Rect r = getVisibleRect();
    return {r.getMaxX(), r.getMidY()};
}

reef::Vec2 VisibleRect::top() {
    reef::Rect r = getVisibleRect();
    // The y axis points up, so the top edge is the maximum y and the bottom edge the minimum.
    return {r.getMidX(), r.getMaxY()};
}

reef::Vec2 VisibleRect::bottom() {
    reef::Rect r = getVisibleRect();
    return {r.getMidX(), r.getMinY()};
}

reef::Vec2 VisibleRect::center() {
    reef::Rect r = getVisibleRect();
    return {r.getMidX(), r.getMidY()};
}

reef::Vec2 VisibleRect::leftTop() {
    reef::Rect r = getVisibleRect();
    return {r.getMinX(), r.getMaxY()};
}

reef::Vec2 VisibleRect::rightTop() {
    reef::Rect r = getVisibleRect();
    return {r.getMaxX(), r.getMaxY()};
}

reef::Vec2 VisibleRect::leftBottom() { return getVisibleRect().origin; }

reef::Vec2 VisibleRect::rightBottom() {
    reef::Rect r = getVisibleRect();
    return {r.getMaxX(), r.getMinY()};
}

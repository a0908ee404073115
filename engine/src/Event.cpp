/*
 * Converts touch positions from view to GL coordinates and creates the listeners that callers fill
 * with callbacks. Conversion happens on each request with the director's current visible area, so
 * the same touch can give another result after a resize. New listeners are autoreleased: one that
 * nobody retains does not outlive the next drain of the pool.
 */
#include "reef/Event.h"

#include "reef/Director.h"

namespace reef {

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(locationInView); }

Vec2 Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(previousLocationInView);
}

Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(startLocationInView); }

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerMouse* EventListenerMouse::create() {
    auto* listener = new EventListenerMouse();
    listener->autorelease();
    return listener;
}

EventListenerStick* EventListenerStick::create() {
    auto* listener = new EventListenerStick();
    listener->autorelease();
    return listener;
}

}  // namespace reef

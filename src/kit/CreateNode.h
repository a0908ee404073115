#pragma once
// The create() of every screen and widget: allocates T, runs its init(args...) and hands back
// an autoreleased object, or nullptr when init fails (nothing leaks).
#include <utility>

#include "reef/Ref.h"

template <class T, class... Args>
T* createNode(Args&&... args) {
    return reef::makeAutoreleased<T>(std::forward<Args>(args)...);
}

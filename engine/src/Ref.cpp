/*
 * Counts references and live objects: release deletes the object when its count reaches zero, and
 * autorelease hands it to the pool.
 */
#include "reef/Ref.h"

#include <cassert>

#include "reef/AutoreleasePool.h"

namespace reef {

namespace {
long g_liveCount = 0;
}

Ref::Ref() { ++g_liveCount; }

Ref::~Ref() { --g_liveCount; }

void Ref::retain() { ++m_referenceCount; }

void Ref::release() {
    assert(m_referenceCount > 0 && "release() of an object that has no reference left");
    // Nothing may touch the object after this.
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

long Ref::liveCount() { return g_liveCount; }

}  // namespace reef

#include "reef/Ref.h"

#include "reef/AutoreleasePool.h"

namespace reef {

namespace {
long g_liveCount = 0;
}

Ref::Ref() { ++g_liveCount; }

Ref::~Ref() { --g_liveCount; }

void Ref::retain() { ++m_referenceCount; }

void Ref::release() {
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

long Ref::liveCount() { return g_liveCount; }

}  // namespace reef

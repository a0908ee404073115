#include "reef/AutoreleasePool.h"

#include <algorithm>

#include "reef/Ref.h"

namespace reef {

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed: objects still waiting at exit stay reachable instead of being
    // released after the engine's other singletons are gone.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    if (!m_draining.empty()) return;  // a release inside a drain asked again: the outer drain goes on
    // Swapping keeps both buffers' capacity, so a steady frame allocates nothing here.
    m_draining.swap(m_objects);
    for (Ref* object : m_draining) object->release();
    m_draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace reef

#include "reef/AutoreleasePool.h"

#include "reef/Ref.h"

#include <algorithm>

namespace reef {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool instance;
    return instance;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    m_draining.swap(m_objects);
    for (Ref* object : m_draining) object->release();
    m_draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace reef

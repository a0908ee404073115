#pragma once
#include <vector>

namespace reef {

class Ref;

// Objects handed to autorelease() lose that reference when the pool is drained, once a
// frame by the director (and by tests that step frames).
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();
    void addObject(Ref* object);
    // Releases every object added so far; objects autoreleased while draining wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    std::vector<Ref*> m_draining;
};

}  // namespace reef

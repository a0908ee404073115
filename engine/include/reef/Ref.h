#pragma once
// Intrusive reference counting. Every create() hands back an autoreleased object: the
// autorelease pool drops that reference at the end of the frame, so an object survives
// only if something retained it (a parent, a running action, a RefPtr field).
#include <utility>

namespace reef {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Hands one reference to the current autorelease pool; returns this for chaining.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }

    // Number of Ref objects alive in the process: tests use it to find leaks.
    static long liveCount();

protected:
    Ref();

private:
    unsigned int m_referenceCount = 1;
};

// Owns one reference to a Ref-derived object for as long as it holds it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_ptr(p) { if (m_ptr) m_ptr->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(std::exchange(o.m_ptr, nullptr)) {}
    ~RefPtr() { if (m_ptr) m_ptr->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(m_ptr, o.m_ptr); return *this; }
    RefPtr& operator=(T* p) { return *this = RefPtr(p); }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const T* p) const { return m_ptr == p; }
    bool operator!=(const T* p) const { return m_ptr != p; }
    void reset() { *this = RefPtr(); }

private:
    T* m_ptr = nullptr;
};

// Allocates T with the given arguments, runs its init(args...) and hands back an
// autoreleased object, or nullptr when init fails. Screens and widgets use it in create().
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* obj = new T();
    if (!obj->init(std::forward<Args>(args)...)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

}  // namespace reef

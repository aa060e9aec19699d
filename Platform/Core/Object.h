// Object: the base of scene objects and components, and Ref<T>, the weak reference to one.
// Every live object holds a slot in one table with a generation count; destroying the object bumps
// the generation, so a Ref taken earlier reads as missing instead of dangling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Platform {

/// Identity of a live object: slot and generation. Two handles are equal only for the same life.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// This object's handle; stale once the object is gone.
    Handle GetHandle() const { return _handle; }
    /// True while the object has not been destroyed (destruction at the end of a frame also counts).
    bool IsAlive() const { return !_destroyed; }
    /// True when `handle` still names a live object.
    static bool IsLive(Handle handle);

protected:
    /// Marks the object as destroyed: every Ref to it reads as missing from now on.
    void Retire();

private:
    Handle _handle;
    bool _destroyed = false;
};

/// Weak reference to an Object-derived T. Reads as missing once the object is destroyed.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _handle(object ? object->GetHandle() : Handle{}) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or nullptr when it was never set or has been destroyed.
    T* Get() const { return _object && Object::IsLive(_handle) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    Handle _handle;
};

} // namespace Platform

#pragma once
// Generation-checked references to what the runtime owns (scene objects, components,
// routines). An id is a slot index and the slot's generation; all-zero names nothing. When
// the thing is destroyed its slot's generation moves on, so an old id resolves to nothing
// instead of touching freed memory. Raw pointers are for the duration of one call; hold a
// Handle for anything kept across frames.

#include <cstdint>
#include <type_traits>

namespace Engine {

class Object;

struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 only for "none": live slots start at 1

    bool IsNone() const { return generation == 0; }
    friend bool operator==(const SlotId&, const SlotId&) = default;
};

// The live object with this id, or nullptr (none, stale, or destroyed).
Object* ResolveObject(SlotId id);
// The id of a live object (none for nullptr).
SlotId IdOf(const Object* object);

template <class T>
class Handle {
    static_assert(std::is_base_of_v<Object, T>, "Handle names scene objects and components");

public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(const T* object) : _id(IdOf(object)) {}
    // A handle of a derived type converts to one of its base.
    template <class U>
        requires std::is_base_of_v<T, U>
    Handle(const Handle<U>& other) : _id(other.Id()) {}

    // The object, or nullptr once it has been destroyed (or when the handle is none).
    T* Get() const {
        // The generation check guarantees the slot still holds the object this handle was
        // made from, which is a T.
        return static_cast<T*>(ResolveObject(_id));
    }
    T* operator->() const { return Get(); }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    SlotId Id() const { return _id; }
    bool IsNone() const { return _id.IsNone(); }
    friend bool operator==(const Handle&, const Handle&) = default;

private:
    SlotId _id;
};

template <class T>
Handle<T> MakeHandle(const T* object) {
    return Handle<T>(object);
}

}  // namespace Engine

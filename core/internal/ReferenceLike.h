#pragma once
// Which element types stand for references to objects (pointers of any kind) rather than
// values, and whether such a reference holds nothing.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Framework::Internal {

// Raw, shared and unique pointers: may be null and point at the object they stand for.
template <class T>
struct IsNullablePointer : std::is_pointer<T> {};
template <class T>
struct IsNullablePointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsNullablePointer<std::unique_ptr<T, D>> : std::true_type {};

// Every pointer-like reference, weak ones included.
template <class T>
struct IsReferenceLike : IsNullablePointer<T> {};
template <class T>
struct IsReferenceLike<std::weak_ptr<T>> : std::true_type {};

// Whether the value holds nothing: a null pointer.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return true;
    } else if constexpr (IsNullablePointer<T>::value) {
        return value == nullptr;
    } else {
        (void)value;
        return false;
    }
}

}  // namespace Framework::Internal

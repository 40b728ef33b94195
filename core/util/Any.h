#pragma once
// The one dynamic value of the program: any value or object together with its registered
// run-time type, or nothing (absent). Small scalars (numbers, booleans, characters, enum
// values) are held inline; every other value is boxed once and the box is shared by the
// copies of the Any, so an Any behaves like a reference to an object, and a boxed value
// changed through reflection is changed for every copy, as the platform's boxes are.
// Objects held by shared pointer are referenced, not copied, and carry their most derived
// type among the types already described (so list derived classes in their module at
// start-up; a class never described is seen as the pointer's static type).
//
// Conversions from an Any to a C++ type all go through As<T>() (exact type for values; an
// enum value reads as its underlying integer and back; base classes and interfaces for
// objects; absent to null pointers and empty optionals). Loose conversions between number
// kinds and from text live in TypeHelper.

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/util/TypeInfo.h"
#include "platform/base/Exception.h"

namespace Framework {

class Any;

template <class T>
const TypeInfo* TypeOf();

namespace Internal {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Element = T;
};
// Values held inline by an Any: scalars and enum values of at most 8 bytes.
template <class T>
inline constexpr bool IsInlineValue =
    (std::is_arithmetic_v<T> || std::is_enum_v<T>) && sizeof(T) <= 8 && std::is_trivially_copyable_v<T>;

// The most derived registered type of a polymorphic object, or absent.
const TypeInfo* FindRegisteredType(const std::type_info& type);
[[noreturn]] void ThrowInvalidCast(const TypeInfo* from, const TypeInfo* to);
}  // namespace Internal

class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const Any&) = default;
    Any(Any&&) noexcept = default;
    Any& operator=(const Any&) = default;
    Any& operator=(Any&&) noexcept = default;

    // Boxes a value: see the header comment. Texts given as character arrays become
    // std::string; raw pointers are referenced without ownership; shared pointers are
    // referenced with ownership; an empty optional or null pointer gives an absent Any.
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, Any>)
    Any(T&& value) {
        Assign(std::forward<T>(value));
    }

    // A reference to an object that someone else owns (it must outlive the Any's use).
    template <class T>
    static Any Ref(T* object) {
        Any a;
        if (object) a.SetObject(std::shared_ptr<void>(), object);
        return a;
    }
    template <class T>
    static Any Shared(std::shared_ptr<T> object) {
        Any a;
        if (object) {
            T* raw = object.get();
            a.SetObject(std::move(object), raw);
        }
        return a;
    }
    // A reference to an object of `type` kept alive by `owner` (absent when `object` is null).
    static Any FromPointer(const TypeInfo* type, std::shared_ptr<void> owner, void* object);
    // The value of an enumeration type with the given underlying number.
    static Any EnumValue(const TypeInfo* enumType, std::int64_t value);

    bool HasValue() const { return _type != nullptr; }
    explicit operator bool() const { return HasValue(); }
    // The run-time type of the value, absent when the Any is absent.
    const TypeInfo* Type() const { return _type; }
    // The held value or object, as its run-time type.
    void* Data() const { return _inlined ? const_cast<unsigned char*>(_bytes) : _object; }
    const std::shared_ptr<void>& Owner() const { return _owner; }
    // The `type` part of the held object, or null when it is not one.
    void* PointerTo(const TypeInfo* type) const;

    // Whether the value can be stored in a place of type T.
    template <class T>
    bool Is() const {
        return _type && TypeOf<T>()->IsAssignableFrom(_type);
    }
    // The held value as a T, or null when it is none (see the header comment).
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(PointerTo(TypeOf<T>()));
    }
    // The value converted to T; a value that is not a T is an InvalidCastException.
    template <class T>
    T As() const;
    template <class T>
    std::shared_ptr<T> AsShared() const {
        if (!_type) return nullptr;
        T* p = TryGet<T>();
        if (!p) Internal::ThrowInvalidCast(_type, TypeOf<T>());
        return std::shared_ptr<T>(_owner, p);
    }

    // The text form of the value ("" when absent).
    std::string ToString() const;
    // Value equality for values and texts, identity for objects; two absent values are equal.
    bool Equals(const Any& other) const;
    // The same object (or the same box).
    bool ReferenceEquals(const Any& other) const { return _type == other._type && Data() == other.Data(); }

private:
    template <class T>
    void Assign(T&& value);
    template <class T>
    void SetObject(std::shared_ptr<void> owner, T* object);
    // The value goes in with one store of the whole word (the unused bytes zero): a copy of
    // the Any right after reads the word at once, and a narrower store would stall that read.
    void SetInline(const TypeInfo* type, const void* bytes, std::size_t size) {
        _type = type;
        _inlined = true;
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, size);
        std::memcpy(_bytes, &word, sizeof word);
    }

    const TypeInfo* _type = nullptr;
    void* _object = nullptr;
    std::shared_ptr<void> _owner;
    bool _inlined = false;
    alignas(8) unsigned char _bytes[8] = {};
};

template <class T>
void Any::SetObject(std::shared_ptr<void> owner, T* object) {
    using U = std::remove_cv_t<T>;
    const TypeInfo* type = TypeOf<U>();
    void* ptr = const_cast<U*>(object);
    if constexpr (std::is_polymorphic_v<U>) {
        // Carry the most derived registered type when it reaches U through registered bases.
        const std::type_info& dynamic = typeid(*object);
        if (dynamic != typeid(U)) {
            if (const TypeInfo* derived = Internal::FindRegisteredType(dynamic)) {
                void* whole = dynamic_cast<void*>(const_cast<U*>(object));
                if (derived->UpcastTo(whole, type) == ptr) {
                    type = derived;
                    ptr = whole;
                }
            }
        }
    }
    _type = type;
    _object = ptr;
    _owner = std::move(owner);
    _inlined = false;
}

template <class T>
void Any::Assign(T&& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return;
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*> ||
                         (std::is_array_v<U> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>)) {
        Assign(std::string(value));
    } else if constexpr (std::is_same_v<U, std::string_view>) {
        Assign(std::string(value));
    } else if constexpr (Internal::IsSharedPtr<U>::value) {
        if (value) {
            auto* raw = value.get();
            SetObject(std::shared_ptr<void>(std::forward<T>(value)), raw);
        }
    } else if constexpr (std::is_pointer_v<U>) {
        if (value) SetObject(std::shared_ptr<void>(), value);
    } else if constexpr (Internal::IsOptional<U>::value) {
        if (value.has_value()) Assign(*std::forward<T>(value));
    } else if constexpr (Internal::IsInlineValue<U>) {
        const U v = value;
        SetInline(TypeOf<U>(), &v, sizeof(U));
    } else {
        auto box = std::make_shared<U>(std::forward<T>(value));
        U* raw = box.get();
        SetObject(std::shared_ptr<void>(std::move(box)), raw);
    }
}

template <class T>
T Any::As() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Any>) {
        return *this;
    } else if constexpr (Internal::IsSharedPtr<U>::value) {
        return AsShared<typename Internal::IsSharedPtr<U>::Element>();
    } else if constexpr (std::is_pointer_v<U>) {
        using E = std::remove_cv_t<std::remove_pointer_t<U>>;
        if (!_type) return nullptr;
        E* p = TryGet<E>();
        if (!p) Internal::ThrowInvalidCast(_type, TypeOf<E>());
        return p;
    } else if constexpr (Internal::IsOptional<U>::value) {
        if (!_type) return std::nullopt;
        return U(As<typename Internal::IsOptional<U>::Element>());
    } else {
        U* p = _type ? TryGet<U>() : nullptr;
        if (!p) Internal::ThrowInvalidCast(_type, TypeOf<U>());
        return *p;
    }
}

}  // namespace Framework

// The type lookup and the built-in descriptions that TypeOf<T>() relies on.
#include "core/util/Registration.h"

#pragma once
// A value that may be absent, with accessors that fall back to a default, to a supplier or
// to an error. A null reference (null pointer, absent Any) is never a present value:
// FromValue of one gives the absent Optional.
//
//   Optional<std::string> name = cache.Get("name");
//   std::string shown = name.OrElse("anonymous");

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/util/Any.h"
#include "core/util/OptionalNotPresentException.h"
#include "core/util/Registration.h"
#include "core/util/Supplier.h"
#include "platform/base/Exception.h"

namespace Varnok::Core {

template <class T>
class Optional {
public:
    // The absent Optional.
    Optional() = default;
    // As FromValue.
    Optional(T value) { Set(std::move(value)); }

    static Optional FromValue(T value) { return Optional(std::move(value)); }
    static Optional Empty() { return Optional(); }

    bool HasValue() const { return _hasValue; }
    // The value; absent is an InvalidOperationException.
    const T& Value() const {
        if (!_hasValue) throw Base::InvalidOperationException();
        return _value;
    }

    T OrElse(T defaultValue) const { return _hasValue ? _value : std::move(defaultValue); }
    // The supplier runs only when the value is absent.
    T OrElse(const SupplierFunc<T>& supplier) const { return _hasValue ? _value : supplier(); }
    // The value; absent is an OptionalNotPresentException.
    T OrThrow() const {
        if (!_hasValue) throw OptionalNotPresentException();
        return _value;
    }
    // The value; absent raises the exception that `exceptionSupplier` returns.
    template <class F>
        requires std::is_invocable_v<F&>
    T OrThrow(F&& exceptionSupplier) const {
        if (!_hasValue) throw exceptionSupplier();
        return _value;
    }
    // As OrThrow().
    explicit operator T() const { return OrThrow(); }

    // Both absent, or both present with equal values; a present default value is not equal
    // to an absent one.
    bool Equals(const Optional& other) const {
        if (_hasValue != other._hasValue) return false;
        return !_hasValue || _value == other._value;
    }
    friend bool operator==(const Optional& a, const Optional& b) { return a.Equals(b); }
    // The hash of the value (0 for an absent Optional of a reference).
    std::size_t GetHashCode() const {
        if (IsNull(_value)) return 0;
        if constexpr (requires { std::hash<T>{}(_value); }) {
            return std::hash<T>{}(_value);
        } else {
            return 0;
        }
    }

    static void Reflect(Framework::TypeBuilder<Optional>& t) {
        t.Name("Varnok.Core", "Optional`1").ValueType().template GenericArguments<T>();
        t.Property("HasValue", &Optional::HasValue);
    }

private:
    static bool IsNull(const T& value) {
        if constexpr (std::is_pointer_v<T> || Framework::Internal::IsSharedPtr<T>::value) {
            return value == nullptr;
        } else if constexpr (std::is_same_v<T, Framework::Any>) {
            return !value.HasValue();
        } else {
            (void)value;
            return false;
        }
    }
    void Set(T value) {
        if (IsNull(value)) {
            Clear();
            return;
        }
        _value = std::move(value);
        _hasValue = true;
    }
    void Clear() {
        _value = T{};
        _hasValue = false;
    }

    T _value{};
    bool _hasValue = false;
};

}  // namespace Varnok::Core

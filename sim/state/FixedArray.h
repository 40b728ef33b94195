#pragma once
// Element access of the fixed arrays inside the records: the address of element i, or
// IndexOutOfRange (naming the array) for an index outside 0..N-1, negative included.

#include <cstdint>
#include <string>

#include "platform/sim/Errors.h"

namespace Match {

[[noreturn]] void ThrowFixedArrayIndex(const char* array, int32_t index, int32_t size);

template <class T, size_t N>
constexpr T* FixedAt(T (&values)[N], int32_t index, const char* array) {
    if (index < 0 || index >= static_cast<int32_t>(N)) {
        ThrowFixedArrayIndex(array, index, static_cast<int32_t>(N));
    }
    return &values[index];
}

template <class T, size_t N>
constexpr const T* FixedAt(const T (&values)[N], int32_t index, const char* array) {
    if (index < 0 || index >= static_cast<int32_t>(N)) {
        ThrowFixedArrayIndex(array, index, static_cast<int32_t>(N));
    }
    return &values[index];
}

// Declares the element accessor (const and not) of the fixed array `_Name`.
#define MATCH_FIXED_ARRAY_ACCESSOR(Type, Name)                                                    \
    Type* Name(int32_t index) { return ::Match::FixedAt(_##Name, index, #Name); }                 \
    const Type* Name(int32_t index) const { return ::Match::FixedAt(_##Name, index, #Name); }

}  // namespace Match

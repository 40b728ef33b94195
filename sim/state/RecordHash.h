#pragma once
// The hash of a record: start from the record type's seed, then for each field in
// declaration order hash = hash x 31 + (hash of the field), on wrapping 32-bit integers.
// Field hashes: integers and enumerations their value; bool 1 or 0; a pointer (a data asset
// object) its address folded to 32 bits, which is stable only while the program runs; every
// other field (fixed-point numbers, vectors, references, records) its GetHashCode.

#include <cstdint>
#include <type_traits>

namespace Match {

template <class T>
constexpr int32_t FieldHash(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<int32_t>(value);
    } else if constexpr (std::is_pointer_v<T>) {
        const auto bits = reinterpret_cast<uintptr_t>(value);
        return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(static_cast<uint64_t>(bits) >> 32));
    } else {
        return value.GetHashCode();
    }
}

// hash x 31 + field, wrapping.
constexpr int32_t HashStep(int32_t hash, int32_t field) {
    return static_cast<int32_t>(static_cast<uint32_t>(hash) * 31u + static_cast<uint32_t>(field));
}

// The fold of the fields from the seed.
template <class... Fields>
constexpr int32_t HashFields(int32_t seed, const Fields&... fields) {
    int32_t hash = seed;
    ((hash = HashStep(hash, FieldHash(fields))), ...);
    return hash;
}

// The fold over the elements of a fixed array, element 0 first.
template <class T, size_t N>
constexpr int32_t HashArray(int32_t hash, const T (&values)[N]) {
    for (const T& value : values) {
        hash = HashStep(hash, FieldHash(value));
    }
    return hash;
}

}  // namespace Match

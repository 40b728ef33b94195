#pragma once
// The hash of one single-precision float as the 2D value types combine it: 0 for +0 and
// -0, otherwise the float's 32-bit pattern read as a signed integer.

#include <bit>
#include <cstdint>

namespace Framework::Internal {

inline std::int32_t FloatHash(float value) { return value == 0.0f ? 0 : std::bit_cast<std::int32_t>(value); }

}  // namespace Framework::Internal

/*
 * Advances one 64-bit state by a fixed step per draw and scales the mixed output to integer or
 * fixed-point ranges.
 */
#include "platform/sim/RNGSession.h"

#include <utility>

#include "platform/sim/BitStream.h"

namespace Lockstep {

RNGSession::RNGSession(int32_t seed) : _state(static_cast<uint64_t>(static_cast<int64_t>(seed))) {}

uint64_t RNGSession::NextUInt64() {
    _state += 0x9E3779B97F4A7C15ULL;
    uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int32_t RNGSession::Next(int32_t a, int32_t b) {
    // Equal bounds return without a draw, so the state does not advance.
    if (a == b) {
        return a;
    }
    if (a > b) {
        std::swap(a, b);
    }
    const uint64_t width = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // The product's high 64 bits are the offset: for Next(10, 13), width 3 and a draw of 2^63 give
    // 1, so 11.
    const uint64_t offset = static_cast<uint64_t>((static_cast<UInt128>(NextUInt64()) * width) >> 64);
    return static_cast<int32_t>(a + static_cast<int64_t>(offset));
}

FP RNGSession::Next(FP a, FP b) {
    if (a == b) {
        return a;
    }
    if (a > b) {
        std::swap(a, b);
    }
    // The difference of two 64-bit raw values may not fit in 64 bits, hence Int128.
    const Int128 width = static_cast<Int128>(b.RawValue) - a.RawValue;
    const Int128 fraction = static_cast<Int128>(NextUInt64() >> 32);
    const Int128 offset = (width * fraction) >> 32;
    return FP::FromRaw(static_cast<int64_t>(static_cast<Int128>(a.RawValue) + offset));
}

void RNGSession::Serialize(BitStream& stream) { stream.Serialize(_state); }

}  // namespace Lockstep

#pragma once
// RNGSession: the frame's deterministic random generator. Its whole state is one 64-bit
// word (every value is a valid state), stored in the frame's records, copied, serialised
// and hashed with them. A copy draws the same sequence without moving the original.
//
// The algorithm is SplitMix64: the state advances by the golden-ratio constant and each
// output is the state passed through the SplitMix finaliser. Every draw advances the state
// exactly once.

#include <cstdint>

#include "platform/sim/FP.h"

namespace Lockstep {

class BitStream;

struct RNGSession {
    uint64_t _state = 0;

    RNGSession() = default;
    explicit RNGSession(int32_t seed);

    uint64_t NextUInt64();
    // An integer in [a, b): a when a == b, bounds swapped when a > b. Computed in 64 bits:
    // the full 64-bit draw scaled by the width of the range.
    int32_t Next(int32_t a, int32_t b);
    // a + f * (b - a) with f a 32-bit fraction in [0, 1) (so the result lies in [a, b)):
    // a when a == b, bounds swapped when a > b.
    FP Next(FP a, FP b);

    uint64_t State() const { return _state; }
    // The state as 64 bits.
    void Serialize(BitStream& stream);

    friend bool operator==(const RNGSession& a, const RNGSession& b) = default;
};

static_assert(std::has_unique_object_representations_v<RNGSession>);

}  // namespace Lockstep

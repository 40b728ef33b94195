#pragma once
// BitSet1024: 1024 bits as 32 unsigned 32-bit words; bit i lives in word i / 32 at bit
// position i mod 32. Bits can be set and tested, never cleared. A bit outside 0..1023
// throws IndexOutOfRange.

#include <cstdint>
#include <type_traits>

namespace Lockstep {
class BitStream;
}

namespace Match {

struct BitSet1024 {
    static constexpr int32_t BitsSize = 1024;

    uint32_t Bits[32] = {};

    void Set(int32_t bit);
    bool IsSet(int32_t bit) const;

    // The 32 words, word 0 first, 32 bits each.
    void Serialize(Lockstep::BitStream& stream);

    friend constexpr bool operator==(const BitSet1024&, const BitSet1024&) = default;
};

static_assert(std::has_unique_object_representations_v<BitSet1024>);

}  // namespace Match

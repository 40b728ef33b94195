#pragma once
// BitSet256: 256 bits as four 64-bit words (bit i in word i / 64 at position i % 64), plain
// data for the frame's records (the set of enabled systems). Serialised as its four words,
// word 0 first, 64 bits each.

#include <cstdint>
#include <type_traits>

namespace Lockstep {

class BitStream;

struct BitSet256 {
    static constexpr int32_t BitsSize = 256;

    uint64_t Bits[4] = {0, 0, 0, 0};

    // Bits outside 0..255 throw IndexOutOfRange.
    void Set(int32_t bit);
    void Clear(int32_t bit);
    bool IsSet(int32_t bit) const;
    void ClearAll();

    void Serialize(BitStream& stream);

    friend bool operator==(const BitSet256& a, const BitSet256& b) = default;
};

static_assert(std::has_unique_object_representations_v<BitSet256>);

}  // namespace Lockstep

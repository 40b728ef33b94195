/*
 * Sets, tests and serialises the bits of a fixed 1024-bit set, checking each index before it
 * reaches a word.
 */
#include "sim/state/BitSet1024.h"

#include <string>

#include "platform/sim/BitStream.h"
#include "platform/sim/Errors.h"

namespace Match {
namespace {

void CheckBit(int32_t bit) {
    if (bit < 0 || bit >= BitSet1024::BitsSize) {
        throw Lockstep::IndexOutOfRange("BitSet1024: bit " + std::to_string(bit) + " is outside 0..1023");
    }
}

}  // namespace

void BitSet1024::Set(int32_t bit) {
    CheckBit(bit);
    // Bit 37 becomes 1u << 5 in word 1; a negative bit would give a negative shift.
    Bits[bit / 32] |= 1u << (bit % 32);
}

bool BitSet1024::IsSet(int32_t bit) const {
    CheckBit(bit);
    return (Bits[bit / 32] & (1u << (bit % 32))) != 0;
}

void BitSet1024::Serialize(Lockstep::BitStream& stream) {
    for (uint32_t& word : Bits) {
        stream.Serialize(word);
    }
}

}  // namespace Match

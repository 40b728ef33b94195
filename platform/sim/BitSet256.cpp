/*
 * Sets, clears and tests single bits by splitting the index into a word and a position, after a
 * range check that throws before any word is touched: bit 70 is position 6 of word 1.
 */
#include "platform/sim/BitSet256.h"

#include <string>

#include "platform/sim/BitStream.h"
#include "platform/sim/Errors.h"

namespace Lockstep {
namespace {

void CheckBit(int32_t bit) {
    if (bit < 0 || bit >= BitSet256::BitsSize) {
        throw IndexOutOfRange("BitSet256: bit " + std::to_string(bit) + " is outside 0..255");
    }
}

}  // namespace

void BitSet256::Set(int32_t bit) {
    CheckBit(bit);
    // The one is 64 bits wide because the shift reaches 63.
    Bits[bit / 64] |= uint64_t{1} << (bit % 64);
}

void BitSet256::Clear(int32_t bit) {
    CheckBit(bit);
    Bits[bit / 64] &= ~(uint64_t{1} << (bit % 64));
}

bool BitSet256::IsSet(int32_t bit) const {
    CheckBit(bit);
    return (Bits[bit / 64] >> (bit % 64) & 1) != 0;
}

void BitSet256::ClearAll() {
    for (uint64_t& word : Bits) {
        word = 0;
    }
}

void BitSet256::Serialize(BitStream& stream) {
    for (uint64_t& word : Bits) {
        stream.Serialize(word);
    }
}

}  // namespace Lockstep

#pragma once
// Packed byte blocks: a sequence of blocks, each written as its length (int32,
// little-endian) followed by its bytes, with no count in front. The serialised frame is
// made of such blocks.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Lockstep {

class ByteBlocks {
public:
    static std::vector<uint8_t> Pack(std::span<const std::vector<uint8_t>> blocks);
    // `crc` continued (Crc64) over the block as Pack writes it, its length then its bytes:
    // from 0 over each block in turn, the CRC-64 of the packed bytes, without packing them.
    static uint64_t ContinueChecksum(std::span<const uint8_t> block, uint64_t crc);
    // The blocks of `bytes`; empty when a length is cut short, negative or runs past the
    // end (nothing is read outside the bytes).
    static std::optional<std::vector<std::vector<uint8_t>>> Split(std::span<const uint8_t> bytes);
};

}  // namespace Lockstep

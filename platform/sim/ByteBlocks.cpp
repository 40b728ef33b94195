/*
 * Writes byte blocks one after another, each behind a four-byte length, and reads them back.
 * ContinueChecksum builds the same prefix as Pack, so chaining it over the blocks gives the CRC of
 * the packed bytes; a change to the layout has to be made in all three methods.
 */
#include "platform/sim/ByteBlocks.h"

#include "platform/sim/Assert.h"
#include "platform/sim/Crc64.h"

namespace Lockstep {

std::vector<uint8_t> ByteBlocks::Pack(std::span<const std::vector<uint8_t>> blocks) {
    size_t total = 0;
    for (const auto& block : blocks) {
        Assert(block.size() <= 0x7FFFFFFF, "ByteBlocks: a block larger than 2 GiB");
        total += 4 + block.size();
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(total);
    for (const auto& block : blocks) {
        const uint32_t length = static_cast<uint32_t>(block.size());
        // Low byte first: a length of 300 is written as 2C 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(length >> shift));
        }
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    return bytes;
}

uint64_t ByteBlocks::ContinueChecksum(std::span<const uint8_t> block, uint64_t crc) {
    Assert(block.size() <= 0x7FFFFFFF, "ByteBlocks: a block larger than 2 GiB");
    const uint32_t length = static_cast<uint32_t>(block.size());
    uint8_t prefix[4];
    for (int i = 0; i < 4; ++i) {
        prefix[i] = static_cast<uint8_t>(length >> (8 * i));
    }
    // The inner call runs first, since its result over the prefix is the starting CRC for the
    // block.
    return Crc64::Compute(block, Crc64::Compute(prefix, sizeof(prefix), crc));
}

std::optional<std::vector<std::vector<uint8_t>>> ByteBlocks::Split(std::span<const uint8_t> bytes) {
    std::vector<std::vector<uint8_t>> blocks;
    size_t position = 0;
    while (position < bytes.size()) {
        if (bytes.size() - position < 4) {
            return std::nullopt;
        }
        uint32_t length = 0;
        for (int i = 0; i < 4; ++i) {
            length |= static_cast<uint32_t>(bytes[position + static_cast<size_t>(i)]) << (8 * i);
        }
        position += 4;
        // position never exceeds the size here, so the subtraction can't wrap, whereas position +
        // length could where size_t is 32 bits.
        if (length > 0x7FFFFFFF || length > bytes.size() - position) {
            return std::nullopt;
        }
        blocks.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                            bytes.begin() + static_cast<std::ptrdiff_t>(position + length));
        position += length;
    }
    return blocks;
}

}  // namespace Lockstep

#include "platform/sim/ByteBlocks.h"

#include <gtest/gtest.h>

#include "platform/sim/Crc64.h"

namespace Lockstep {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteBlocks, PackIsLittleEndianLengthThenBytesAndSplitsBack) {
    const std::vector<Bytes> blocks{{1, 2, 3}, {}, {9}};
    const Bytes packed = ByteBlocks::Pack(blocks);
    EXPECT_EQ(packed, (Bytes{3, 0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 1, 0, 0, 0, 9}));
    EXPECT_EQ(ByteBlocks::Split(packed), blocks);
    EXPECT_EQ(ByteBlocks::Split(Bytes{}), std::vector<Bytes>{});
}

// Continued block by block, the checksum is the CRC-64 of the packed bytes, lengths
// included (a block of 300 bytes has a length above one byte).
TEST(ByteBlocks, AChecksumContinuedOverTheBlocksIsThatOfThePackedBytes) {
    Bytes large(300);
    for (size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<uint8_t>(i * 7);
    }
    const std::vector<Bytes> blocks{{1, 2, 3}, {}, large, {9}};
    uint64_t crc = 0;
    for (const Bytes& block : blocks) {
        crc = ByteBlocks::ContinueChecksum(block, crc);
    }
    EXPECT_EQ(crc, Crc64::Compute(ByteBlocks::Pack(blocks)));
}

TEST(ByteBlocks, MalformedInputIsRejected) {
    const Bytes cases[] = {
        {3, 0, 0},              // length cut short
        {4, 0, 0, 0, 1, 2, 3},  // block runs past the end
        {0xFF, 0xFF, 0xFF, 0xFF, 1},  // negative length
        {0, 0, 0, 0, 7},        // trailing partial length
    };
    for (const Bytes& bytes : cases) {
        EXPECT_EQ(ByteBlocks::Split(bytes), std::nullopt);
    }
}

}  // namespace
}  // namespace Lockstep

#include "platform/sim/ByteBlocks.h"

#include <gtest/gtest.h>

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

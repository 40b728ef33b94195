#include "framework/assets/download/CompressionHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Framework::Download::CompressionHelper;
using Framework::Download::InvalidDataException;
using Bytes = std::vector<std::uint8_t>;

Bytes Pattern(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t state = 12345;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

TEST(CompressionHelperTest, RoundTripsEmptySmallAndMultiBlockInputs) {
    const std::string text(10000, 'a');
    for (const Bytes& raw : {Bytes{}, Bytes{'x'}, Bytes(text.begin(), text.end()), Pattern(3 * 4096 + 7)}) {
        const Bytes gzip = CompressionHelper::GZipCompress(raw);
        // One gzip member: magic, deflate method.
        ASSERT_GE(gzip.size(), 18u);
        EXPECT_EQ(gzip[0], 0x1F);
        EXPECT_EQ(gzip[1], 0x8B);
        EXPECT_EQ(gzip[2], 8);
        EXPECT_EQ(CompressionHelper::GZipDecompress(gzip), raw) << raw.size();
    }
}

TEST(CompressionHelperTest, InvalidDataFailsWithZlibsError) {
    const Bytes garbage = Pattern(64);
    try {
        CompressionHelper::GZipDecompress(garbage);
        FAIL() << "no error";
    } catch (const InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "incorrect header check");
    }
    Bytes cut = CompressionHelper::GZipCompress(Pattern(5000));
    cut.resize(cut.size() / 2);
    EXPECT_THROW(CompressionHelper::GZipDecompress(cut), InvalidDataException);
    Bytes corrupt = CompressionHelper::GZipCompress(Pattern(100));
    corrupt[corrupt.size() - 5] ^= 0xFF;  // the CRC
    EXPECT_THROW(CompressionHelper::GZipDecompress(corrupt), InvalidDataException);
    EXPECT_THROW(CompressionHelper::GZipDecompress(Bytes{}), InvalidDataException);
}

}  // namespace

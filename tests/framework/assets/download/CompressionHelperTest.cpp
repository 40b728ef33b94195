/*
 * Checks gzip compression and decompression in memory: round trips, data that is damaged or cut,
 * several members in a row, and the cap on the output. Failures come as two exception types, one
 * for invalid data and one for too much of it, and the tests compare their messages where the
 * wording is fixed. The cap is a static value, so the test that lowers it has to put it back.
 */
#include "framework/assets/download/CompressionHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Framework::Download::CompressionHelper;
using Framework::Download::DataTooLargeException;
using Framework::Download::InvalidDataException;
using Bytes = std::vector<std::uint8_t>;

// Gives the same bytes at each run, without the long repeats that compress well. The 32-bit
// product is meant to wrap, and the top byte is taken because the low bits of such a generator
// repeat soon.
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
    // The last input is 12295 bytes, so it ends inside a block and not on a 4096 boundary.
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
    // Half the data ends inside the compressed stream, before the trailer.
    cut.resize(cut.size() / 2);
    EXPECT_THROW(CompressionHelper::GZipDecompress(cut), InvalidDataException);
    Bytes corrupt = CompressionHelper::GZipCompress(Pattern(100));
    // The last 8 bytes are the CRC and then the length, 4 each, so the fifth from the end is the
    // CRC's last byte.
    corrupt[corrupt.size() - 5] ^= 0xFF;  // the CRC
    EXPECT_THROW(CompressionHelper::GZipDecompress(corrupt), InvalidDataException);
    // No input is an error, while compressed empty input is a whole member and gives empty output.
    EXPECT_THROW(CompressionHelper::GZipDecompress(Bytes{}), InvalidDataException);
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Every member is read; bytes after the last member that begin no other are refused.
TEST(CompressionHelperTest, EveryMemberIsReadAndTrailingBytesThatAreNoMemberAreRefused) {
    const Bytes one = Pattern(5000), two = {'t', 'w', 'o'};
    const Bytes first = CompressionHelper::GZipCompress(one), second = CompressionHelper::GZipCompress(two);
    EXPECT_EQ(CompressionHelper::GZipDecompress(Join({first, second})), Join({one, two}));
    // An empty member in the middle adds nothing and does not end the reading.
    EXPECT_EQ(CompressionHelper::GZipDecompress(Join({first, CompressionHelper::GZipCompress({}), second})), Join({one, two}));

    struct Case {
        const char* name;
        Bytes trailing;
        const char* message;  // empty: zlib's own
    };
    Bytes cutMember = second;
    // Takes 3 bytes off the trailer: the member's data is complete but its length field is not.
    cutMember.resize(cutMember.size() - 3);
    // What follows is read as a member if it begins with 1F 8B, and then fails with zlib's error.
    // Anything else, even a lone 1F, is refused with the count of bytes left over.
    const Case cases[] = {
        {"garbage", {'x', 'y', 'z'}, "The 3 bytes after the gzip data are not a gzip member"},
        {"zeros", Bytes(8, 0), "The 8 bytes after the gzip data are not a gzip member"},
        {"half a magic number", {0x1F}, "The 1 bytes after the gzip data are not a gzip member"},
        {"a member cut short", cutMember, ""},
        {"a member with a bad header", {0x1F, 0x8B, 0x63, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            CompressionHelper::GZipDecompress(Join({first, c.trailing}));
            ADD_FAILURE() << "accepted";
        } catch (const InvalidDataException& e) {
            if (*c.message) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
}

// The output is capped, across members too.
TEST(CompressionHelperTest, OutputBeyondTheCapIsRefused) {
    // A destructor puts the cap back however the test is left, as the other tests here need the
    // usual one.
    struct Restore {
        std::size_t cap = CompressionHelper::MaxDecompressedBytes;
        ~Restore() { CompressionHelper::MaxDecompressedBytes = cap; }
    } restore;
    // The usual cap must be at least 64 MiB, that is 67108864 bytes.
    EXPECT_GE(CompressionHelper::MaxDecompressedBytes, std::size_t{64} << 20);
    CompressionHelper::MaxDecompressedBytes = 10000;
    const Bytes zeros(10000, 0);
    struct Case {
        const char* name;
        Bytes gzip;
        bool refused;
    };
    // Exactly 10000 bytes pass and 10001 do not. The two members hold 6000 each, under the cap
    // alone but 12000 together, so the count must run on from one member to the next.
    const Case cases[] = {
        {"at the cap", CompressionHelper::GZipCompress(zeros), false},
        {"one byte over", CompressionHelper::GZipCompress(Bytes(10001, 0)), true},
        {"far over (a small input, a large output)", CompressionHelper::GZipCompress(Bytes(std::size_t{8} << 20, 0)), true},
        {"two members over together",
         Join({CompressionHelper::GZipCompress(Bytes(6000, 1)), CompressionHelper::GZipCompress(Bytes(6000, 2))}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.refused) {
            EXPECT_EQ(CompressionHelper::GZipDecompress(c.gzip).size(), 10000u);
            continue;
        }
        try {
            CompressionHelper::GZipDecompress(c.gzip);
            ADD_FAILURE() << "accepted";
        } catch (const DataTooLargeException& e) {
            EXPECT_STREQ(e.what(), "The gzip data holds more than 10000 bytes, the most that is decompressed");
        }
    }
}

}  // namespace

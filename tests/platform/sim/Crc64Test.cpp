#include "platform/sim/Crc64.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/sim/RNGSession.h"

namespace Lockstep {
namespace {

// The byte-at-a-time definition, to check the eight-bytes-per-step form against.
uint64_t Reference(const std::vector<uint8_t>& bytes, uint64_t crc = 0) {
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) != 0 ? (crc >> 1) ^ Crc64::ReflectedPolynomial : crc >> 1;
        }
    }
    return crc;
}

TEST(Crc64, CheckValueOf123456789) {
    const std::string_view text = "123456789";
    EXPECT_EQ(Crc64::Compute(text.data(), text.size()), 0xE9C6D914C4B8D9CAULL);
}

TEST(Crc64, EmptyInputKeepsTheStartValue) {
    EXPECT_EQ(Crc64::Compute(std::span<const uint8_t>{}), 0u);
    EXPECT_EQ(Crc64::Compute(std::span<const uint8_t>{}, 1234), 1234u);
}

TEST(Crc64, MatchesTheBytewiseDefinitionForEveryLengthAndSplit) {
    RNGSession rng(7);
    for (size_t length = 0; length < 80; ++length) {
        std::vector<uint8_t> bytes(length);
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(rng.NextUInt64());
        }
        const uint64_t expected = Reference(bytes);
        ASSERT_EQ(Crc64::Compute(bytes), expected) << length;
        // Continuing from a partial CRC gives the same result.
        const size_t half = length / 3;
        const uint64_t first = Crc64::Compute(std::span<const uint8_t>(bytes).first(half));
        ASSERT_EQ(Crc64::Compute(std::span<const uint8_t>(bytes).subspan(half), first), expected) << length;
    }
}

// The folding form against the table form: random bytes of every length up to 4 KiB, from
// a random start value and at every alignment of the first byte within 16.
TEST(Crc64, TheFoldingFormGivesTheTableFormsValueForEveryLengthUpTo4KiB) {
    if (!Crc64::HasFolding()) {
        GTEST_SKIP() << "this processor has no carry-less multiply";
    }
    RNGSession rng(11);
    std::vector<uint8_t> bytes(4096 + 16);
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(rng.NextUInt64());
    }
    for (size_t length = 0; length <= 4096; ++length) {
        const size_t offset = length % 16;
        const uint64_t start = length % 3 == 0 ? 0 : rng.NextUInt64();
        const uint8_t* data = bytes.data() + offset;
        ASSERT_EQ(Crc64::ComputeFolding(data, length, start), Crc64::ComputeTable(data, length, start)) << length;
    }
    // Compute takes the folding form for long inputs: still the bytewise definition.
    const std::vector<uint8_t> longer(bytes.begin(), bytes.begin() + 1000);
    EXPECT_EQ(Crc64::Compute(longer), Reference(longer));
}

}  // namespace
}  // namespace Lockstep

#include "platform/sim/Crc64.h"

#include <gtest/gtest.h>

#include <iostream>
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

// The two folding forms against the table form: random bytes of every length up to 4 KiB,
// from a random start value and at every alignment of the first byte within 32.
TEST(Crc64, TheFoldingFormsGiveTheTableFormsValueForEveryLengthUpTo4KiB) {
    struct Form {
        const char* name;
        bool (*has)();
        uint64_t (*compute)(const void*, size_t, uint64_t);
    };
    const Form forms[] = {{"folding", &Crc64::HasFolding, &Crc64::ComputeFolding},
                          {"wide folding", &Crc64::HasWideFolding, &Crc64::ComputeWideFolding}};
    RNGSession rng(11);
    std::vector<uint8_t> bytes(4096 + 32);
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(rng.NextUInt64());
    }
    for (const Form& form : forms) {
        if (!form.has()) {
            std::cout << "this processor has no " << form.name << " form; not checked\n";
            continue;
        }
        for (size_t length = 0; length <= 4096; ++length) {
            const size_t offset = length % 32;
            const uint64_t start = length % 3 == 0 ? 0 : rng.NextUInt64();
            const uint8_t* data = bytes.data() + offset;
            ASSERT_EQ(form.compute(data, length, start), Crc64::ComputeTable(data, length, start))
                << form.name << ", " << length;
        }
    }
    // Compute takes a folding form for long inputs: still the bytewise definition.
    for (const size_t length : {size_t{1000}, bytes.size()}) {
        const std::vector<uint8_t> longer(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Crc64::Compute(longer), Reference(longer)) << length;
    }
}

}  // namespace
}  // namespace Lockstep

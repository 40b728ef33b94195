#include "platform/sim/BitStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "platform/sim/RNGSession.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

// `n` writes of random widths (0 to 64 bits) and values, and the bytes they take.
std::pair<std::vector<std::pair<uint64_t, unsigned>>, size_t> RandomWrites(uint64_t seed, int n) {
    std::mt19937_64 random(seed);
    std::vector<std::pair<uint64_t, unsigned>> writes;
    size_t bits = 0;
    for (int i = 0; i < n; ++i) {
        const auto count = static_cast<unsigned>(random() % 65);
        writes.emplace_back(random(), count);
        bits += count;
    }
    return {writes, (bits + 7) / 8};
}

TEST(BitStream, EveryFormRoundTripsWithItsBitCount) {
    BitStream out(256);
    out.WriteBool(true);
    EXPECT_EQ(out.BitPosition(), 1u);
    out.WriteByte(0xAB);
    EXPECT_EQ(out.BitPosition(), 9u);
    out.WriteUInt16(0xBEEF);
    EXPECT_EQ(out.BitPosition(), 25u);
    out.WriteInt32(-123456);
    out.WriteUInt32(0xDEADBEEF);
    EXPECT_EQ(out.BitPosition(), 89u);
    out.WriteUInt64(0x0123456789ABCDEFULL);
    EXPECT_EQ(out.BitPosition(), 153u);
    out.WriteFP(-1.5_FP);
    EXPECT_EQ(out.BitPosition(), 217u);
    out.WriteFPVector2({0.25_FP, -FP::FromInt(9)});
    out.WriteFPVector3({FP::One, FP::Two, FP::Half});
    out.WriteString(std::string("hi"));
    out.WriteByteArray(std::vector<uint8_t>{1, 2, 3});
    out.WriteByteArray(std::nullopt);
    ASSERT_FALSE(out.Failed());

    BitStream in(out.ToArray());
    EXPECT_TRUE(in.Reading());
    EXPECT_TRUE(in.ReadBool());
    EXPECT_EQ(in.ReadByte(), 0xAB);
    EXPECT_EQ(in.ReadUInt16(), 0xBEEF);
    EXPECT_EQ(in.ReadInt32(), -123456);
    EXPECT_EQ(in.ReadUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(in.ReadUInt64(), 0x0123456789ABCDEFULL);
    EXPECT_EQ(in.ReadFP(), -1.5_FP);
    EXPECT_EQ(in.ReadFPVector2(), (FPVector2{0.25_FP, -FP::FromInt(9)}));
    EXPECT_EQ(in.ReadFPVector3(), (FPVector3{FP::One, FP::Two, FP::Half}));
    EXPECT_EQ(in.ReadString(), std::optional<std::string>("hi"));
    EXPECT_EQ(in.ReadByteArray(), (std::optional<std::vector<uint8_t>>{{1, 2, 3}}));
    EXPECT_EQ(in.ReadByteArray(), std::nullopt);
    EXPECT_FALSE(in.Failed());
}

TEST(BitStream, FPIsTwoHalvesLowFirstAndBitsFillBytesFromTheLowEnd) {
    BitStream out(16);
    out.WriteFP(FP::FromRaw(0x1122334455667788LL));
    EXPECT_EQ(out.ToArray(), (std::vector<uint8_t>{0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}));
    BitStream bits(2);
    bits.WriteBool(true);
    bits.WriteBool(false);
    bits.WriteBool(true);
    EXPECT_EQ(bits.ToArray(), (std::vector<uint8_t>{0b101}));
}

// Writes of every width (0 to 64 bits, value bits above the width set too) at every bit
// offset give the bytes of a bit-by-bit model, also over the buffer's last bytes, and read
// back the same.
TEST(BitStream, WritesOfAnyWidthMatchABitByBitModel) {
    const auto [writes, bytes] = RandomWrites(20, 3000);
    std::vector<uint8_t> model(bytes, 0);
    size_t at = 0;
    BitStream stream(bytes);
    for (const auto& [value, count] : writes) {
        stream.WriteBits(value, count);
        for (unsigned b = 0; b < count; ++b, ++at) {
            model[at / 8] = static_cast<uint8_t>(model[at / 8] | (((value >> b) & 1u) << (at % 8)));
        }
    }
    ASSERT_FALSE(stream.Failed());
    EXPECT_EQ(stream.ToArray(), model);
    BitStream reading(std::span<const uint8_t>(model.data(), model.size()));
    for (const auto& [value, count] : writes) {
        const uint64_t mask = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
        ASSERT_EQ(reading.ReadBits(count), value & mask) << count;
    }
}

// A stream written over a buffer full of set bits gives the bytes of one written into a
// cleared buffer, for writes of every width at every offset, through the buffer's last bytes.
TEST(BitStream, WritingOverABufferGivesTheBytesOfACleanOne) {
    const auto writes = RandomWrites(21, 2000).first;
    // Every third write is of its width, the others three typed ones of 97 bits: the
    // buffer holds exactly that, so the last writes take its last bytes.
    size_t bits = 0;
    for (size_t i = 0; i < writes.size(); ++i) {
        bits += i % 3 == 0 ? writes[i].second : 97;
    }
    const size_t bytes = (bits + 7) / 8;
    std::vector<uint8_t> dirty(bytes, 0xFF);
    BitStream over = BitStream::WriteOver(dirty);
    BitStream clean(bytes);
    for (size_t i = 0; i < writes.size(); ++i) {
        const auto [value, count] = writes[i];
        if (i % 3 == 0) {
            over.WriteBits(value, count);
            clean.WriteBits(value, count);
        } else {  // the typed forms, as the record walks use them
            uint64_t wide = value;
            int32_t narrow = static_cast<int32_t>(value);
            bool flag = (value & 1) != 0;
            over.Serialize(wide);
            clean.Serialize(wide);
            over.Serialize(narrow);
            clean.Serialize(narrow);
            over.Serialize(flag);
            clean.Serialize(flag);
        }
    }
    ASSERT_FALSE(over.Failed());
    ASSERT_FALSE(clean.Failed());
    EXPECT_EQ(over.BytesUsed(), bytes);
    EXPECT_EQ(over.ToArray(), clean.ToArray());
}

TEST(BitStream, ANullTextWritesOneBit) {
    BitStream out(8);
    out.WriteString(std::nullopt);
    EXPECT_EQ(out.BitPosition(), 1u);
    BitStream in(out.ToArray());
    EXPECT_EQ(in.ReadString(), std::nullopt);
    EXPECT_FALSE(in.Failed());
}

TEST(BitStream, TextCountsUtf8BytesNotLetters) {
    BitStream out(8);
    out.WriteString(std::string("\xC3\xA9"));  // "é"
    EXPECT_EQ(out.BitPosition(), 1u + 16u + 16u);
    BitStream in(out.ToArray());
    EXPECT_FALSE(in.ReadBool());
    EXPECT_EQ(in.ReadUInt16(), 2);
    BitStream again(out.ToArray());
    EXPECT_EQ(again.ReadString(), std::optional<std::string>("\xC3\xA9"));
    EXPECT_EQ(BitStream(8).BitCapacity(), 64u);
}

TEST(BitStream, ReadingPastTheEndFailsAndStaysFailed) {
    const std::vector<uint8_t> bytes{0xFF, 0xFF};
    BitStream in(bytes);
    EXPECT_EQ(in.ReadUInt16(), 0xFFFF);
    EXPECT_EQ(in.ReadInt32(), 0);
    EXPECT_TRUE(in.Failed());
    EXPECT_FALSE(in.ReadBool());  // sticky: even a bit that would fit is not read
    EXPECT_EQ(in.ReadFP(), FP::Zero);
}

TEST(BitStream, ALengthBeyondTheDataFailsWithoutAllocatingIt) {
    BitStream out(16);
    out.WriteBool(true);
    out.WriteInt32(0x7FFFFFFF);  // byte array claiming 2 GiB
    BitStream in(out.ToArray());
    EXPECT_EQ(in.ReadByteArray(), std::nullopt);
    EXPECT_TRUE(in.Failed());

    BitStream negative(16);
    negative.WriteBool(true);
    negative.WriteInt32(-5);
    BitStream in2(negative.ToArray());
    EXPECT_EQ(in2.ReadByteArray(), std::nullopt);
    EXPECT_TRUE(in2.Failed());

    BitStream text(4);
    text.WriteBool(false);
    text.WriteUInt16(500);
    BitStream in3(text.ToArray());
    EXPECT_EQ(in3.ReadString(), std::nullopt);
    EXPECT_TRUE(in3.Failed());
}

TEST(BitStream, WritingBeyondTheCapacityFailsAndKeepsWhatFitted) {
    BitStream out(5);
    out.WriteInt32(7);
    out.WriteInt32(8);  // 4 + 4 > 5 bytes
    EXPECT_TRUE(out.Failed());
    out.WriteByte(1);  // sticky
    EXPECT_EQ(out.ToArray(), (std::vector<uint8_t>{7, 0, 0, 0}));

    BitStream tooLong(1 << 17);
    tooLong.WriteString(std::string(70000, 'x'));
    EXPECT_TRUE(tooLong.Failed());
}

// The in-place forms give the same bits as the owning ones, on the caller's bytes: writing
// clears the buffer first and fails past its end; reading sees the bytes themselves.
TEST(BitStream, InPlaceFormsWorkOnTheCallersBytes) {
    std::vector<uint8_t> buffer(5, 0xAB);
    BitStream out = BitStream::WriteInPlace(buffer);
    EXPECT_EQ(out.BitCapacity(), 40u);
    out.WriteBool(true);
    out.WriteInt32(-2);
    EXPECT_FALSE(out.Failed());
    BitStream owning(5);
    owning.WriteBool(true);
    owning.WriteInt32(-2);
    EXPECT_EQ(out.ToArray(), owning.ToArray());
    EXPECT_EQ(buffer, (std::vector<uint8_t>{0xFD, 0xFF, 0xFF, 0xFF, 0x01}));
    out.WriteInt32(1);
    EXPECT_TRUE(out.Failed());
    EXPECT_EQ(buffer[4], 0x01);

    BitStream in = BitStream::ReadInPlace(buffer);
    EXPECT_TRUE(in.ReadBool());
    buffer[1] = 0x00;  // read in place: a change before the read is seen
    EXPECT_EQ(in.ReadInt32(), static_cast<int32_t>(0xFFFF807E));
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.ReadInt32(), 0);  // 7 bits left
    EXPECT_TRUE(in.Failed());
}

TEST(BitStream, SerializeReadsOrWritesByMode) {
    struct Record {
        int32_t A = 0;
        FP B;
        bool C = false;
        std::optional<std::string> D;
        void Serialize(BitStream& s) {
            s.Serialize(A);
            s.Serialize(B);
            s.Serialize(C);
            s.Serialize(D);
        }
    };
    Record written{-9, 0.1_FP, true, std::string("abc")};
    BitStream out(64);
    out.SetInputStream(true);
    written.Serialize(out);
    EXPECT_TRUE(out.IsInputStream());
    BitStream in(out.ToArray());
    EXPECT_FALSE(in.IsInputStream());
    Record read;
    read.Serialize(in);
    EXPECT_EQ(read.A, -9);
    EXPECT_EQ(read.B, 0.1_FP);
    EXPECT_TRUE(read.C);
    EXPECT_EQ(read.D, std::optional<std::string>("abc"));
}

TEST(BitStream, UsingTheWrongModeFailsTheAssertion) {
    BitStream out(4);
    EXPECT_THROW(out.ReadBool(), AssertionFailed);
    const std::vector<uint8_t> bytes{1};
    BitStream in(bytes);
    EXPECT_THROW(in.WriteBool(true), AssertionFailed);
}

// Random bytes through random sequences of every reader: no read outside the buffer (the
// sanitizers watch), a failed stream returns zero values, and the position never passes
// the end.
TEST(BitStream, FuzzedInputNeverReadsOutsideTheBuffer) {
    RNGSession rng(2024);
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes(static_cast<size_t>(rng.Next(0, 64)));
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(rng.NextUInt64());
        }
        BitStream in(bytes);
        for (int op = 0; op < 40; ++op) {
            switch (rng.Next(0, 12)) {
                case 0: in.ReadBool(); break;
                case 1: in.ReadByte(); break;
                case 2: in.ReadUInt16(); break;
                case 3: in.ReadInt32(); break;
                case 4: in.ReadUInt32(); break;
                case 5: in.ReadUInt64(); break;
                case 6: in.ReadFP(); break;
                case 7: in.ReadFPVector2(); break;
                case 8: in.ReadFPVector3(); break;
                case 9: in.ReadString(); break;
                case 10: in.ReadByteArray(); break;
                default: in.ReadBits(static_cast<unsigned>(rng.Next(0, 65))); break;
            }
            ASSERT_LE(in.BitPosition(), in.BitCapacity());
        }
        if (in.Failed()) {
            EXPECT_EQ(in.ReadUInt64(), 0u);
            EXPECT_EQ(in.ReadString(), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace Lockstep

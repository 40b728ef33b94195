#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/MessagePackException.h"
#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"
#include "tests/core/util/TestBytes.h"

namespace {

using CellblockTest::FromHex;
using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackItem;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Bytes = std::vector<std::uint8_t>;

// ---- Writer ------------------------------------------------------------------------------

struct IntForm {
    const char* name;
    std::int64_t value;
    const char* hex;
};

class MessagePackWriterInt : public ::testing::TestWithParam<IntForm> {};

TEST_P(MessagePackWriterInt, WritesTheShortestFormAndReadsItBack) {
    MessagePackWriter w;
    w.PackInt64(GetParam().value);
    EXPECT_EQ(w.Bytes(), FromHex(GetParam().hex));
    MessagePackReader r(w.Bytes());
    EXPECT_EQ(r.ReadInt64(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MessagePackWriterInt,
    ::testing::Values(IntForm{"Zero", 0, "00"},
                      IntForm{"PositiveFixint", 127, "7f"},
                      IntForm{"Uint8", 128, "cc80"},
                      IntForm{"Uint8Max", 255, "ccff"},
                      IntForm{"Uint16", 256, "cd0100"},
                      IntForm{"Uint32", 65536, "ce00010000"},
                      IntForm{"NegativeFixint", -1, "ff"},
                      IntForm{"NegativeFixintLowest", -32, "e0"},
                      IntForm{"Int8", -33, "d0df"},
                      IntForm{"Int16", -129, "d1ff7f"},
                      IntForm{"Int32", -40000, "d2ffff63c0"},
                      IntForm{"Uint16Middle", 1500, "cd05dc"},
                      IntForm{"Int64Lowest", std::numeric_limits<std::int64_t>::min(), "d38000000000000000"},
                      IntForm{"Int64Highest", std::numeric_limits<std::int64_t>::max(), "cf7fffffffffffffff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessagePackWriter, WritesHeadersStringsDoublesAndNil) {
    MessagePackWriter w;
    w.PackArrayHeader(3);
    w.PackMapHeader(16);
    w.PackString("ab");
    w.PackString(std::optional<std::string>());
    w.PackString(static_cast<const char*>(nullptr));
    w.PackDouble(1.5);
    w.PackNil();
    EXPECT_EQ(w.Bytes(), FromHex("93de0010a26162c0c0cb3ff8000000000000c0"));
    const Bytes taken = w.TakeBytes();
    EXPECT_EQ(taken.size(), 19u);
    EXPECT_TRUE(w.Bytes().empty());
}

TEST(MessagePackWriter, DoublesStayFloat64EvenWhenWhole) {
    MessagePackWriter w;
    w.PackDouble(-2.0);
    w.PackDouble(-0.0);
    EXPECT_EQ(w.Bytes(), FromHex("cbc000000000000000" "cb8000000000000000"));
}

TEST(MessagePackWriter, WritesUnsignedBooleansSinglesBinariesAndRawItems) {
    MessagePackWriter w;
    w.PackUInt64(5);
    w.PackUInt64(200);
    w.PackUInt64(std::numeric_limits<std::uint64_t>::max());
    w.PackBoolean(true);
    w.PackBoolean(false);
    w.PackSingle(1.0f);
    w.PackBinary(FromHex("0102"));
    w.PackRaw(FromHex("a161"));
    EXPECT_EQ(w.Bytes(), FromHex("05" "ccc8" "cfffffffffffffffff" "c3c2" "ca3f800000" "c4020102" "a161"));
    w.Clear();
    EXPECT_TRUE(w.Bytes().empty());
}

// ---- Reader: typed reads -----------------------------------------------------------------

TEST(MessagePackReader, ViewsUnsignedAndBooleanReads) {
    const Bytes bytes = FromHex("a3616263" "c0" "c4020102" "c0" "cfffffffffffffffff" "07" "c3" "93");
    MessagePackReader r(bytes);
    const std::optional<std::string_view> text = r.ReadStringView();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "abc");
    EXPECT_EQ(text->data(), reinterpret_cast<const char*>(bytes.data() + 1));  // inside the data, not a copy
    EXPECT_EQ(r.ReadStringView(), std::nullopt);
    const auto binary = r.ReadBinaryView();
    ASSERT_TRUE(binary);
    EXPECT_EQ(Bytes(binary->begin(), binary->end()), FromHex("0102"));
    EXPECT_EQ(r.ReadBinaryView(), std::nullopt);
    EXPECT_EQ(r.PeekKind(), MessagePackItem::Kind::Int);  // unsigned values count as integers
    EXPECT_EQ(r.ReadUInt64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(r.ReadUInt64(), 7u);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.PeekKind(), MessagePackItem::Kind::Array);
}

TEST(MessagePackReader, ViewsUnsignedAndBooleanReadsRefuseOtherItemsWithoutMoving) {
    struct Case {
        const char* hex;
        void (*read)(MessagePackReader&);
    };
    const Case cases[] = {
        {"01", [](MessagePackReader& r) { r.ReadStringView(); }},
        {"a461", [](MessagePackReader& r) { r.ReadStringView(); }},  // cut short
        {"a161", [](MessagePackReader& r) { r.ReadBinaryView(); }},
        {"c403aa", [](MessagePackReader& r) { r.ReadBinaryView(); }},  // cut short
        {"ff", [](MessagePackReader& r) { r.ReadUInt64(); }},
        {"a0", [](MessagePackReader& r) { r.ReadUInt64(); }},
        {"c0", [](MessagePackReader& r) { r.ReadBoolean(); }},
        {"", [](MessagePackReader& r) { r.ReadBoolean(); }},
        {"", [](MessagePackReader& r) { r.PeekKind(); }},
    };
    for (const Case& c : cases) {
        const Bytes bytes = FromHex(c.hex);
        MessagePackReader r(bytes);
        EXPECT_THROW(c.read(r), MessagePackException) << c.hex;
        EXPECT_EQ(r.Position(), 0u) << c.hex;
    }
}

TEST(MessagePackReader, ReadsItemByItemAfterALooseHeader) {
    // A header of 1 followed by three loose items, as the LRU cache writes its entries.
    MessagePackWriter w;
    w.PackArrayHeader(1);
    w.PackString("key");
    w.PackDouble(2.25);
    w.PackInt64(-7);
    MessagePackReader r(w.Bytes());
    EXPECT_EQ(r.ReadArrayLength(), 1u);
    EXPECT_EQ(r.ReadString(), "key");
    EXPECT_EQ(r.ReadDouble(), 2.25);
    EXPECT_EQ(r.ReadInt64(), -7);
    EXPECT_TRUE(r.AtEnd());
}

TEST(MessagePackReader, NilReadsAsNoTextAndNoBoolean) {
    MessagePackReader r(FromHex("c0c0c3c2"));
    EXPECT_TRUE(r.PeekIsNil());
    EXPECT_EQ(r.ReadString(), std::nullopt);
    EXPECT_EQ(r.ReadNullableBool(), std::nullopt);
    EXPECT_FALSE(r.PeekIsNil());
    EXPECT_EQ(r.ReadNullableBool(), true);
    EXPECT_EQ(r.ReadNullableBool(), false);
    EXPECT_FALSE(r.PeekIsNil());  // at the end
}

TEST(MessagePackReader, ReadDoubleTakesBothFloatWidthsAndIntegers) {
    MessagePackReader r(FromHex("ca3fc00000" "cb4004000000000000" "05"));
    EXPECT_EQ(r.ReadDouble(), 1.5);
    EXPECT_EQ(r.ReadDouble(), 2.5);
    EXPECT_EQ(r.ReadDouble(), 5.0);
}

TEST(MessagePackReader, ReadInt64RefusesValuesAboveTheSignedRange) {
    MessagePackReader r(FromHex("cf8000000000000000"));
    EXPECT_THROW(r.ReadInt64(), MessagePackException);
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_EQ(r.ReadItem(), MessagePackItem::UInt(0x8000000000000000ull));
}

TEST(MessagePackReader, SkipPassesOverWholeItems) {
    MessagePackReader r(FromHex("92a1619101" "07"));
    r.Skip();
    EXPECT_EQ(r.ReadInt64(), 7);
}

TEST(MessagePackReader, ReadItemBuildsTheWholeTree) {
    // {"a": [1, nil, true, -2, 0.5, bin 01 02, ext 5 "x"]}
    MessagePackReader r(FromHex("81a16197" "01c0c3fe" "cb3fe0000000000000" "c4020102" "d40578"));
    const MessagePackItem item = r.ReadItem();
    const MessagePackItem expected = MessagePackItem::Map({{MessagePackItem::String("a"),
                                                            MessagePackItem::Array({
                                                                MessagePackItem::Int(1),
                                                                MessagePackItem(),
                                                                MessagePackItem::Bool(true),
                                                                MessagePackItem::Int(-2),
                                                                MessagePackItem::Float(0.5),
                                                                MessagePackItem::Binary({1, 2}),
                                                                MessagePackItem::Extension(5, {'x'}),
                                                            })}});
    EXPECT_EQ(item, expected);
    EXPECT_TRUE(r.AtEnd());
}

// ---- Reader: malformed data --------------------------------------------------------------

struct Malformed {
    const char* name;
    const char* hex;
    const char* messagePart;
};

class MessagePackReaderMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(MessagePackReaderMalformed, ReadItemFailsClearlyWithoutMoving) {
    const Bytes bytes = FromHex(GetParam().hex);
    MessagePackReader r(bytes);
    try {
        r.ReadItem();
        FAIL() << "read a malformed item";
    } catch (const MessagePackException& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().messagePart), std::string::npos) << e.what();
    }
    EXPECT_EQ(r.Position(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessagePackReaderMalformed,
    ::testing::Values(
        Malformed{"Empty", "", "ends inside the item at byte 0"},
        Malformed{"TruncatedArray", "91a361", "ends inside the item at byte 0"},
        Malformed{"ArrayCountAboveBytesLeft", "9201", "announces 2 elements but only 1 bytes are left"},
        Malformed{"TruncatedInt", "cd01", "ends inside the item"},
        Malformed{"TruncatedStringLength", "da00", "ends inside the item"},
        Malformed{"StringLongerThanData", "db7fffffff61", "ends inside the item"},
        Malformed{"HugeArrayCount", "ddffffffff01", "announces 4294967295 elements but only 1 bytes are left"},
        Malformed{"HugeMapCount", "df0000000201c0", "announces 2 entries but only 2 bytes are left"},
        Malformed{"HugeBinary", "c6ffffffff00", "ends inside the item"},
        Malformed{"HugeExtension", "c9ffffffff0500", "ends inside the item"},
        Malformed{"NeverUsedByte", "91c1", "(0xC1) does not begin a MessagePack item"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessagePackReaderMalformed, NestingIsCappedAtTheDepthLimit) {
    const int limit = MessagePackReader::kMaxDepth;
    Bytes deepest(static_cast<std::size_t>(limit), 0x91);
    deepest.push_back(0xC0);
    MessagePackReader ok(deepest);
    EXPECT_NO_THROW(ok.ReadItem());

    Bytes tooDeep(static_cast<std::size_t>(limit) + 1, 0x91);
    tooDeep.push_back(0xC0);
    MessagePackReader r(tooDeep);
    EXPECT_THROW(r.ReadItem(), MessagePackException);
}

TEST(MessagePackReaderMalformed, HeadersRefuseCountsLargerThanTheBytesLeft) {
    MessagePackReader arrays(FromHex("dd0000000301"));
    EXPECT_THROW(arrays.ReadArrayLength(), MessagePackException);
    MessagePackReader maps(FromHex("83010203"));
    EXPECT_THROW(maps.ReadMapLength(), MessagePackException);
    MessagePackReader skip(FromHex("01"));
    EXPECT_THROW(skip.Skip(2), MessagePackException);
    EXPECT_EQ(skip.Position(), 0u);
}

TEST(MessagePackReaderMalformed, AReadOfTheWrongKindNamesBothKinds) {
    MessagePackReader r(FromHex("a161"));
    try {
        r.ReadInt64();
        FAIL();
    } catch (const MessagePackException& e) {
        EXPECT_STREQ(e.what(), "Expected an integer at byte 0 of the MessagePack data but found a string.");
    }
    EXPECT_THROW(r.ReadArrayLength(), MessagePackException);
    EXPECT_THROW(r.ReadNullableBool(), MessagePackException);
    EXPECT_EQ(r.ReadString(), "a");
}

}  // namespace

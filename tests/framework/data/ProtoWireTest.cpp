#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/proto/ProtoException.h"
#include "framework/data/proto/ProtoReader.h"
#include "framework/data/proto/ProtoWriter.h"

using namespace Framework::Data;
using Bytes = std::vector<std::uint8_t>;

TEST(ProtoWire, WriterProducesTheStandardEncodings) {
    ProtoWriter w;
    w.WriteFieldHeader(1, WireType::Varint);
    w.WriteInt32(-1);
    w.WriteFieldHeader(2, WireType::Fixed32);
    w.WriteSingle(1.0f);
    w.WriteFieldHeader(900, WireType::String);
    w.WriteString("a");
    w.WriteFieldHeader(3, WireType::Fixed64);
    w.WriteDouble(2.0);
    const Bytes expected = {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,  // field 1: -1
                            0x15, 0x00, 0x00, 0x80, 0x3F,                                      // field 2: 1.0f
                            0xA2, 0x38, 0x01, 0x61,                                            // field 900: "a"
                            0x19, 0, 0, 0, 0, 0, 0, 0, 0x40};                                  // field 3: 2.0
    EXPECT_EQ(w.Take(), expected);
}

TEST(ProtoWire, SubMessageLengthIsWrittenAtItsEndAndWidensPastOneByte) {
    ProtoWriter w;
    w.WriteFieldHeader(1, WireType::String);
    auto outer = w.StartSubItem();
    w.WriteFieldHeader(2, WireType::String);
    w.WriteString(std::string(200, 'x'));
    w.EndSubItem(outer);
    const Bytes out = w.Take();
    // 0A, length 203 as two bytes (CB 01), then 12 C8 01 and the 200 bytes.
    ASSERT_EQ(out.size(), 1u + 2u + 3u + 200u);
    EXPECT_EQ(out[1], 0xCB);
    EXPECT_EQ(out[2], 0x01);
    EXPECT_EQ(out[3], 0x12);

    ProtoReader r(out);
    ASSERT_EQ(r.ReadFieldHeader(), 1);
    auto token = r.StartSubItem();
    ASSERT_EQ(r.ReadFieldHeader(), 2);
    EXPECT_EQ(r.ReadString().size(), 200u);
    EXPECT_EQ(r.ReadFieldHeader(), 0);  // end of the sub-message
    r.EndSubItem(token);
    EXPECT_EQ(r.ReadFieldHeader(), 0);
}

TEST(ProtoWire, ReaderSkipsEveryWireTypeAndTakesHeadersByNumber) {
    ProtoWriter w;
    w.WriteFieldHeader(5, WireType::Varint);
    w.WriteInt32(300);
    w.WriteFieldHeader(6, WireType::Fixed64);
    w.WriteDouble(1);
    w.WriteFieldHeader(7, WireType::String);
    w.WriteString("skip");
    w.WriteFieldHeader(8, WireType::Fixed32);
    w.WriteSingle(1);
    w.WriteFieldHeader(1, WireType::Varint);
    w.WriteInt32(7);
    const Bytes data = w.Take();
    ProtoReader r(data);
    for (int expected : {5, 6, 7, 8}) {
        ASSERT_EQ(r.ReadFieldHeader(), expected);
        r.SkipField();
    }
    EXPECT_FALSE(r.TryReadFieldHeader(2));
    EXPECT_TRUE(r.TryReadFieldHeader(1));
    EXPECT_EQ(r.ReadInt32(), 7);
    EXPECT_EQ(r.ReadFieldHeader(), 0);
}

// Every malformed input fails with ProtoException and never reads past the end.
TEST(ProtoWire, MalformedInputFailsCleanly) {
    struct Case {
        const char* name;
        Bytes data;
    };
    const Case cases[] = {
        {"truncated varint", {0x08, 0xFF}},
        {"eleven-byte varint", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"length past the end", {0x0A, 0x05, 0x61}},
        {"huge length", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"truncated fixed32", {0x0D, 0x00, 0x00}},
        {"truncated fixed64", {0x09, 0x00}},
        {"field number 0", {0x00, 0x00}},
        {"group wire type", {0x0B}},
        {"wire type 7", {0x0F}},
    };
    for (const Case& c : cases) {
        ProtoReader r(c.data);
        EXPECT_THROW(
            {
                while (r.ReadFieldHeader()) r.SkipField();
            },
            ProtoException)
            << c.name;
    }
}

TEST(ProtoWire, ReaderChecksWireTypesValuesAndSubMessageBounds) {
    {
        const Bytes data = {0x08, 0x02};  // a boolean of 2
        ProtoReader r(data);
        r.ReadFieldHeader();
        try {
            r.ReadBoolean();
            FAIL();
        } catch (const ProtoException& e) {
            EXPECT_STREQ(e.what(), "Unexpected boolean value");
        }
    }
    {
        const Bytes data = {0x08, 0x80, 0x02};  // a byte of 256
        ProtoReader r(data);
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadByte(), ProtoException);
    }
    {
        const Bytes data = {0x0D, 0, 0, 0, 0};  // fixed32 read as a varint
        ProtoReader r(data);
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadInt32(), ProtoException);
    }
    {
        // A sub-message whose inner field claims more than the sub-message holds.
        const Bytes data = {0x0A, 0x02, 0x12, 0x05, 0x61, 0x61, 0x61, 0x61, 0x61};
        ProtoReader r(data);
        r.ReadFieldHeader();
        r.StartSubItem();
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadString(), ProtoException);
    }
    {
        // A sub-message left before its end.
        const Bytes data = {0x0A, 0x02, 0x08, 0x01};
        ProtoReader r(data);
        r.ReadFieldHeader();
        auto token = r.StartSubItem();
        EXPECT_THROW(r.EndSubItem(token), ProtoException);
    }
}

namespace {

// Reads every field of the current message: sub-messages of field 1 are entered, varints of
// field 2 collected, everything else skipped.
void Walk(ProtoReader& r, std::vector<int>& values) {
    while (int field = r.ReadFieldHeader()) {
        if (field == 1 && r.Wire() == WireType::String) {
            const auto token = r.StartSubItem();
            Walk(r, values);
            r.EndSubItem(token);
        } else if (field == 2 && r.Wire() == WireType::Varint) {
            values.push_back(r.ReadInt32());
        } else {
            r.SkipField();
        }
    }
}

}  // namespace

// An unknown group is skipped whole, with the groups nested in it, and only a well-formed one.
TEST(ProtoWire, UnknownGroupsAreSkippedWholeAndMustBeClosed) {
    struct Case {
        const char* name;
        Bytes data;
        std::vector<int> values;  // the field 2 varints read around the groups
        std::string error;        // empty: the read succeeds
    };
    const Case cases[] = {
        {"a group, then a field", {0x0B, 0x08, 0x05, 0x0C, 0x10, 0x07}, {7}, ""},
        {"nested groups holding every wire type",
         {0x0B, 0x13, 0x08, 0x01, 0x12, 0x01, 0x61, 0x1D, 0, 0, 0, 0, 0x19, 0, 0, 0, 0, 0, 0, 0, 0, 0x1B, 0x1C, 0x14,
          0x0C, 0x10, 0x07},
         {7},
         ""},
        {"a group in a sub-message", {0x0A, 0x06, 0x0B, 0x08, 0x01, 0x0C, 0x10, 0x03, 0x10, 0x07}, {3, 7}, ""},
        {"a group without its end", {0x0B, 0x08, 0x01}, {}, "Group of field 1 at position 0 has no end"},
        {"a nested group without its end", {0x0B, 0x13, 0x14}, {}, "Group of field 1 at position 0 has no end"},
        {"a group running past its sub-message", {0x0A, 0x01, 0x0B, 0x0C}, {}, "Group of field 1 at position 2 has no end"},
        {"an end under another field", {0x0B, 0x13, 0x0C}, {},
         "End of group field 1 at position 2 inside the group of field 2"},
        {"an end without its start", {0x10, 0x01, 0x0C}, {}, "End of group field 1 at position 2 without its start"},
        {"a malformed field inside", {0x0B, 0x0F}, {}, "Unsupported wire-type 7 at position 1"},
    };
    for (const Case& c : cases) {
        ProtoReader r(c.data);
        std::vector<int> values;
        std::string error;
        try {
            Walk(r, values);
        } catch (const ProtoException& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error) << c.name;
        if (c.error.empty()) {
            EXPECT_EQ(values, c.values) << c.name;
        }
    }
}

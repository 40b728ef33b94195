#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Guid.h"
#include "core/util/MessagePackException.h"
#include "core/util/PackerUtils.h"
#include "platform/base/Exception.h"
#include "tests/core/util/TestBytes.h"

namespace {

using CellblockTest::FromHex;
using Framework::Guid;
using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Varnok::Serialization::PackerUtils;
using Varnok::Serialization::PackingOptions;
using Bytes = std::vector<std::uint8_t>;

Bytes ToVector(const std::array<std::uint8_t, 16>& a) { return Bytes(a.begin(), a.end()); }

// The GUID the examples use: 00112233-4455-6677-8899-AABBCCDDEEFF.
class GuidForms : public ::testing::Test {
protected:
    const Guid guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    const Bytes platform = FromHex("33221100554477668899AABBCCDDEEFF");
    const Bytes crossPlatform = FromHex("77665544332211" "00FFEEDDCCBBAA9988");
};

TEST_F(GuidForms, PlatformFormIsTheGuidsByteArray) {
    EXPECT_EQ(ToVector(guid.ToByteArray()), platform);
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::FromBytes(platform), guid);
}

TEST_F(GuidForms, CrossPlatformFormAndBackAreInverse) {
    EXPECT_EQ(ToVector(PackerUtils::MakeCrossPlatformGuid(platform)), crossPlatform);
    EXPECT_EQ(ToVector(PackerUtils::MakePlatformGuid(crossPlatform)), platform);
}

TEST_F(GuidForms, FewerThanSixteenBytesAreRefusedAndMoreAreIgnored) {
    const Bytes shorter(platform.begin(), platform.begin() + 15);
    EXPECT_THROW(PackerUtils::MakeCrossPlatformGuid(shorter), Base::ArgumentException);
    EXPECT_THROW(PackerUtils::MakePlatformGuid(shorter), Base::ArgumentException);
    Bytes longer = platform;
    longer.push_back(0x42);
    EXPECT_EQ(ToVector(PackerUtils::MakeCrossPlatformGuid(longer)), crossPlatform);
}

TEST_F(GuidForms, PackGuidWritesTheHighThenTheLowHalf) {
    MessagePackWriter w;
    PackerUtils::PackGuid(w, guid);
    EXPECT_EQ(w.Bytes(), FromHex("92" "cf0011223344556677" "d38899AABBCCDDEEFF"));
    MessagePackReader r(w.Bytes());
    EXPECT_EQ(r.ReadArrayLength(), 2u);
    EXPECT_EQ(r.ReadInt64(), 0x0011223344556677);
    EXPECT_EQ(static_cast<std::uint64_t>(r.ReadInt64()), 0x8899AABBCCDDEEFFull);
}

TEST_F(GuidForms, UnpackGuidGivesTheSameGuidBack) {
    MessagePackWriter w;
    PackerUtils::PackGuid(w, guid);
    MessagePackReader r(w.Bytes());
    EXPECT_EQ(PackerUtils::UnpackGuid(r), guid);
    EXPECT_TRUE(r.AtEnd());
}

TEST(PackerUtilsGuid, ShortOrLongArraysStayAlignedWithTheItemsAfterThem) {
    // [], [5], [1, 2, 3] each followed by the integer 9.
    MessagePackReader none(FromHex("90" "09"));
    EXPECT_EQ(PackerUtils::UnpackGuid(none), std::nullopt);
    EXPECT_EQ(none.ReadInt64(), 9);

    MessagePackReader one(FromHex("9105" "09"));
    EXPECT_EQ(PackerUtils::UnpackGuid(one), std::nullopt);
    EXPECT_EQ(one.ReadInt64(), 9);

    MessagePackReader three(FromHex("93010203" "09"));
    EXPECT_TRUE(PackerUtils::UnpackGuid(three).has_value());
    EXPECT_EQ(three.ReadInt64(), 9);
}

// ---- Date-times --------------------------------------------------------------------------

TEST(PackerUtilsDateTime, MillisecondsFromTheEpochTruncatedTowardZero) {
    const auto epoch = PackerUtils::EPOCH_DATETIME;
    EXPECT_EQ(epoch, Base::DateTime(1970, 1, 1, 0, 0, 0, 0, Base::DateTimeKind::Utc));
    struct Case {
        Base::DateTime value;
        std::int64_t ms;
    };
    const Case cases[] = {
        {Base::DateTime(1970, 1, 1, 0, 0, 1, 500, Base::DateTimeKind::Utc), 1500},
        {epoch.AddTicks(9999), 0},       // 0.9999 ms
        {epoch.AddTicks(-9999), 0},      // toward zero, not down
        {epoch.AddTicks(-10001), -1},
        // The reading is taken as UTC whatever the kind.
        {Base::DateTime(1970, 1, 1, 0, 0, 2, 0, Base::DateTimeKind::Local), 2000},
    };
    for (const Case& c : cases) {
        MessagePackWriter w;
        PackerUtils::PackDateTime(w, c.value);
        MessagePackReader r(w.Bytes());
        EXPECT_EQ(r.ReadInt64(), c.ms) << c.value.Ticks();
    }
}

TEST(PackerUtilsDateTime, UnpackGivesUtcAndNilGivesTheEpoch) {
    MessagePackReader r(FromHex("cd05dc" "c0"));
    const Base::DateTime d = PackerUtils::UnpackDateTime(r);
    EXPECT_EQ(d, Base::DateTime(1970, 1, 1, 0, 0, 1, 500));
    EXPECT_EQ(d.Kind(), Base::DateTimeKind::Utc);
    EXPECT_EQ(PackerUtils::UnpackDateTime(r), PackerUtils::EPOCH_DATETIME);
    EXPECT_EQ(PackerUtils::DateTimeFromMillis(-1000), Base::DateTime(1969, 12, 31, 23, 59, 59));
}

TEST(PackerUtilsDateTime, UnpackRefusesNonIntegersAndDatesOutOfRange) {
    MessagePackReader text(FromHex("a131"));
    EXPECT_THROW(PackerUtils::UnpackDateTime(text), MessagePackException);
    MessagePackReader far(FromHex("d37fffffffffffffff"));
    EXPECT_THROW(PackerUtils::UnpackDateTime(far), MessagePackException);
}

// ---- Arrays of self-packing objects ------------------------------------------------------

struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;
    void PackToMessage(MessagePackWriter& w, const PackingOptions&) const {
        w.PackArrayHeader(2);
        w.PackInt64(x);
        w.PackInt64(y);
    }
    void UnpackFromMessage(MessagePackReader& r) {
        r.ReadArrayLength();
        x = r.ReadInt64();
        y = r.ReadInt64();
    }
    friend bool operator==(const Point&, const Point&) = default;
};

TEST(PackerUtilsArray, PacksEachElementInOrderAndReadsThemBack) {
    const std::vector<Point> points = {{1, 2}, {3, -4}};
    MessagePackWriter w;
    PackerUtils::PackArray(w, PackingOptions{}, points);
    EXPECT_EQ(w.Bytes(), FromHex("92" "920102" "9203fc"));
    MessagePackReader r(w.Bytes());
    EXPECT_EQ(PackerUtils::UnpackArray<Point>(r), points);
}

TEST(PackerUtilsArray, EmptyListIsAnEmptyArrayAndNoListIsNil) {
    MessagePackWriter w;
    PackerUtils::PackArray(w, PackingOptions{}, std::vector<Point>());
    PackerUtils::PackArray(w, PackingOptions{}, static_cast<const std::vector<Point>*>(nullptr));
    EXPECT_EQ(w.Bytes(), FromHex("90c0"));
}

TEST(PackerUtilsArray, UnpackIntoAListReplacesItsElements) {
    std::vector<Point> list = {{9, 9}, {8, 8}, {7, 7}};
    const std::vector<Point>* address = &list;
    MessagePackReader r(FromHex("91920506"));
    std::vector<Point>& result = PackerUtils::UnpackArray(r, list);
    EXPECT_EQ(&result, address);
    EXPECT_EQ(list, (std::vector<Point>{{5, 6}}));
}

TEST(PackerUtilsArray, AFailedUnpackLeavesTheListAsItWas) {
    std::vector<Point> list = {{9, 9}};
    MessagePackReader r(FromHex("92920506" "92"));  // the second element is cut off
    EXPECT_THROW(PackerUtils::UnpackArray(r, list), MessagePackException);
    EXPECT_EQ(list, (std::vector<Point>{{9, 9}}));
}

TEST(PackerUtilsArray, SharedElementsMustBePresent) {
    const std::vector<std::shared_ptr<Point>> list = {std::make_shared<Point>(Point{1, 1}), nullptr};
    MessagePackWriter w;
    EXPECT_THROW(PackerUtils::PackArray(w, PackingOptions{}, list), Base::NullReferenceException);
    EXPECT_TRUE(w.Bytes().empty());

    MessagePackReader r(FromHex("91920102"));
    const auto read = PackerUtils::UnpackArray<std::shared_ptr<Point>>(r);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(*read[0], (Point{1, 2}));
}

}  // namespace

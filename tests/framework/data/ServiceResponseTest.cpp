/*
 * Pins the MessagePack bytes of service responses, dates and time spans, and what their readers
 * accept or refuse. A response is a map with the keys "status" and "data"; the formatter given to
 * the envelope decides the form of the data. Map builds answers by hand and Decode reads them
 * back. A reader works on a span over the bytes, so the bytes must outlive it.
 */
#include "framework/data/ServiceResponse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/data/DateTimeFormatter.h"
#include "framework/data/DummyObject.h"
#include "framework/data/TimeSpanFormatter.h"
#include "tests/framework/data/TextEnvelope.h"

namespace {

using namespace Framework::Online;
using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Bytes = std::vector<std::uint8_t>;

using OnlineTests::Envelope;
using OnlineTests::TextResponse;

// An empty result stands for a nil answer, not for a failure: malformed input throws. The AtEnd
// check catches a reader that leaves part of a skipped value behind.
std::optional<ServiceResponse<std::optional<std::string>>> Decode(const Bytes& bytes) {
    MessagePackReader reader{std::span<const std::uint8_t>(bytes)};
    auto response = Envelope::Deserialize(reader);
    EXPECT_TRUE(reader.AtEnd());
    return response;
}

// Entries are a vector of pairs so that their order is kept and a key can appear twice. The header
// counts entries, so a callback must pack exactly one value, a container counting as one with its
// contents.
Bytes Map(const std::vector<std::pair<std::string, std::function<void(MessagePackWriter&)>>>& entries) {
    MessagePackWriter w;
    w.PackMapHeader(static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        w.PackString(key);
        value(w);
    }
    return w.TakeBytes();
}

TEST(ServiceResponseTest, WritesStatusThenDataInShortestForms) {
    MessagePackWriter w;
    Envelope::Serialize(w, TextResponse{200, "ok"});
    // 82 opens a map of two entries; A6, A4 and A2 open strings of 6, 4 and 2 bytes. 200 is above
    // 127, the largest one-byte positive integer, so it takes CC C8.
    const Bytes expected{0x82, 0xA6, 's', 't', 'a', 't', 'u', 's', 0xCC, 0xC8, 0xA4, 'd', 'a', 't', 'a', 0xA2, 'o', 'k'};
    EXPECT_EQ(w.Bytes(), expected);
    for (const auto& [status, tail] : std::vector<std::pair<std::int32_t, Bytes>>{{0, {0x00}}, {-1, {0xFF}}}) {
        MessagePackWriter s;
        Envelope::Serialize(s, TextResponse{status, std::nullopt});
        // Index 8 is the first byte of the status value, after the map header, the string header
        // and the six letters of "status". 0 and -1 each fit in that single byte.
        EXPECT_EQ(s.Bytes()[8], tail[0]);
    }
    MessagePackWriter nil;
    Envelope::Serialize(nil, std::nullopt);
    EXPECT_EQ(nil.Bytes(), Bytes{0xC0});
}

TEST(ServiceResponseTest, ReadsEntriesInAnyOrderAndSkipsUnknownValuesWhole) {
    auto status = [](MessagePackWriter& w) { w.PackInt64(201); };
    auto data = [](MessagePackWriter& w) { w.PackString(std::string("payload")); };
    // The unknown value contains the texts "status" and "data" itself. A reader that skipped only
    // its header would take them for keys of the envelope.
    auto nested = [](MessagePackWriter& w) {
        w.PackMapHeader(1);
        w.PackString(std::string("status"));
        w.PackArrayHeader(2);
        w.PackInt64(1);
        w.PackString(std::string("data"));
    };
    for (const Bytes& bytes : {Map({{"status", status}, {"data", data}}), Map({{"data", data}, {"status", status}}),
                               Map({{"extra", nested}, {"data", data}, {"status", status}})}) {
        const auto response = Decode(bytes);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->Status, 201);
        EXPECT_EQ(response->Data, "payload");
    }
    const auto onlyStatus = Decode(Map({{"status", status}}));
    ASSERT_TRUE(onlyStatus);
    EXPECT_EQ(onlyStatus->Data, std::nullopt);
    EXPECT_EQ(Decode(Bytes{0xC0}), std::nullopt);
    // A repeated key takes its last value.
    EXPECT_EQ(Decode(Map({{"status", status}, {"status", [](MessagePackWriter& w) { w.PackInt64(5); }}}))->Status, 5);
}

TEST(ServiceResponseTest, MalformedAnswersFail) {
    const Bytes integer{0x01};
    MessagePackReader notMap{std::span<const std::uint8_t>(integer)};
    EXPECT_THROW(Envelope::Deserialize(notMap), MessagePackException);
    // One entry with the integer 1 as its key: keys have to be strings.
    const Bytes intKey{0x81, 0x01, 0x02};
    MessagePackReader badKey{std::span<const std::uint8_t>(intKey)};
    EXPECT_THROW(Envelope::Deserialize(badKey), MessagePackException);
    // 2^40 does not fit in 32 bits. Cut down it would pass for a status of 0, so it has to throw.
    const Bytes bigStatus = Map({{"status", [](MessagePackWriter& w) { w.PackInt64(1LL << 40); }}});
    MessagePackReader big{std::span<const std::uint8_t>(bigStatus)};
    EXPECT_THROW(Envelope::Deserialize(big), MessagePackException);
}

TEST(ServiceResponseTest, DateTimesAndTimeSpansAreIntegerMilliseconds) {
    // Marked Local, yet written from its ticks with no zone shift: one second past the epoch is
    // 1000 ms, CD 03 E8. It reads back with the same ticks but marked Utc.
    const Base::DateTime second(Base::DateTime::kUnixEpochTicks + Base::DateTime::kTicksPerSecond, Base::DateTimeKind::Local);
    MessagePackWriter w;
    DateTimeFormatter::Serialize(w, second);
    DateTimeFormatter::Serialize(w, std::nullopt);
    DateTimeFormatter::Serialize(w, Base::DateTime(Base::DateTime::kUnixEpochTicks + 19000));  // 1.9 ms
    TimeSpanFormatter::Serialize(w, TimeSpan(19000));
    // A millisecond is 10000 ticks and the remainder is cut toward zero: 19000 gives 1, and -19000
    // gives -1 (FF), not -2.
    TimeSpanFormatter::Serialize(w, TimeSpan(-19000));
    TimeSpanFormatter::Serialize(w, std::nullopt);
    EXPECT_EQ(w.Bytes(), (Bytes{0xCD, 0x03, 0xE8, 0xC0, 0x01, 0x01, 0xFF, 0xC0}));
    MessagePackReader r{std::span<const std::uint8_t>(w.Bytes())};
    // Reads must follow the order of the writes, as nothing in the bytes tells a date from a span:
    // both 19000-tick values are a plain 01.
    const auto read = DateTimeFormatter::Deserialize(r);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Ticks(), second.Ticks());
    EXPECT_EQ(read->Kind(), Base::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeFormatter::Deserialize(r), std::nullopt);
    EXPECT_EQ(DateTimeFormatter::Deserialize(r)->Ticks(), Base::DateTime::kUnixEpochTicks + 10000);
    EXPECT_EQ(TimeSpanFormatter::Deserialize(r), TimeSpan(10000));
    EXPECT_EQ(TimeSpanFormatter::Deserialize(r), TimeSpan(-10000));
    EXPECT_EQ(TimeSpanFormatter::Deserialize(r), std::nullopt);
    MessagePackWriter far;
    // Fits in 64 bits as milliseconds, but not once multiplied by 10000 to give ticks. The reader
    // has to refuse it instead of using a wrapped product.
    far.PackInt64(INT64_MAX / 2);
    MessagePackReader farReader{std::span<const std::uint8_t>(far.Bytes())};
    EXPECT_THROW(DateTimeFormatter::Deserialize(farReader), Base::ArgumentOutOfRangeException);
}

}  // namespace

namespace {

TEST(ServiceResponseTest, DummyDataIsAnEmptyMapAndAnyValueReadsAsIt) {
    using DummyEnvelope = ServiceResponseFormatter<DummyObject, DummyObjectFormatter>;
    MessagePackWriter w;
    DummyEnvelope::Serialize(w, ServiceResponse<DummyObject>{200, {}});
    // The data is written last, so the final byte is its empty map header.
    EXPECT_EQ(w.Bytes().back(), 0x80);
    // The data is an array, not a map, and stands before the status. Its element must be consumed
    // too, or the 3 would be read as the next key.
    const Bytes answer = Map({{"data", [](MessagePackWriter& m) { m.PackArrayHeader(1); m.PackInt64(3); }},
                              {"status", [](MessagePackWriter& m) { m.PackInt64(204); }}});
    MessagePackReader r{std::span<const std::uint8_t>(answer)};
    const auto response = DummyEnvelope::Deserialize(r);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Status, 204);
    EXPECT_TRUE(r.AtEnd());
}

}  // namespace

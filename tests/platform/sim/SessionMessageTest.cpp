/*
 * Round-trips a session message through Encode and Decode, then feeds Decode damaged and
 * out-of-range bytes. SampleMessage supplies the valid message the tests start from, and the
 * header lambda writes the leading fields of the hand-built ones. Encoded bytes end in a check of
 * CheckBytes bytes, so a hand-built body needs AppendCheck before Decode can judge its fields.
 * Rejections are compared by their exact error text, so rewording an error in Decode breaks these
 * tests.
 */
#include "platform/sim/internal/SessionMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/BitStream.h"

namespace Lockstep::internal {
namespace {

SessionMessage SampleMessage() {
    SessionMessage message;
    message.InputAck = 17;
    message.ChecksumAck = 60;
    message.FirstTick = 18;
    message.Slots = {2, 5};
    // Four inputs over two slots make a TickCount() of 2, here ticks 18 and 19. The second input
    // has no bytes of its own but carries data, so the round trip covers an empty input too.
    message.Inputs = {PlayerInput{{1, 2, 3}, 1, {}}, PlayerInput{{}, 0, std::vector<uint8_t>{7, 1, 0, 0, 0}},
                      PlayerInput{{4}, 9, {}}, PlayerInput{{5, 6}, 1, {}}};
    message.Checksums = {{60, 0x0123456789ABCDEFull}, {120, 5}};
    return message;
}

TEST(SessionMessage, AMessageRoundTrips) {
    const SessionMessage message = SampleMessage();
    std::string error;
    std::optional<SessionMessage> read = SessionMessage::Decode(message.Encode(), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->InputAck, 17);
    EXPECT_EQ(read->ChecksumAck, 60);
    EXPECT_EQ(read->FirstTick, 18);
    EXPECT_EQ(read->Slots, message.Slots);
    EXPECT_EQ(read->Inputs, message.Inputs);
    EXPECT_EQ(read->TickCount(), 2u);
    EXPECT_EQ(read->Checksums, message.Checksums);
}

TEST(SessionMessage, EveryCutOfAMessageAndEveryChangeOfOneOfItsBytesIsRejected) {
    const std::vector<uint8_t> bytes = SampleMessage().Encode();
    for (size_t size = 0; size < bytes.size(); ++size) {
        std::string error;
        EXPECT_FALSE(SessionMessage::Decode(std::span<const uint8_t>(bytes.data(), size), error).has_value()) << size;
        // A prefix of up to CheckBytes bytes has no room for a body in front of the check and
        // counts as cut short; a longer one fails because its last bytes are not the check of what
        // precedes them.
        EXPECT_EQ(error, size <= SessionMessage::CheckBytes ? "cut short" : "the check does not match") << size;
    }
    // Byte 0 is left out because it holds the version, and a wrong version has an error text of
    // its own.
    for (size_t at = 1; at < bytes.size(); ++at) {
        for (const uint8_t flip : {uint8_t{1}, uint8_t{0x80}, uint8_t{0xFF}}) {
            std::vector<uint8_t> changed = bytes;
            changed[at] ^= flip;
            std::string error;
            EXPECT_FALSE(SessionMessage::Decode(changed, error).has_value()) << at;
            EXPECT_EQ(error, "the check does not match") << at;
        }
    }
}

TEST(SessionMessage, MessagesOutsideTheLimitsAreRejectedWithTheReason) {
    struct Case {
        const char* Name;
        std::function<std::vector<uint8_t>()> Bytes;
        const char* Error;
    };
    auto header = [](uint8_t version, int32_t firstTick, uint16_t ticks, uint8_t slots) {
        BitStream stream(2048);
        stream.WriteByte(version);
        stream.WriteInt32(0);
        stream.WriteInt32(0);
        stream.WriteInt32(firstTick);
        stream.WriteUInt16(ticks);
        stream.WriteByte(slots);
        return stream;
    };
    // The tick and slot cases end right after the header: their counts are refused before any
    // input is read.
    const std::vector<Case> cases = {
        {"another version", [&] { return header(1, 1, 0, 0).ToArray(); }, "version 1"},
        {"129 ticks", [&] { return header(2, 1, 129, 1).ToArray(); }, "129 ticks of 1 slots from tick 1"},
        {"ticks without slots", [&] { return header(2, 1, 1, 0).ToArray(); }, "1 ticks of 0 slots from tick 1"},
        {"tick 0", [&] { return header(2, 0, 0, 0).ToArray(); }, "0 ticks of 0 slots from tick 0"},
        {"an input over 1024 bytes",
         [&] {
             // The input is one byte over the limit of 1024. The closing uint16 is the number of
             // checksum reports, here none.
             BitStream stream = header(2, 1, 1, 1);
             stream.WriteByte(0);
             stream.WriteInt32(0);
             stream.WriteByteArray(std::vector<uint8_t>(1025));
             stream.WriteByteArray(std::nullopt);
             stream.WriteUInt16(0);
             return stream.ToArray();
         },
         "an input or its data is missing or too long"},
        {"a missing input",
         [&] {
             // An absent input (std::nullopt) is refused, unlike the empty but present one in
             // SampleMessage.
             BitStream stream = header(2, 1, 1, 1);
             stream.WriteByte(0);
             stream.WriteInt32(0);
             stream.WriteByteArray(std::nullopt);
             stream.WriteByteArray(std::nullopt);
             stream.WriteUInt16(0);
             return stream.ToArray();
         },
         "an input or its data is missing or too long"},
        {"65 checksum reports",
         [&] {
             BitStream stream = header(2, 1, 0, 0);
             stream.WriteUInt16(65);
             return stream.ToArray();
         },
         "65 checksum reports"},
        {"bytes left over",
         [&] {
             // The old check comes off before the stray zero goes on, so the check appended in the
             // loop below covers the longer body.
             std::vector<uint8_t> bytes = SampleMessage().Encode();
             bytes.resize(bytes.size() - SessionMessage::CheckBytes);
             bytes.push_back(0);
             return bytes;
         },
         "bytes left over"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = c.Bytes();
        // Without a matching check a case could end in "the check does not match" and never reach
        // the limit it is about.
        SessionMessage::AppendCheck(bytes);
        std::string error;
        EXPECT_FALSE(SessionMessage::Decode(bytes, error).has_value()) << c.Name;
        EXPECT_EQ(error, c.Error) << c.Name;
    }
}

}  // namespace
}  // namespace Lockstep::internal

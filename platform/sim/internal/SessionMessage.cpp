/*
 * Converts a SessionMessage to bytes and back, with a CRC-64 over the body as the last eight
 * bytes. Encode asserts the limits, since exceeding them is a caller's error, while Decode reports
 * bad bytes through `error` and an empty result. Both go through BitStream field by field, so
 * their order and widths must change together, along with Version.
 */
#include "platform/sim/internal/SessionMessage.h"

#include "platform/sim/Assert.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/Crc64.h"

namespace Lockstep::internal {

std::vector<uint8_t> SessionMessage::Encode() const {
    // Inputs must fill whole ticks, as TickCount divides by the slot count and would drop a
    // remainder. The limits also keep the counts within the uint16 and uint8 they are written as.
    Assert(Slots.size() <= MaxSlots && (Slots.empty() ? Inputs.empty() : Inputs.size() % Slots.size() == 0) &&
               TickCount() <= MaxTicks && Checksums.size() <= MaxChecksums,
           "SessionMessage: more than a message holds");
    // An upper bound for the buffer, not the exact size: with no slots or reports the fields take
    // 1 + 12 + 2 + 1 + 2 = 18 bytes, and 27 are reserved. A new field must be added here too, or
    // the assertion after writing can fire.
    size_t capacity = 1 + 4 + 4 + 4 + 2 + 1 + Slots.size() + 2 + Checksums.size() * 12 + 1 + CheckBytes;
    for (const PlayerInput& input : Inputs) {
        Assert(input.Bytes.size() <= MaxInputBytes && (!input.Payload || input.Payload->size() <= MaxPayloadBytes),
               "SessionMessage: an input or its data is too long");
        capacity += 4 + 5 + input.Bytes.size() + 5 + (input.Payload ? input.Payload->size() : 0);
    }
    BitStream stream(capacity);
    stream.WriteByte(Version);
    stream.WriteInt32(InputAck);
    stream.WriteInt32(ChecksumAck);
    stream.WriteInt32(FirstTick);
    stream.WriteUInt16(static_cast<uint16_t>(TickCount()));
    stream.WriteByte(static_cast<uint8_t>(Slots.size()));
    for (int32_t slot : Slots) {
        stream.WriteByte(static_cast<uint8_t>(slot));
    }
    for (const PlayerInput& input : Inputs) {
        stream.WriteInt32(input.Flags);
        stream.WriteByteArray(input.Bytes);
        stream.WriteByteArray(input.Payload);
    }
    stream.WriteUInt16(static_cast<uint16_t>(Checksums.size()));
    for (const auto& [tick, checksum] : Checksums) {
        stream.WriteInt32(tick);
        stream.WriteUInt64(checksum);
    }
    Assert(!stream.Failed(), "SessionMessage: the message does not fit its buffer");
    std::vector<uint8_t> bytes = stream.ToArray();
    // Must come last, as the check covers the bytes present at this moment.
    AppendCheck(bytes);
    return bytes;
}

void SessionMessage::AppendCheck(std::vector<uint8_t>& bytes) {
    BitStream check(CheckBytes);
    check.WriteUInt64(Crc64::Compute(bytes));
    const std::vector<uint8_t> checkBytes = check.ToArray();
    bytes.insert(bytes.end(), checkBytes.begin(), checkBytes.end());
}

std::optional<SessionMessage> SessionMessage::Decode(std::span<const uint8_t> bytes, std::string& error) {
    // Tested before the check so that another version is named as such. Empty input passes on to
    // the length test.
    if (!bytes.empty() && bytes[0] != Version) {
        error = "version " + std::to_string(bytes[0]);
        return std::nullopt;
    }
    // At least 9 bytes are needed; below that, splitting off the last 8 would leave no version
    // byte or run out of range.
    if (bytes.size() < 1 + CheckBytes) {
        error = "cut short";
        return std::nullopt;
    }
    const std::span<const uint8_t> body = bytes.first(bytes.size() - CheckBytes);
    BitStream check(bytes.last(CheckBytes));
    if (check.ReadUInt64() != Crc64::Compute(body)) {
        error = "the check does not match";
        return std::nullopt;
    }
    BitStream stream(body);
    SessionMessage message;
    // Already compared above; read again only to move past it.
    stream.ReadByte();
    message.InputAck = stream.ReadInt32();
    message.ChecksumAck = stream.ReadInt32();
    message.FirstTick = stream.ReadInt32();
    const size_t ticks = stream.ReadUInt16();
    const size_t slots = stream.ReadByte();
    if (stream.Failed()) {
        error = "cut short";
        return std::nullopt;
    }
    // Bounds the loops below to 128 * 64 = 8192 inputs. Ticks without slots are refused because
    // they could hold no inputs, but slots with zero ticks are accepted.
    if (ticks > MaxTicks || slots > MaxSlots || (ticks > 0 && slots == 0) || message.FirstTick < 1) {
        error = std::to_string(ticks) + " ticks of " + std::to_string(slots) + " slots from tick " +
                std::to_string(message.FirstTick);
        return std::nullopt;
    }
    for (size_t i = 0; i < slots; ++i) {
        message.Slots.push_back(stream.ReadByte());
    }
    for (size_t i = 0; i < ticks * slots && !stream.Failed(); ++i) {
        PlayerInput input;
        input.Flags = stream.ReadInt32();
        std::optional<std::vector<uint8_t>> inputBytes = stream.ReadByteArray();
        input.Payload = stream.ReadByteArray();
        // The input's bytes are required, though they may be empty; the payload may be absent.
        if (!inputBytes || inputBytes->size() > MaxInputBytes || (input.Payload && input.Payload->size() > MaxPayloadBytes)) {
            error = stream.Failed() ? "cut short" : "an input or its data is missing or too long";
            return std::nullopt;
        }
        input.Bytes = std::move(*inputBytes);
        message.Inputs.push_back(std::move(input));
    }
    const size_t reports = stream.ReadUInt16();
    // A failed read skips this test, so a cut message is reported as cut short below and not as a
    // wrong count.
    if (!stream.Failed() && reports > MaxChecksums) {
        error = std::to_string(reports) + " checksum reports";
        return std::nullopt;
    }
    for (size_t i = 0; i < reports && !stream.Failed(); ++i) {
        const int32_t tick = stream.ReadInt32();
        const uint64_t checksum = stream.ReadUInt64();
        message.Checksums.emplace_back(tick, checksum);
    }
    // Also catches a failure while reading the slots, as the loops above merely stop or run on
    // without reporting it.
    if (stream.Failed()) {
        error = "cut short";
        return std::nullopt;
    }
    // The body must be used up exactly, so extra bytes are refused even when the check matches.
    if (stream.BytesUsed() != body.size()) {
        error = "bytes left over";
        return std::nullopt;
    }
    return message;
}

}  // namespace Lockstep::internal

#pragma once
// SessionMessage: what one peer of a lockstep session sends another, every tick:
//   - InputAck: the highest tick up to which the sender holds every input of the
//     recipient's player slots (so the recipient resends only what comes after);
//   - ChecksumAck: the highest tick of the recipient's checksum reports the sender holds;
//   - Inputs: the sender's own players' inputs for the ticks FirstTick on, tick by tick,
//     each tick holding one input per slot of Slots (in that order), with the player's data
//     when it was sent with that input;
//   - Checksums: the sender's checksum reports (tick, checksum of its verified frame).
//
// Form, through a bit stream: a version byte (2), InputAck and ChecksumAck (int32 each),
// FirstTick (int32), the tick count (uint16), the slot count (uint8) and the slots (uint8
// each), then per tick and slot the flags (int32), the input (byte array) and the data
// (byte array, absent when none); then the report count (uint16) and per report the tick
// (int32) and checksum (uint64); last, the check: the CRC-64 (Crc64) of every byte before it
// (uint64).
//
// Decode checks the version, then the check (a datagram changed on its way, by accident or
// not, is refused whole: one changed input or acknowledgement would make the peers simulate
// different frames), then everything against the limits below and the end of the bytes; it
// returns empty with the reason on anything else.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/PlayerInputTable.h"

namespace Lockstep::internal {

struct SessionMessage {
    static constexpr uint8_t Version = 2;
    static constexpr size_t CheckBytes = 8;
    static constexpr size_t MaxTicks = 128;
    static constexpr size_t MaxSlots = 64;
    static constexpr size_t MaxInputBytes = 1024;
    static constexpr size_t MaxPayloadBytes = 8192 + 4;
    static constexpr size_t MaxChecksums = 64;

    int32_t InputAck = 0;
    int32_t ChecksumAck = 0;
    int32_t FirstTick = 1;
    std::vector<int32_t> Slots;
    // Tick-major: Inputs[(tick - FirstTick) * Slots.size() + slot position].
    std::vector<PlayerInput> Inputs;
    std::vector<std::pair<int32_t, uint64_t>> Checksums;

    size_t TickCount() const { return Slots.empty() ? 0 : Inputs.size() / Slots.size(); }

    std::vector<uint8_t> Encode() const;
    static std::optional<SessionMessage> Decode(std::span<const uint8_t> bytes, std::string& error);
    // Appends the check of the bytes (what Encode ends with).
    static void AppendCheck(std::vector<uint8_t>& bytes);
};

}  // namespace Lockstep::internal

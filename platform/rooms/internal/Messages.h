#pragma once
// The bodies of Wire.h's messages, one encoder each (the client sends requests, the server
// events), and the decoders of the composite fields both sides read.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/rooms/Properties.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/internal/Body.h"
#include "platform/rooms/internal/Wire.h"
#include "platform/sim/PlayerInputTable.h"
#include "platform/sim/RelayTransport.h"

namespace Rooms::internal {

using Bytes = std::vector<uint8_t>;

// Client requests.
Bytes EncodeHello(std::string_view version);
Bytes EncodeJoinRandom(const Properties& player);
Bytes EncodeCreate(std::string_view name, const RoomOptions& options, const Properties& player);
Bytes EncodeJoin(std::string_view name, const Properties& player);
Bytes EncodeLeave();
Bytes EncodeSetRoomProps(const Properties& changes);
Bytes EncodeSetPlayerProps(const Properties& changes);
Bytes EncodeSetVisible(bool visible);
Bytes EncodePing(uint64_t stamp);
Bytes EncodeRelayStart(std::span<const uint8_t> runtimeConfig, std::span<const uint8_t> deterministicConfig);
Bytes EncodeInput(int32_t tick, int32_t slot, const Lockstep::PlayerInput& input);
Bytes EncodeChecksum(int32_t tick, uint64_t checksum);

// Server events.
Bytes EncodeRefused(uint8_t request, std::string_view reason);
// An event without fields (JoinedLobby, Created, LeftRoom).
Bytes EncodeSignal(MessageType type);
Bytes EncodeJoined(const Room& room, int32_t ownActor);
Bytes EncodePlayerJoined(const Player& player);
Bytes EncodePlayerLeft(int32_t actor, int32_t newMaster);
Bytes EncodeRoomChanged(const Properties& changes, bool open, bool visible);
Bytes EncodePlayerChanged(int32_t actor, const Properties& changes);
Bytes EncodePong(uint64_t stamp);
Bytes EncodeRelayStarted(const Lockstep::RelayStart& start);
Bytes EncodeTickSet(const Lockstep::TickSet& set);
Bytes EncodeChecksumReport(int32_t actor, int32_t tick, uint64_t checksum);

// Composite fields (on failure the reader fails).
Room ReadRoom(FieldReader& fields, int32_t& ownActor);
// Flags, bytes and data of one input.
Lockstep::PlayerInput ReadInput(FieldReader& fields);
// A tick set into `set`, its buffers reused.
void ReadTickSet(FieldReader& fields, Lockstep::TickSet& set);
Lockstep::RelayStart ReadRelayStart(FieldReader& fields);

// An int field that must fit 32 bits (the reader fails otherwise).
int32_t ReadInt32(FieldReader& fields);

}  // namespace Rooms::internal

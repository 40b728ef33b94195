#pragma once
// The room service's wire: one ENet packet per message, its body a MessagePack array whose
// first item is the message type and whose other items are the type's fields, in the order
// below (`props` is a map of text keys to typed values, see Properties.h; `bin?` is bytes
// or nil).
//
// Channel 0 (reliable) carries room requests and events, channel 1 (reliable) the relay's
// start, tick inputs and tick sets, so that a room update never waits behind inputs.
//
// Client requests                         Server events
//   Hello        version                    Refused        request type, reason
//   JoinRandom   player props               JoinedLobby
//   Create       name, maximum, visible,    Created
//                open, plug-in, room props, Joined         name, open, visible, maximum,
//                player props                              master, room props,
//   Join         name, player props                        [[actor, player props]...],
//   Leave                                                  own actor
//   SetRoomProps props                      PlayerJoined   actor, player props
//   SetPlayerProps props                    PlayerLeft     actor, new master
//   SetVisible   visible                    RoomChanged    changes, open, visible
//   Ping         stamp                      PlayerChanged  actor, changes
//   RelayStart   runtime bin, deterministic LeftRoom
//                bin                        Pong           stamp
//   Input        tick, slot, flags, bytes,  RelayStarted   runtime bin, deterministic bin,
//                player data bin?                          [actor per slot (-1: none)], slot
//   Checksum     tick, checksum             TickSet        tick, [[flags, bytes, data bin?]
//                                                          per slot]
//                                           Checksum       actor, tick, checksum
//
// A server that drops a peer says why in the ENet disconnect's data (DisconnectCode).

#include <cstddef>
#include <cstdint>

namespace Rooms::internal {

enum class MessageType : uint8_t {
    Hello = 1,
    JoinRandom = 2,
    Create = 3,
    Join = 4,
    Leave = 5,
    SetRoomProps = 6,
    SetPlayerProps = 7,
    SetVisible = 8,
    Ping = 9,
    RelayStart = 20,
    Input = 21,
    Checksum = 22,

    Refused = 101,
    JoinedLobby = 102,
    Created = 103,
    Joined = 104,
    PlayerJoined = 105,
    PlayerLeft = 106,
    RoomChanged = 107,
    PlayerChanged = 108,
    LeftRoom = 109,
    Pong = 110,
    RelayStarted = 120,
    TickSet = 121,
    ChecksumReport = 122,
};

constexpr uint8_t RoomChannel = 0;
constexpr uint8_t RelayChannel = 1;
constexpr size_t ChannelCount = 2;

// Why the server dropped a peer (the data of its ENet disconnect; 0 is never sent, so a
// disconnect with 0 is a time-out or a reset).
enum class DisconnectCode : uint32_t {
    TooManyUsers = 1,
    PacketTooLarge = 2,
    Unresponsive = 3,
    // The server is stopping.
    ServerClosed = 4,
};

// The largest packet a client takes in: a tick set of the largest room with every slot's
// largest input and player data, with room to spare.
constexpr size_t ClientMaxPacketBytes = 1 << 20;

}  // namespace Rooms::internal

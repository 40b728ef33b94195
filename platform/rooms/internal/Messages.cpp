/*
 * Writes and reads message bodies as fields in a fixed order, without names. Each encoder gives
 * BodyWriter the type and the number of top-level fields, adds the fields and takes the bytes. The
 * decoders read the composite bodies back in the same order, so a change to one side needs the
 * same change on the other. Bad input is reported through the FieldReader, not the return value.
 */
#include "platform/rooms/internal/Messages.h"

#include <limits>

namespace Rooms::internal {

Bytes EncodeHello(std::string_view version) { return BodyWriter(MessageType::Hello, 1).Text(version).Take(); }

Bytes EncodeJoinRandom(const Properties& player) { return BodyWriter(MessageType::JoinRandom, 1).Props(player).Take(); }

Bytes EncodeCreate(std::string_view name, const RoomOptions& options, const Properties& player) {
    // The 7 counts top-level fields, and a property set is one however many entries it has.
    // Visible goes before open here, while EncodeJoined writes open first.
    return BodyWriter(MessageType::Create, 7)
        .Text(name)
        .Int(options.MaxPlayers)
        .Bool(options.IsVisible)
        .Bool(options.IsOpen)
        .Text(options.Plugin)
        .Props(options.CustomProperties)
        .Props(player)
        .Take();
}

Bytes EncodeJoin(std::string_view name, const Properties& player) {
    return BodyWriter(MessageType::Join, 2).Text(name).Props(player).Take();
}

Bytes EncodeLeave() { return BodyWriter(MessageType::Leave, 0).Take(); }

Bytes EncodeSetRoomProps(const Properties& changes) {
    return BodyWriter(MessageType::SetRoomProps, 1).Props(changes).Take();
}

Bytes EncodeSetPlayerProps(const Properties& changes) {
    return BodyWriter(MessageType::SetPlayerProps, 1).Props(changes).Take();
}

Bytes EncodeSetVisible(bool visible) { return BodyWriter(MessageType::SetVisible, 1).Bool(visible).Take(); }

Bytes EncodePing(uint64_t stamp) { return BodyWriter(MessageType::Ping, 1).UInt(stamp).Take(); }

Bytes EncodeRelayStart(std::span<const uint8_t> runtimeConfig, std::span<const uint8_t> deterministicConfig) {
    return BodyWriter(MessageType::RelayStart, 2).Bytes(runtimeConfig).Bytes(deterministicConfig).Take();
}

Bytes EncodeInput(int32_t tick, int32_t slot, const Lockstep::PlayerInput& input) {
    // Flags, bytes and payload come last, in the order ReadInput takes them; tick and slot have to
    // be read before it.
    return BodyWriter(MessageType::Input, 5)
        .Int(tick)
        .Int(slot)
        .Int(input.Flags)
        .Bytes(input.Bytes)
        .OptionalBytes(input.Payload)
        .Take();
}

Bytes EncodeChecksum(int32_t tick, uint64_t checksum) {
    return BodyWriter(MessageType::Checksum, 2).Int(tick).UInt(checksum).Take();
}

Bytes EncodeRefused(uint8_t request, std::string_view reason) {
    return BodyWriter(MessageType::Refused, 2).UInt(request).Text(reason).Take();
}

// The count is 0, so this suits only types whose body carries no fields.
Bytes EncodeSignal(MessageType type) { return BodyWriter(type, 0).Take(); }

Bytes EncodeJoined(const Room& room, int32_t ownActor) {
    // Eight fields: six of the room, the player array as one, and ownActor. The players inside the
    // array don't add to the count.
    BodyWriter body(MessageType::Joined, 8);
    body.Text(room.Name)
        .Bool(room.IsOpen)
        .Bool(room.IsVisible)
        .Int(room.MaxPlayers)
        .Int(room.MasterActor)
        .Props(room.CustomProperties)
        .Array(static_cast<uint32_t>(room.Players.size()));
    for (const Player& player : room.Players) {
        // Each player is a nested array of two, which ReadRoom opens with a reader of its own.
        body.Array(2).Int(player.ActorNumber).Props(player.CustomProperties);
    }
    return body.Int(ownActor).Take();
}

Bytes EncodePlayerJoined(const Player& player) {
    return BodyWriter(MessageType::PlayerJoined, 2).Int(player.ActorNumber).Props(player.CustomProperties).Take();
}

Bytes EncodePlayerLeft(int32_t actor, int32_t newMaster) {
    return BodyWriter(MessageType::PlayerLeft, 2).Int(actor).Int(newMaster).Take();
}

Bytes EncodeRoomChanged(const Properties& changes, bool open, bool visible) {
    return BodyWriter(MessageType::RoomChanged, 3).Props(changes).Bool(open).Bool(visible).Take();
}

Bytes EncodePlayerChanged(int32_t actor, const Properties& changes) {
    return BodyWriter(MessageType::PlayerChanged, 2).Int(actor).Props(changes).Take();
}

Bytes EncodePong(uint64_t stamp) { return BodyWriter(MessageType::Pong, 1).UInt(stamp).Take(); }

Bytes EncodeRelayStarted(const Lockstep::RelayStart& start) {
    // Three actors still make four fields: two configs, one array and the slot. The actors are
    // bare ints, not nested arrays as the players of EncodeJoined are.
    BodyWriter body(MessageType::RelayStarted, 4);
    body.Bytes(start.RuntimeConfig).Bytes(start.DeterministicConfig).Array(static_cast<uint32_t>(start.Actors.size()));
    for (int32_t actor : start.Actors) {
        body.Int(actor);
    }
    return body.Int(start.Slot).Take();
}

Bytes EncodeTickSet(const Lockstep::TickSet& set) {
    BodyWriter body(MessageType::TickSet, 2);
    body.Int(set.Tick).Array(static_cast<uint32_t>(set.Inputs.size()));
    for (const Lockstep::PlayerInput& input : set.Inputs) {
        // No slot is written with an input, so its position in the array is all that identifies
        // it. The array's order must therefore be kept.
        body.Array(3).Int(input.Flags).Bytes(input.Bytes).OptionalBytes(input.Payload);
    }
    return body.Take();
}

Bytes EncodeChecksumReport(int32_t actor, int32_t tick, uint64_t checksum) {
    return BodyWriter(MessageType::ChecksumReport, 3).Int(actor).Int(tick).UInt(checksum).Take();
}

int32_t ReadInt32(FieldReader& fields) {
    const int64_t value = fields.Int();
    // Checked before the cast, which would otherwise change the value silently: 2147483648 fails
    // the reader and gives 0. As 0 is also a valid value, callers have to look at the reader to
    // tell the two apart.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        fields.Fail();
        return 0;
    }
    return static_cast<int32_t>(value);
}

// Mirrors EncodeJoined field by field. On failure it still returns what was read so far, so the
// room and ownActor count only if the reader has not failed.
Room ReadRoom(FieldReader& fields, int32_t& ownActor) {
    Room room;
    room.Name = fields.Text();
    room.IsOpen = fields.Bool();
    room.IsVisible = fields.Bool();
    room.MaxPlayers = ReadInt32(fields);
    room.MasterActor = ReadInt32(fields);
    room.CustomProperties = fields.Props();
    FieldReader players = fields.Array();
    while (players.Ok() && players.Remaining() > 0) {
        FieldReader entry = players.Array();
        Player player;
        player.ActorNumber = ReadInt32(entry);
        player.CustomProperties = entry.Props();
        // The entry has its own reader, so its failure, or a field left over, is passed to the
        // outer one by hand.
        if (!entry.Done()) {
            fields.Fail();
            break;
        }
        room.Players.push_back(std::move(player));
    }
    if (!players.Done()) {
        fields.Fail();
    }
    ownActor = ReadInt32(fields);
    return room;
}

// Reads three fields from wherever the reader stands, so it serves both a nested entry of a tick
// set and the tail of an Input body.
Lockstep::PlayerInput ReadInput(FieldReader& fields) {
    Lockstep::PlayerInput input;
    input.Flags = ReadInt32(fields);
    input.Bytes = fields.Bytes();
    input.Payload = fields.OptionalBytes();
    return input;
}

void ReadTickSet(FieldReader& fields, Lockstep::TickSet& set) {
    set.Tick = ReadInt32(fields);
    FieldReader inputs = fields.Array();
    // Sized to the entries in the array, so inputs left from an earlier, larger set are cut off.
    set.Inputs.resize(inputs.Remaining());
    for (Lockstep::PlayerInput& input : set.Inputs) {
        FieldReader entry = inputs.Array();
        input = ReadInput(entry);
        if (!entry.Done()) {
            // The loop goes on after a bad entry; the failure stays with the outer reader, and the
            // set is then not to be used.
            fields.Fail();
        }
    }
    if (!inputs.Done()) {
        fields.Fail();
    }
}

Lockstep::RelayStart ReadRelayStart(FieldReader& fields) {
    Lockstep::RelayStart start;
    start.RuntimeConfig = fields.Bytes();
    start.DeterministicConfig = fields.Bytes();
    FieldReader actors = fields.Array();
    while (actors.Ok() && actors.Remaining() > 0) {
        // A value outside 32 bits fails this nested reader, which ends the loop; the check below
        // hands that on to the outer reader.
        start.Actors.push_back(ReadInt32(actors));
    }
    if (!actors.Done()) {
        fields.Fail();
    }
    // Slot follows the array in the body, so it is read from the outer reader once the actors are
    // done.
    start.Slot = ReadInt32(fields);
    return start;
}

}  // namespace Rooms::internal

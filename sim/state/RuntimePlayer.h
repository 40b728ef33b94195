#pragma once
// RuntimePlayer: what a human player sends about himself when the match starts (nickname
// and character), and RuntimePlayerData, the frame's entry for a player whose record
// arrived. Byte form: the nickname (a text: a null bit, then the UTF-8 byte count in 16 bits
// and the bytes), then characterIndex (32 bits).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/BitStream.h"

namespace Match {

class RuntimePlayer {
public:
    // The byte buffer of ToByteArray.
    static constexpr size_t MaxBytes = 8192;

    std::optional<std::string> nickname;
    int32_t characterIndex = 0;

    void Serialize(Lockstep::BitStream& stream) { SerializeUserData(stream); }
    void SerializeUserData(Lockstep::BitStream& stream);

    // The byte form (only the bytes used); empty, with an error logged, when the record
    // does not fit in MaxBytes.
    static std::vector<uint8_t> ToByteArray(const RuntimePlayer& player);
    // A record read from the front of the bytes (anything after it is not read). Empty,
    // with an error logged, when the bytes end before the record does or the character
    // index is negative.
    static std::optional<RuntimePlayer> FromByteArray(std::span<const uint8_t> bytes);

    // The empty text.
    std::string Dump() const { return {}; }

    friend bool operator==(const RuntimePlayer&, const RuntimePlayer&) = default;
};

// A player's entry in the frame's player-data map: the player's number on the networking
// service, the payload as received, and the record decoded from it.
struct RuntimePlayerData {
    int32_t ActorId = 0;
    std::vector<uint8_t> Data;
    std::shared_ptr<const RuntimePlayer> Player;
};

}  // namespace Match

/*
 * Turns a player's record into bytes and back, through one field order shared by both directions.
 * A record that fails a check is dropped whole.
 */
#include "sim/state/RuntimePlayer.h"

#include "platform/sim/Log.h"

namespace Match {

void RuntimePlayer::SerializeUserData(Lockstep::BitStream& stream) {
    stream.Serialize(nickname);
    stream.Serialize(characterIndex);
}

std::vector<uint8_t> RuntimePlayer::ToByteArray(const RuntimePlayer& player) {
    Lockstep::BitStream stream(MaxBytes);
    // Copied because Serialize, which can also read, needs a record it may change.
    RuntimePlayer copy = player;
    copy.Serialize(stream);
    if (stream.Failed()) {
        Lockstep::Log::Error("RuntimePlayer: the player record does not fit in 8192 bytes");
        return {};
    }
    return stream.ToArray();
}

std::optional<RuntimePlayer> RuntimePlayer::FromByteArray(std::span<const uint8_t> bytes) {
    Lockstep::BitStream stream(bytes);
    RuntimePlayer player;
    player.Serialize(stream);
    // Comes first, since characterIndex is not meaningful when the bytes ran out.
    if (stream.Failed()) {
        Lockstep::Log::Error("RuntimePlayer: the player record is cut short; it is rejected");
        return std::nullopt;
    }
    // Index 0, the default, is the lowest one accepted.
    if (player.characterIndex < 0) {
        Lockstep::Log::Error("RuntimePlayer: character " + std::to_string(player.characterIndex) +
                             " is negative; the record is rejected");
        return std::nullopt;
    }
    return player;
}

}  // namespace Match

#pragma once
// A player's data as it travels with the player's input: the game's player record in its
// byte form, followed by the player's actor number (the player's number on the networking
// service) as 4 little-endian bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace Lockstep {

struct PlayerPayload {
    // The longest record a payload carries (the game's player record fits in 8192 bytes).
    static constexpr size_t MaxRecordBytes = 8192;

    static std::vector<uint8_t> Make(std::span<const uint8_t> record, int32_t actorNumber) {
        std::vector<uint8_t> payload(record.begin(), record.end());
        const auto bits = static_cast<uint32_t>(actorNumber);
        for (int shift = 0; shift < 32; shift += 8) {
            payload.push_back(static_cast<uint8_t>(bits >> shift));
        }
        return payload;
    }
};

}  // namespace Lockstep

#pragma once
// DeterministicConfig: the pacing of a lockstep session, the same on every peer: the tick
// rate, the input delay (local input polled for tick t + InputDelay while tick t is the
// newest, so that it has time to reach the other peers), the prediction window (how many
// ticks the predicted frame may run ahead of the last verified one before the session
// waits) and how often verified frames' checksums are compared between peers.
//
// Byte form (what a relayed session's members compare), through a bit stream: the four
// fields as int32, in declaration order.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Lockstep {

struct DeterministicConfig {
    static constexpr int32_t MaxPredictionWindow = 8;

    int32_t SimulationRate = 60;
    int32_t InputDelay = 2;
    int32_t PredictionWindow = MaxPredictionWindow;
    // Every this many verified ticks; 0 turns the comparison off.
    int32_t ChecksumInterval = 60;

    std::vector<uint8_t> ToBytes() const;
    // The configuration of that form; empty when the bytes are not exactly one.
    static std::optional<DeterministicConfig> FromBytes(std::span<const uint8_t> bytes);

    friend bool operator==(const DeterministicConfig&, const DeterministicConfig&) = default;
};

}  // namespace Lockstep

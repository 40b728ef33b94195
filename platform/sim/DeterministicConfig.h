#pragma once
// DeterministicConfig: the pacing of a lockstep session, the same on every peer: the tick
// rate, the input delay (local input polled for tick t + InputDelay while tick t is the
// newest, so that it has time to reach the other peers), the prediction window (how many
// ticks the predicted frame may run ahead of the last verified one before the session
// waits) and how often verified frames' checksums are compared between peers.

#include <cstdint>

namespace Lockstep {

struct DeterministicConfig {
    static constexpr int32_t MaxPredictionWindow = 8;

    int32_t SimulationRate = 60;
    int32_t InputDelay = 2;
    int32_t PredictionWindow = MaxPredictionWindow;
    // Every this many verified ticks; 0 turns the comparison off.
    int32_t ChecksumInterval = 60;
};

}  // namespace Lockstep

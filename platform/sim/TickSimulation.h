#pragma once
// SimulateTick: one tick of a frame as every driver of the runner simulates it (verified
// and predicted frames, re-simulation after a rollback, the sync test):
//   1. Reset (the frame object is being reused: the events of its previous tick, already
//      delivered, go back to their pools);
//   2. the frame number and the verified flag;
//   3. each player's input of the tick (SimulationSetup::SetPlayerInput, players in order);
//   4. the player data that arrived with the tick's inputs, then UpdatePlayerData, when
//      there is any;
//   5. the systems' tick (Simulator::Simulate).
// Delivering the frame's events is left to the caller.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sim/FrameBase.h"
#include "platform/sim/SimulationSetup.h"

namespace Lockstep {

// One player's input of one tick, as the frame is given it.
struct TickInput {
    std::span<const uint8_t> Bytes;
    int32_t Flags = 0;
    // The player's data that arrived with this input, or null.
    const std::vector<uint8_t>* Payload = nullptr;
};

void SimulateTick(const SimulationSetup& setup, FrameBase& frame, int32_t tick, bool verified,
                  std::span<const TickInput> inputs);

}  // namespace Lockstep

#pragma once
// SimulationSetup: what a runner needs to know of the game it runs, so that it stays
// generic over the game's frame type: the systems (through the Simulator), how to make a
// frame, and how to hand a frame the players' inputs and data for the tick it simulates.
// The game fills one in (the match does in sim/state/MatchSimulation.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/sim/EventDelivery.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/Simulator.h"

namespace Lockstep {

struct SimulationSetup {
    std::shared_ptr<const Simulator> Systems;
    // A new frame of the match. Every frame of one simulation gets the same delivery, so
    // that a tick simulated several times (predicted, then verified) delivers each event
    // by the delivery's rules.
    std::function<std::unique_ptr<FrameBase>(const std::shared_ptr<EventDelivery>& delivery)> CreateFrame;
    // Hands the frame a player's input for the frame's tick: the game's input record in its
    // input-stream form (empty: no input) and the input's flags (InputFlags).
    std::function<void(FrameBase& frame, int32_t player, std::span<const uint8_t> input, int32_t flags)> SetPlayerInput;
    // Hands the frame a player's data that arrived with the tick's input (the record's bytes
    // followed by the 4-byte little-endian actor number); FrameBase::UpdatePlayerData then
    // takes it in.
    std::function<void(FrameBase& frame, int32_t player, const std::vector<uint8_t>& payload, int32_t flags)>
        SetPlayerPayload;
    // The event ids are 0..EventTypeCount-1 (see EventDelivery).
    int32_t EventTypeCount = 0;
    // The most player slots a frame has.
    int32_t MaxPlayers = 1;
};

}  // namespace Lockstep

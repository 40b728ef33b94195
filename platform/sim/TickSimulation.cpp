/*
 * Prepares a reused frame for one tick, hands it the players' inputs and runs the systems, so that
 * the first system already sees the inputs of all players.
 */
#include "platform/sim/TickSimulation.h"

namespace Lockstep {

void SimulateTick(const SimulationSetup& setup, FrameBase& frame, int32_t tick, bool verified,
                  std::span<const TickInput> inputs) {
    frame.Reset();
    frame.SetNumber(tick);
    frame.SetVerified(verified);
    bool payloads = false;
    for (size_t player = 0; player < inputs.size(); ++player) {
        const TickInput& input = inputs[player];
        setup.SetPlayerInput(frame, static_cast<int32_t>(player), input.Bytes, input.Flags);
        if (input.Payload != nullptr) {
            setup.SetPlayerPayload(frame, static_cast<int32_t>(player), *input.Payload, input.Flags);
            payloads = true;
        }
    }
    // Runs once, after the last payload is set, however many players sent one.
    if (payloads) {
        frame.UpdatePlayerData();
    }
    setup.Systems->Simulate(frame);
}

}  // namespace Lockstep

#pragma once
// MatchSimulation: the match plugged into the simulation package's runner. Setup gives the
// runner (and the sync test) what it needs to run match frames: the systems, a factory of
// Match::Frame sharing one context and configuration, and the hand-over of each player's
// input (the Input record in its input-stream form) and data (the RuntimePlayer bytes and
// actor number) to the frame of the tick.
//
// Match::InputProvider is the game-side input source, speaking in Input records;
// InputStreamProvider turns it into the runner's provider.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/sim/FrameContext.h"
#include "platform/sim/InputProvider.h"
#include "platform/sim/Runner.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/SimulationSetup.h"
#include "sim/state/Frame.h"
#include "sim/state/Input.h"
#include "sim/state/RuntimeConfig.h"
#include "sim/state/RuntimePlayer.h"

namespace Match {

struct MatchSimulationConfig {
    std::shared_ptr<const Match::RuntimeConfig> RuntimeConfig;
    // The match's systems (SystemSetup::CreateSystems), in run order.
    Frame::SystemList Systems;
    const Lockstep::SimulationConfig* SimulationConfig = nullptr;
    // Shared by every frame (asset database, culling); a fresh one when null.
    std::shared_ptr<Lockstep::FrameContext> Context;
    // The session's player slots (1..22) and checksum form.
    int32_t PlayerCount = 1;
    bool ChecksumCrossPlatformDeterminism = false;
    // Ticks per second; the frames' tick length is its inverse.
    int32_t SimulationRate = 60;
};

class MatchSimulation {
public:
    static Lockstep::SimulationSetup Setup(MatchSimulationConfig config);

    // The input-stream form of a record (one bit per button), as the runner exchanges it.
    static std::vector<uint8_t> EncodeInput(const Input& input);
    // The same into `bytes` (replaced; a buffer that held an input before is reused
    // without allocating).
    static void EncodeInput(const Input& input, std::vector<uint8_t>& bytes);
    // The record of that form; empty bytes give the empty input. Malformed bytes give
    // empty, with an error logged.
    static std::optional<Input> DecodeInput(std::span<const uint8_t> bytes);

    // Sends a local player's record into the simulation (Runner::SendPlayerData).
    static void SendPlayerData(Lockstep::Runner& runner, int32_t player, const RuntimePlayer& record);
};

class InputProvider {
public:
    virtual ~InputProvider() = default;
    // A local player's input for the next tick, and its flags (Lockstep::InputFlags;
    // normally Repeatable).
    virtual std::pair<Input, int32_t> PollInput(int32_t player) = 0;
};

class InputStreamProvider final : public Lockstep::InputProvider {
public:
    explicit InputStreamProvider(Match::InputProvider& provider) : _provider(provider) {}
    void PollInput(int32_t player, Lockstep::PolledInput& polled) override;

private:
    Match::InputProvider& _provider;
};

}  // namespace Match

/*
 * Builds the setup through which a runner creates match frames and feeds them. Polled input is
 * encoded to bytes by InputStreamProvider, and the setup's input callback decodes such bytes into
 * the frame. Encoding and decoding must use the same stream mode, or the button bits would be
 * misread.
 */
#include "sim/state/MatchSimulation.h"

#include "platform/sim/Assert.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/Errors.h"

namespace Match {

Lockstep::SimulationSetup MatchSimulation::Setup(MatchSimulationConfig config) {
    // Player counts 1 and 22 pass, 0 and 23 throw. A rate above zero is also needed for the
    // division below.
    if (config.RuntimeConfig == nullptr || config.PlayerCount < 1 || config.PlayerCount > Input::MAX_COUNT ||
        config.SimulationRate <= 0) {
        throw Lockstep::InvalidArgument("MatchSimulation: no runtime configuration, or a player count or rate out of range");
    }
    if (config.Context == nullptr) {
        // Created before the factory copies config, so that its frames share one context instead
        // of each getting its own.
        config.Context = std::make_shared<Lockstep::FrameContext>();
    }
    FrameEvents::PreparePools();
    Lockstep::SimulationSetup setup;
    setup.Systems = std::make_shared<const Lockstep::Simulator>(config.Systems);
    setup.EventTypeCount = FrameEvents::EVENT_TYPE_COUNT;
    setup.MaxPlayers = Input::MAX_COUNT;
    Lockstep::SessionConfig session;
    session.PlayerCount = config.PlayerCount;
    session.ChecksumCrossPlatformDeterminism = config.ChecksumCrossPlatformDeterminism;
    const FP deltaTime = FP::One / config.SimulationRate;
    // Captured by value because the factory is called after Setup returns. The copy keeps the
    // runtime configuration and context alive, but SimulationConfig is a plain pointer, whose
    // object must outlive this use.
    setup.CreateFrame = [config, session, deltaTime](const std::shared_ptr<Lockstep::EventDelivery>& delivery) {
        return std::make_unique<Frame>(config.Context, config.Systems, session, config.RuntimeConfig,
                                       config.SimulationConfig, deltaTime, config.SimulationRate, delivery);
    };
    setup.SetPlayerInput = [](Lockstep::FrameBase& frame, int32_t player, std::span<const uint8_t> bytes, int32_t) {
        // Rejected bytes become the empty input, so a bad record still gives the player a defined
        // input for the tick. The cast relies on CreateFrame making only Match::Frame objects.
        static_cast<Frame&>(frame).SetPlayerInput(player, DecodeInput(bytes).value_or(Input{}));
    };
    setup.SetPlayerPayload = [](Lockstep::FrameBase& frame, int32_t player, const std::vector<uint8_t>& payload,
                                int32_t flags) { static_cast<Frame&>(frame).SetPlayerPayload(player, payload, flags); };
    return setup;
}

std::vector<uint8_t> MatchSimulation::EncodeInput(const Input& input) {
    std::vector<uint8_t> bytes;
    EncodeInput(input, bytes);
    return bytes;
}

void MatchSimulation::EncodeInput(const Input& input, std::vector<uint8_t>& bytes) {
    // The in-memory size serves as room for the packed form; the last line of the function trims
    // it to the bytes written.
    bytes.resize(sizeof(Input));
    Lockstep::BitStream stream = Lockstep::BitStream::WriteInPlace(bytes);
    stream.SetInputStream(true);
    Input::Write(stream, input);
    Lockstep::Assert(!stream.Failed(), "MatchSimulation: an input does not fit its buffer");
    bytes.resize(stream.BytesUsed());
}

std::optional<Input> MatchSimulation::DecodeInput(std::span<const uint8_t> bytes) {
    // No bytes means no input, which is a valid record here, unlike a cut-short one.
    if (bytes.empty()) {
        return Input{};
    }
    Lockstep::BitStream stream = Lockstep::BitStream::ReadInPlace(bytes);
    // Selects one bit per button, as EncodeInput does; otherwise each button would be read as
    // three frame numbers.
    stream.SetInputStream(true);
    return Input::Read(stream);
}

void MatchSimulation::SendPlayerData(Lockstep::Runner& runner, int32_t player, const RuntimePlayer& record) {
    runner.SendPlayerData(player, RuntimePlayer::ToByteArray(record));
}

void InputStreamProvider::PollInput(int32_t player, Lockstep::PolledInput& polled) {
    const auto [input, flags] = _provider.PollInput(player);
    MatchSimulation::EncodeInput(input, polled.Bytes);
    polled.Flags = flags;
}

}  // namespace Match

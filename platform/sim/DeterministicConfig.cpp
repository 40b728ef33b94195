/*
 * Converts the configuration to and from its 16-byte form; one Serialize lists the fields for both
 * directions, so writing and reading can't fall out of step.
 */
#include "platform/sim/DeterministicConfig.h"

#include "platform/sim/BitStream.h"

namespace Lockstep {

namespace {

// Four int32 fields of four bytes each; a field added to Serialize has to be counted here, since
// FromBytes rejects other sizes.
constexpr size_t ByteCount = 16;

void Serialize(BitStream& stream, DeterministicConfig& config) {
    stream.Serialize(config.SimulationRate);
    stream.Serialize(config.InputDelay);
    stream.Serialize(config.PredictionWindow);
    stream.Serialize(config.ChecksumInterval);
}

}  // namespace

std::vector<uint8_t> DeterministicConfig::ToBytes() const {
    BitStream stream(ByteCount);
    DeterministicConfig copy = *this;
    Serialize(stream, copy);
    return stream.ToArray();
}

std::optional<DeterministicConfig> DeterministicConfig::FromBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() != ByteCount) {
        return std::nullopt;
    }
    BitStream stream(bytes);
    DeterministicConfig config;
    Serialize(stream, config);
    if (stream.Failed()) {
        return std::nullopt;
    }
    return config;
}

}  // namespace Lockstep

/*
 * Converts the match configuration to and from bytes and to a short text. Serialize runs the same
 * sequence in both directions, so the order of its calls is the byte form, and peers must agree on
 * it. The byte array functions wrap it with a check for stream failure, and reading also checks
 * the player count.
 */
#include "sim/state/RuntimeConfig.h"

#include "platform/sim/Log.h"
#include "sim/state/Input.h"

namespace Match {
namespace {

// An empty link travels as a null text.
void SerializeLink(Lockstep::BitStream& stream, std::string& guid) {
    std::optional<std::string> text;
    // The text stays null for an empty link. Reading turns null back into an empty GUID, so the
    // round trip gives the same link.
    if (stream.Writing() && !guid.empty()) {
        text = guid;
    }
    stream.Serialize(text);
    if (stream.Reading()) {
        guid = text.value_or(std::string());
    }
}

}  // namespace

bool Cheats::AnyEnabled() const {
    // A new switch has to be added here and in SerializeUserData; otherwise it would neither count
    // as a cheat nor reach the other peers.
    return useFastTimers || bypassSpawnInmates || bypassSpawnCops || bypassSpawnPickups || godMod || noDamagesOnAI ||
           noReload || noAmmoBurn || goldEscape;
}

std::string RecordingFlagsName(RecordingFlags flags) {
    switch (flags) {
        case RecordingFlags::None:
            return "None";
        case RecordingFlags::Input:
            return "Input";
        case RecordingFlags::Checksums:
            return "Checksums";
        case RecordingFlags::Default:
            return "Default";
        case RecordingFlags::All:
            return "All";
    }
    // Reached by values without a name, such as 4, which gives "4".
    return std::to_string(static_cast<int32_t>(flags));
}

void RuntimeConfig::Serialize(Lockstep::BitStream& stream) {
    stream.Serialize(Seed);
    SerializeLink(stream, Map.Guid);
    SerializeLink(stream, SimulationConfig.Guid);
    int32_t flags = static_cast<int32_t>(RecordingFlags);
    stream.Serialize(flags);
    // Inside the class the member RecordingFlags hides the enumeration of the same name, hence the
    // Match:: qualifier. The cast keeps numbers that have no name.
    RecordingFlags = static_cast<Match::RecordingFlags>(flags);
    SerializeUserData(stream);
}

// Inserting, removing or swapping a line shifts every later field, so bytes written with another
// order would be read into the wrong members.
void RuntimeConfig::SerializeUserData(Lockstep::BitStream& stream) {
    stream.Serialize(cheats.useFastTimers);
    stream.Serialize(cheats.bypassSpawnInmates);
    stream.Serialize(cheats.bypassSpawnCops);
    stream.Serialize(cheats.bypassSpawnPickups);
    stream.Serialize(cheats.godMod);
    stream.Serialize(cheats.noDamagesOnAI);
    stream.Serialize(cheats.noReload);
    stream.Serialize(cheats.noAmmoBurn);
    stream.Serialize(cheats.goldEscape);
    stream.Serialize(gameConfig.maxRealPlayers);
    stream.Serialize(gameConfig.maxPlayers);
    stream.Serialize(gameConfig.useRandomSeed);
    stream.Serialize(gameConfig.seed);
    stream.Serialize(gameConfig.playerSpawnIndex);
    stream.Serialize(gameConfig.aiFocusPlayer);
    stream.Serialize(numberOfPlayers);
}

std::vector<uint8_t> RuntimeConfig::ToByteArray(const RuntimeConfig& config) {
    Lockstep::BitStream stream(MaxBytes);
    // Serialize is not const, as it also reads; the copy leaves the caller's configuration alone.
    RuntimeConfig copy = config;
    copy.Serialize(stream);
    // A partly written record is dropped whole, so callers must treat an empty array as failure.
    if (stream.Failed()) {
        Lockstep::Log::Error("RuntimeConfig: the configuration does not fit in 1024 bytes");
        return {};
    }
    return stream.ToArray();
}

std::optional<RuntimeConfig> RuntimeConfig::FromByteArray(std::span<const uint8_t> bytes) {
    Lockstep::BitStream stream(bytes);
    RuntimeConfig config;
    config.Serialize(stream);
    // Tested before the player count, which could be a leftover or partial value after a short
    // read.
    if (stream.Failed()) {
        Lockstep::Log::Error("RuntimeConfig: the configuration bytes are cut short; they are rejected");
        return std::nullopt;
    }
    // 0 and 22 are accepted, -1 and 23 are rejected.
    if (config.numberOfPlayers < 0 || config.numberOfPlayers > Input::MAX_COUNT) {
        Lockstep::Log::Error("RuntimeConfig: " + std::to_string(config.numberOfPlayers) +
                             " players is outside 0..22; the configuration is rejected");
        return std::nullopt;
    }
    return config;
}

std::string RuntimeConfig::Dump() const {
    std::string text = "\n";
    text += "Seed: " + std::to_string(Seed) + "\n";
    text += "Map.Guid: " + Map.Guid + "\n";
    text += "SimulationConfig.Guid: " + SimulationConfig.Guid + "\n";
    text += "RecordingFlags: " + RecordingFlagsName(RecordingFlags) + "\n";
    return text;
}

}  // namespace Match

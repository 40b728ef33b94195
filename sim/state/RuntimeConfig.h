#pragma once
// RuntimeConfig: the configuration every peer of a match starts its simulation with: the
// seed, the map and simulation configuration (links by GUID), the recording switches, the
// developer switches (Cheats) and the game settings (GameConfig). Built once by the client,
// carried to every peer as bytes (ToByteArray / FromByteArray) and never changed by a frame.
//
// Byte form, through a bit stream: Seed; the Map GUID, then the SimulationConfig GUID
// (texts; an empty link is written as a null text); RecordingFlags; the nine Cheats bools
// in declaration order; GameConfig (maxRealPlayers and maxPlayers 8 bits, useRandomSeed,
// seed, playerSpawnIndex, aiFocusPlayer); numberOfPlayers.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/AssetRef.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/SimulationConfig.h"

namespace Match {

// The developer switches.
struct Cheats {
    bool useFastTimers = false;
    bool bypassSpawnInmates = false;
    bool bypassSpawnCops = false;
    bool bypassSpawnPickups = false;
    bool godMod = false;
    bool noDamagesOnAI = false;
    bool noReload = false;
    bool noAmmoBurn = false;
    bool goldEscape = false;

    // True when any switch is on: the match was started by a developer, who may also end it
    // from the user interface.
    bool AnyEnabled() const;

    friend bool operator==(const Cheats&, const Cheats&) = default;
};

struct GameConfig {
    uint8_t maxRealPlayers = 0;
    uint8_t maxPlayers = 0;
    bool useRandomSeed = false;
    int32_t seed = 0;
    int32_t playerSpawnIndex = 0;
    bool aiFocusPlayer = false;

    friend bool operator==(const GameConfig&, const GameConfig&) = default;
};

enum class RecordingFlags : int32_t { None = 0, Input = 1, Checksums = 2, Default = 3, All = 255 };

// The enumeration name ("Default"), or the number for a value without a name.
std::string RecordingFlagsName(RecordingFlags flags);

class RuntimeConfig {
public:
    // The byte buffer of ToByteArray.
    static constexpr size_t MaxBytes = 1024;

    Match::Cheats cheats;
    Match::GameConfig gameConfig;
    int32_t numberOfPlayers = 0;
    int32_t Seed = 0;
    Lockstep::AssetLinkT<Lockstep::Asset> Map;
    Lockstep::AssetLinkT<Lockstep::SimulationConfig> SimulationConfig;
    Match::RecordingFlags RecordingFlags = Match::RecordingFlags::None;

    // Reads or writes the whole record in the byte-form order.
    void Serialize(Lockstep::BitStream& stream);
    // The game's own half: cheats, gameConfig, numberOfPlayers.
    void SerializeUserData(Lockstep::BitStream& stream);

    // The byte form (only the bytes used); empty, with an error logged, when the record
    // does not fit in MaxBytes.
    static std::vector<uint8_t> ToByteArray(const RuntimeConfig& config);
    // A configuration read from the bytes. Empty, with an error logged, when the bytes end
    // before the record does or it holds a player count outside 0..22.
    static std::optional<RuntimeConfig> FromByteArray(std::span<const uint8_t> bytes);

    // A line feed, then "Seed: ", "Map.Guid: ", "SimulationConfig.Guid: " and
    // "RecordingFlags: " lines (switches and game settings are not dumped).
    std::string Dump() const;

    // Whether the developer switches allow cheats (see Cheats::AnyEnabled).
    bool AllowsCheats() const { return cheats.AnyEnabled(); }

    friend bool operator==(const RuntimeConfig&, const RuntimeConfig&) = default;
};

}  // namespace Match

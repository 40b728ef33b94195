#pragma once
// GameConfigAsset: one match configuration of the client. The connection-state machine holds
// two lists of them, the online one and the one used while the offline flow is on; the room
// property "ConfigIdx" is an index into the active list.
//
// The lists are client data files (data/client/): "$class" "GameConfigList" and "configs",
// an array of objects with the members below ("name" is the asset's name, the one logged);
// GameConfigList::Read makes the list's assets. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/ClientJsonReader.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Handle.h"
#include "sim/state/RuntimeConfig.h"

namespace Game {

class GameConfigAsset final : public Engine::AssetObject {
public:
    // The simulation's part: maxRealPlayers is the room size, maxPlayers the number of
    // actors the simulation fills with bots.
    Match::GameConfig simulationConfig;
    // Eligible while the player has played fewer games than this.
    std::int32_t maxGameCount = -1;
    // The room and local countdown, in seconds.
    float matchmakingTimeout = 0;
    // Eligible in the first-time flow whatever maxGameCount says.
    bool useInFTUE = false;
    // Skipped while the developer switch bypassTuto is on.
    bool isTutorial = false;
    bool localPlayerRespawnAsCop = true;

    // One configuration object of a list file (its path names it in errors); null after an
    // error, which the reader keeps.
    static GameConfigAsset* Read(const nlohmann::json& object, const std::string& path, ClientJsonReader& reader);
};

using GameConfigs = std::vector<Engine::Handle<GameConfigAsset>>;

class GameConfigList final : public Engine::AssetObject {
public:
    static constexpr const char* ClassName = "GameConfigList";
    // The resources of the two lists.
    static constexpr const char* OnlineResource = "GameConfigs";
    static constexpr const char* OfflineResource = "OfflineGameConfigs";

    GameConfigs configs;

    static GameConfigList* Read(const nlohmann::json& root, ClientJsonReader& reader);
    // The list of the resource, in file order; empty (logged) when the resource is missing.
    static GameConfigs Load(const std::string& resource);
};

}  // namespace Game

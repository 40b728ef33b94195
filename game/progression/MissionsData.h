#pragma once
// The missions' daily counters: a data asset loaded once from the engine's resource
// "MissionsData" (data/client/MissionsData.json). It only declares the counters, by name;
// nothing in the game reads them yet. Main thread only.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/ClientJsonReader.h"
#include "platform/engine/AssetObject.h"

namespace Game {

class MissionsData final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "MissionsData";
    static constexpr const char* LogId = "MissionsData";

    // The daily counters by name; empty unless the file lists some.
    std::map<std::string, float> dailycounters;

    // The asset under "MissionsData", loaded on first use, then Init; null, logged, without it.
    static MissionsData* Instance();
    // Reads the asset of a client data file (ClientData's reader of "MissionsData").
    static MissionsData* Read(const nlohmann::json& root, ClientJsonReader& reader);

    // Prepares the asset for use; it needs nothing yet.
    void Init() {}
};

}  // namespace Game

/*
 * Shares one cached asset through Instance and builds it from JSON in Read, which gathers the
 * counters in a local map before any asset exists.
 */
#include "game/progression/MissionsData.h"

#include <utility>

#include "game/common/CachedResource.h"

namespace Game {

MissionsData* MissionsData::Instance() {
    static CachedResource<MissionsData> _instance;
    MissionsData* data = _instance.Get(ResourcePath, LogId);
    // Runs at every call, not just the first, so Init has to bear repetition.
    if (data) data->Init();
    return data;
}

MissionsData* MissionsData::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"dailycounters"});
    std::map<std::string, float> counters;
    if (const nlohmann::json* entries = r.Object(root, "dailycounters", "")) {
        for (auto it = entries->begin(); it != entries->end(); ++it) counters[it.key()] = r.Number(*entries, it.key(), "dailycounters");
    }
    // One check covers the whole loop, ahead of Create.
    if (r.Failed()) return nullptr;
    auto* data = Engine::AssetObject::Create<MissionsData>();
    data->dailycounters = std::move(counters);
    return data;
}

}  // namespace Game

/*
 * Turns JSON lists of match configurations into engine assets and hands out a loaded list by
 * resource name. Errors collect in the one reader passed down through all the calls, and both Read
 * methods test it before they create an asset, so values read from a faulty file never reach one.
 */
#include "game/flow/GameConfigAsset.h"

#include <limits>

#include "core/Log.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Resources.h"

namespace Game {
namespace {

constexpr const char* ConfigLogId = "GameConfig";

// An 8-bit count of the file, refused outside 0..255.
std::uint8_t Count(ClientJsonReader& reader, const nlohmann::json& object, const char* name, const std::string& path) {
    // The test is made on the 32-bit value because the cast would wrap: 256 would become 0 and
    // look valid. The 0 returned after an error is a filler, which Read discards.
    const std::int32_t value = reader.Int(object, name, path);
    if (value < 0 || value > std::numeric_limits<std::uint8_t>::max()) {
        reader.Fail(ClientJsonReader::Join(path, name), "expected 0 to 255");
        return 0;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

GameConfigAsset* GameConfigAsset::Read(const nlohmann::json& object, const std::string& path, ClientJsonReader& r) {
    r.CheckMembers(object, path,
                   {"name", "simulationConfig", "maxGameCount", "matchmakingTimeout", "useInFTUE", "isTutorial",
                    "localPlayerRespawnAsCop"});
    const std::string name = r.Text(object, "name", path).value_or("");
    Match::GameConfig simulation;
    if (const nlohmann::json* config = r.Object(object, "simulationConfig", path)) {
        const std::string at = ClientJsonReader::Join(path, "simulationConfig");
        r.CheckMembers(*config, at,
                       {"maxRealPlayers", "maxPlayers", "useRandomSeed", "seed", "playerSpawnIndex", "aiFocusPlayer"});
        simulation.maxRealPlayers = Count(r, *config, "maxRealPlayers", at);
        simulation.maxPlayers = Count(r, *config, "maxPlayers", at);
        simulation.useRandomSeed = r.Flag(*config, "useRandomSeed", at);
        simulation.seed = r.Int(*config, "seed", at);
        simulation.playerSpawnIndex = r.Int(*config, "playerSpawnIndex", at);
        simulation.aiFocusPlayer = r.Flag(*config, "aiFocusPlayer", at);
    }
    // Presence is noted separately because the number read cannot tell a missing member from a
    // written one: a written 0 stays 0, a missing member becomes -1.
    const bool hasMaxGameCount = object.is_object() && object.contains("maxGameCount");
    const std::int32_t maxGameCount = r.Int(object, "maxGameCount", path);
    const float timeout = r.Number(object, "matchmakingTimeout", path);
    const bool useInFTUE = r.Flag(object, "useInFTUE", path);
    const bool isTutorial = r.Flag(object, "isTutorial", path);
    const bool hasRespawn = object.is_object() && object.contains("localPlayerRespawnAsCop");
    const bool respawn = r.Flag(object, "localPlayerRespawnAsCop", path);
    // The reader keeps its errors, so one in an earlier element of the list also gives null here.
    // No asset exists yet, so nothing has to be undone.
    if (r.Failed()) return nullptr;
    auto* asset = Engine::AssetObject::Create<GameConfigAsset>();
    asset->SetName(name);
    asset->simulationConfig = simulation;
    asset->maxGameCount = hasMaxGameCount ? maxGameCount : -1;
    asset->matchmakingTimeout = timeout;
    asset->useInFTUE = useInFTUE;
    asset->isTutorial = isTutorial;
    // A missing member means true here, unlike the other flags, which take what Flag returns.
    asset->localPlayerRespawnAsCop = hasRespawn ? respawn : true;
    return asset;
}

GameConfigList* GameConfigList::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"configs"});
    GameConfigs configs;
    // Skipping null keeps empty handles out of the vector; the check below still rejects the whole
    // list.
    r.Objects(root, "configs", "", [&](const nlohmann::json& element, const std::string& path) {
        if (GameConfigAsset* config = GameConfigAsset::Read(element, path, r)) configs.emplace_back(config);
    });
    if (r.Failed()) return nullptr;
    auto* list = Engine::AssetObject::Create<GameConfigList>();
    list->configs = std::move(configs);
    return list;
}

GameConfigs GameConfigList::Load(const std::string& resource) {
    // The cast also gives null for an object of another class, which is then treated like a
    // missing resource.
    auto* list = dynamic_cast<GameConfigList*>(Engine::Resources::Load(resource, Engine::ObjectKind::Object));
    if (list == nullptr) {
        Framework::Log::ErrorCategory(ConfigLogId, "No configuration list {0}", resource);
        return {};
    }
    return list->configs;
}

}  // namespace Game

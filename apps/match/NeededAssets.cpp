/*
 * Gathers every gap in the match data into one list of messages instead of stopping at the first.
 * MissingNeededAssets sends the fixed paths through Check::Need, then walks the whole database to
 * derive one more path per weapon, and finally asks the map for its navigation mesh. The messages
 * pile up in Check::Missing in the order of these calls, and that list becomes the return value.
 */
#include "apps/match/NeededAssets.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AIBlackboardInitializer.h"
#include "platform/sim/HFSMRoot.h"
#include "platform/sim/NavMeshAgentConfig.h"
#include "platform/sim/PhysicsMaterial.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/DestructibleSystem.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/MoneyData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"

namespace MatchApp {
namespace {

// Pairs the database with the findings so far, so that each requirement is a single call. It keeps
// only a reference, so the database must outlive it.
class Check {
public:
    explicit Check(const Lockstep::AssetDatabase& assets) : _assets(assets) {}

    // The asset under `path` must exist and be a T (`kind` names T in the message).
    template <class T>
    void Need(std::string_view path, std::string_view kind) {
        // A lookup by path and then a dynamic_cast, which also accepts classes derived from T. The
        // two failures get different messages: an absent asset is named with the kind wanted, a
        // mistyped one also with the class it really has.
        const Lockstep::Asset* asset = _assets.Find(path);
        if (asset == nullptr) {
            Missing.push_back("no asset '" + std::string(path) + "' (" + std::string(kind) + ")");
        } else if (dynamic_cast<const T*>(asset) == nullptr) {
            Missing.push_back("the asset '" + std::string(path) + "' is a " + asset->ClassName() + ", not a " +
                              std::string(kind));
        }
    }

    // Public because the navigation mesh finding is added directly, without going through Need,
    // and because the finished list is moved out at the end.
    std::vector<std::string> Missing;

private:
    const Lockstep::AssetDatabase& _assets;
};

}  // namespace

std::vector<std::string> MissingNeededAssets(const Lockstep::AssetDatabase& assets, const Match::ZudiduMapData& map) {
    using Match::ActorSystem;
    Check check(assets);
    check.Need<Match::TimersData>(Match::GameSystem::TimersPath, "TimersData");
    check.Need<Match::LayerData>(Match::GameSystem::LayerDataPath, "LayerData");
    check.Need<Match::GameplayData>(Match::GameSystem::GameplayDataPath, "GameplayData");
    // The AI variants are checked as the same type as the plain inmate and cop data.
    for (const char* path : {ActorSystem::InmateDataPath, ActorSystem::InmateAIDataPath, ActorSystem::CopDataPath,
                             ActorSystem::CopAIDataPath, ActorSystem::SwatAIDataPath}) {
        check.Need<Match::ActorData>(path, "ActorData");
    }
    check.Need<Lockstep::HFSMRoot>(ActorSystem::BotRootPath, "HFSMRoot");
    check.Need<Lockstep::AIBlackboard>(ActorSystem::BotBlackboardPath, "AIBlackboard");
    check.Need<Lockstep::AIBlackboardInitializer>(ActorSystem::BotBlackboardInitializerPath, "AIBlackboardInitializer");
    check.Need<Lockstep::NavMeshAgentConfig>(ActorSystem::BotNavMeshConfigPath, "NavMeshAgentConfig");
    // The health and shield pickups must be of the more specific type, while PickupData is enough
    // for the token.
    check.Need<Match::PickupDataAmeliorator>(ActorSystem::HPPickupPath, "PickupDataAmeliorator");
    check.Need<Match::PickupDataAmeliorator>(ActorSystem::ShieldPickupPath, "PickupDataAmeliorator");
    check.Need<Match::PickupData>(ActorSystem::TokenPickupPath, "PickupData");
    check.Need<Match::WeaponData>(ActorSystem::CopMeleeWeaponPath, "WeaponData");
    check.Need<Match::WeaponData>(ActorSystem::CopRangeWeaponPath, "WeaponData");
    check.Need<Match::MoneyData>(Match::LevelSystem::MoneyPrefabPath, "MoneyData");
    check.Need<Match::LootableData>("DefaultWeaponsLootable", "LootableData");
    check.Need<Match::LootableData>("DefaultLootBoxLootable", "LootableData");
    for (const char* path : {"AmmoLightPickup", "AmmoMediumPickup", "AmmoHeavyPickup", "AmmoSpecialPickup"}) {
        check.Need<Match::PickupDataAmmunition>(path, "PickupDataAmmunition");
    }
    check.Need<Lockstep::PhysicsMaterial>("PickupPhysics", "PhysicsMaterial");
    check.Need<Lockstep::PhysicsMaterial>(Match::DestructibleSystem::DefaultMaterialPath, "PhysicsMaterial");
    // A dropped weapon becomes the pickup named after it.
    for (int32_t id = 1; id <= static_cast<int32_t>(assets.Count()); ++id) {
        if (const auto* weapon = dynamic_cast<const Match::WeaponData*>(assets.FindById(id))) {
            check.Need<Match::PickupData>(weapon->Path() + ActorSystem::WeaponPickupSuffix, "PickupData");
        }
    }
    // The mesh is reached through the map rather than by a database path, so Need cannot check it.
    if (map.BotNavMesh() == nullptr) {
        check.Missing.push_back("the prison map '" + map.Path() + "' has no navigation mesh '" +
                                std::string(Match::ZudiduMapData::BotNavMeshName) + "' for the bots");
    }
    // A member of a local object is not moved implicitly on return; without std::move the list
    // would be copied.
    return std::move(check.Missing);
}

}  // namespace MatchApp

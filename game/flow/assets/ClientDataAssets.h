#pragma once
// The holders that carry data of the client's own beside their simulation asset:
//   ActorDataAsset   characterModels: the character model templates (a cop's view takes a
//                    random one of them)
//   AOEDataAsset     the names of the named effects and sounds of an area effect's cast and
//                    impacts (an effector holder)
//   WeaponDataAsset  Icon: the weapon's picture, shown for weapon pickups and in the
//                    inventory
// The values are the holders' defaults until the client's data sets others.

#include <optional>
#include <string>
#include <vector>

#include "game/flow/assets/DataAssets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/WeaponData.h"

namespace Game {

class ActorDataAsset final : public DataAsset<Match::ActorData> {
public:
    std::vector<Engine::Handle<Engine::GameObject>> characterModels;
};

class AOEDataAsset final : public DataAsset<Match::AOEData, HitEffectorAsset> {
public:
    std::optional<std::string> FXOnCast = "FxDoorExplosion";
    std::optional<std::string> SoundFXOnCast = "Explosion";
    std::optional<std::string> FXOnEnvImpact = "FxImpactBulletFire";
    std::optional<std::string> FXOnBodyImpact = "FxImpactBloodRed";
    std::optional<std::string> SoundFXOnEnvImpact;
    std::optional<std::string> SoundFXOnBodyImpact;
};

class WeaponDataAsset final : public DataAsset<Match::WeaponData> {
public:
    Engine::Handle<Engine::Texture2D> Icon;
};

using ActorDataAssetExts = Lockstep::AssetExts<ActorDataAsset>;
using AOEDataAssetExts = Lockstep::AssetExts<AOEDataAsset>;
using WeaponDataAssetExts = Lockstep::AssetExts<WeaponDataAsset>;

// Registers the three holders above with the engine-side database.
void RegisterClientDataAssets();

}  // namespace Game

#pragma once
// The typed asset references of the match records (an asset id, 0 = none) and the asset
// links of the data assets (a GUID). The asset classes themselves belong to the rules that
// read them; records only name them.

#include <cstddef>
#include <type_traits>

#include "platform/sim/Asset.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/HFSMAgent.h"

namespace Lockstep {
class AIBlackboard;
}

namespace Match {

class ActorData;
class ChestLootableData;
class DoorData;
class ExitData;
class GameplayData;
class HideData;
class HitEffector;
class KCCData;
class LayerData;
class LootableData;
class PickupData;
class RoomData;
class TimersData;
class WeaponData;
class ZudiduMapData;

using AssetRefActorData = Lockstep::AssetRefT<ActorData>;
using AssetRefAIBlackboard = Lockstep::AssetRefT<Lockstep::AIBlackboard>;
using AssetRefAIConfig = Lockstep::AssetRefT<Lockstep::AIConfig>;
using AssetRefChestLootableData = Lockstep::AssetRefT<ChestLootableData>;
using AssetRefDoorData = Lockstep::AssetRefT<DoorData>;
using AssetRefExitData = Lockstep::AssetRefT<ExitData>;
using AssetRefGameplayData = Lockstep::AssetRefT<GameplayData>;
using AssetRefHFSMRoot = Lockstep::AssetRefT<Lockstep::HFSMRoot>;
using AssetRefHFSMState = Lockstep::AssetRefT<Lockstep::HFSMState>;
using AssetRefHideData = Lockstep::AssetRefT<HideData>;
using AssetRefHitEffector = Lockstep::AssetRefT<HitEffector>;
using AssetRefKCCData = Lockstep::AssetRefT<KCCData>;
using AssetRefLayerData = Lockstep::AssetRefT<LayerData>;
using AssetRefPickupData = Lockstep::AssetRefT<PickupData>;
using AssetRefTimersData = Lockstep::AssetRefT<TimersData>;
using AssetRefWeaponData = Lockstep::AssetRefT<WeaponData>;
// The prison map of a match.
using AssetRefMap = Lockstep::AssetRefT<ZudiduMapData>;

using WeaponDataLink = Lockstep::AssetLinkT<WeaponData>;
using HitEffectorLink = Lockstep::AssetLinkT<HitEffector>;
using KCCDataLink = Lockstep::AssetLinkT<KCCData>;
using ChestLootableDataLink = Lockstep::AssetLinkT<ChestLootableData>;
using PickupDataLink = Lockstep::AssetLinkT<PickupData>;
using LootableDataLink = Lockstep::AssetLinkT<LootableData>;

// Asset-typed properties of the records read the asset the stored id names from the frame's
// asset database and store the id of the asset they are given (0 for null); F is the frame
// type, A the asset class (complete where the property is used).
#define MATCH_ASSET_PROPERTY(Name, Field, AssetClass)                     \
    template <class F>                                                    \
    const AssetClass* Name(const F& frame) const {                        \
        return frame.FindAsset(Field);                                    \
    }                                                                     \
    template <class A>                                                    \
    void Name(const A* asset) {                                           \
        static_assert(std::is_base_of_v<AssetClass, A>, "wrong asset class"); \
        Field = Lockstep::AssetRefT<AssetClass>::From(asset);             \
    }                                                                     \
    void Name(std::nullptr_t) { Field = {}; }

}  // namespace Match

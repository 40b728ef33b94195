#pragma once
// The holders of the match's data assets that add nothing of the client's own, and the two
// abstract holder bases (effectors, pickups). Each holder is named after the simulation
// class with "Asset" appended; its "...AssetExts" class goes back from a simulation asset to
// its holder (GetEngineAsset: null for null and for an asset without such a holder).
//
// A room is a record inside the map asset (ZudiduMapData::roomsData), not an asset of the
// database: RoomDataAsset holds one record of its own, hands over no asset, and no room has
// a holder in the database.

#include "platform/sim_engine/AssetWrapper.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/systems/data/DoorData.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/HideData.h"
#include "sim/systems/data/HitEffector.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/MoneyData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/ProjectileData.h"
#include "sim/systems/data/RoomData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Game {

template <class T, class Base = Lockstep::AssetBase>
using DataAsset = Lockstep::AssetWrapper<T, Base>;

// Abstract bases.
class HitEffectorAsset : public Lockstep::AssetBase {};
class PickupDataAsset : public Lockstep::AssetBase {};
using HitEffectorAssetExts = Lockstep::AssetExts<HitEffectorAsset, Match::HitEffector>;
using PickupDataAssetExts = Lockstep::AssetExts<PickupDataAsset, Match::PickupData>;

class ChestLootableDataAsset final : public DataAsset<Match::ChestLootableData> {};
class DoorDataAsset final : public DataAsset<Match::DoorData> {};
class ExitDataAsset final : public DataAsset<Match::ExitData> {};
class GameplayDataAsset final : public DataAsset<Match::GameplayData> {};
class HideDataAsset final : public DataAsset<Match::HideData> {};
class KCCDataAsset final : public DataAsset<Match::KCCData> {};
class LayerDataAsset final : public DataAsset<Match::LayerData> {};
class MoneyDataAsset final : public DataAsset<Match::MoneyData> {};
class ZudiduMapDataAsset final : public DataAsset<Match::ZudiduMapData> {};
class RoomDataAsset final : public DataAsset<Match::RoomData> {};
class ProjectileDataAsset final : public DataAsset<Match::ProjectileData, HitEffectorAsset> {};
class PickupDataAmelioratorAsset final : public DataAsset<Match::PickupDataAmeliorator, PickupDataAsset> {};
class PickupDataAmmunitionAsset final : public DataAsset<Match::PickupDataAmmunition, PickupDataAsset> {};
class PickupDataLootBoxAsset final : public DataAsset<Match::PickupDataLootBox, PickupDataAsset> {};
class PickupDataMoneyAsset final : public DataAsset<Match::PickupDataMoney, PickupDataAsset> {};
class PickupDataTokenAsset final : public DataAsset<Match::PickupDataToken, PickupDataAsset> {};
class PickupDataWeaponAsset final : public DataAsset<Match::PickupDataWeapon, PickupDataAsset> {};

using ChestLootableDataAssetExts = Lockstep::AssetExts<ChestLootableDataAsset>;
using DoorDataAssetExts = Lockstep::AssetExts<DoorDataAsset>;
using ExitDataAssetExts = Lockstep::AssetExts<ExitDataAsset>;
using GameplayDataAssetExts = Lockstep::AssetExts<GameplayDataAsset>;
using HideDataAssetExts = Lockstep::AssetExts<HideDataAsset>;
using KCCDataAssetExts = Lockstep::AssetExts<KCCDataAsset>;
using LayerDataAssetExts = Lockstep::AssetExts<LayerDataAsset>;
using MoneyDataAssetExts = Lockstep::AssetExts<MoneyDataAsset>;
using ZudiduMapDataAssetExts = Lockstep::AssetExts<ZudiduMapDataAsset>;
using ProjectileDataAssetExts = Lockstep::AssetExts<ProjectileDataAsset>;
using PickupDataAmelioratorAssetExts = Lockstep::AssetExts<PickupDataAmelioratorAsset>;
using PickupDataAmmunitionAssetExts = Lockstep::AssetExts<PickupDataAmmunitionAsset>;
using PickupDataLootBoxAssetExts = Lockstep::AssetExts<PickupDataLootBoxAsset>;
using PickupDataMoneyAssetExts = Lockstep::AssetExts<PickupDataMoneyAsset>;
using PickupDataTokenAssetExts = Lockstep::AssetExts<PickupDataTokenAsset>;
using PickupDataWeaponAssetExts = Lockstep::AssetExts<PickupDataWeaponAsset>;

// A room has no holder in the database (see above): null for every room.
struct RoomDataAssetExts {
    static RoomDataAsset* GetEngineAsset(const Match::RoomData* room) {
        (void)room;
        return nullptr;
    }
};

// Registers the holders above with the engine-side database.
void RegisterDataAssets();

}  // namespace Game

#pragma once
// Registers the match's data asset classes and the records nested in them with a database,
// so that the files of data/ can be loaded (the 2D physics' and the navigation's classes
// too, when the database does not have them yet). Field names in the files are the names of
// the members.
//   classes  TimersData, GameplayData, LayerData, MoneyData, LootableData,
//            ChestLootableData, PickupData, PickupDataAmeliorator, PickupDataAmmunition,
//            PickupDataLootBox, PickupDataMoney, PickupDataToken, PickupDataWeapon,
//            ActorData, KCCData, WeaponData, ProjectileData, AOEData, ExitData, DoorData,
//            HideData, ZudiduMapData
//            (and, for the bots, the toolkit's classes when missing and the bot nodes of
//            RegisterBotAssetClasses)
//   records  DamageEffect, PushEffect, DestructibleData, RoomEditorData, RoomTriggerData,
//            RoomData, SpawnPointsData, ExitMapData, DoorMapData, HideMapData,
//            LootableWeight, LootableSlots, MoneyPrefab
// LayerData's mask fields ("hitTestMask", ...) are lists of layer names in the files.
// Call it once per database.

#include <string>
#include <vector>

namespace Lockstep {
class AssetDatabase;
}

namespace Match {

// The top-level folders of the data folder that hold data that is not the match's (the
// client's own, and the answers of the stand-in backend's cloud functions): a load of the
// match's data leaves them out (AssetDatabase::LoadFolder).
inline const std::vector<std::string> ClientDataFolders{"client", "backend"};

void RegisterMatchAssetClasses(Lockstep::AssetDatabase& database);

}  // namespace Match

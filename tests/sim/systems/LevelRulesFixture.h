/*
 * Gives the level tests a ready frame and short helpers to fill it. SetUp loads the assets,
 * StartLevel must come next because it creates the systems and the frame that the other helpers
 * use, and then actors, weapons and pickups are placed as a test needs them. Tick runs the level's
 * update alone, so rooms are set up but not updated, and what the level signals to others ends up
 * in the recorder.
 */
#pragma once
// A small level for the pickup, level-update and exit tests: two rooms, two exits, two
// overlapping bushes, a door, weapons of each kind with their pickups, every pickup kind, a
// loot box of three items and two coins. The frame runs RoomSystem, LevelSystem and a
// recorder of the signals the level raises for other systems (it marks a winner escaped, as
// the clock's game over would); the actors are made by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/state/SystemBase.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/WeaponData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match::Testing {

using namespace Lockstep::Literals;

// Assets refer to each other by path, and array order carries meaning. The exits' order gives
// their indices in the tests, and a roomId indexes roomsData, so 7 points at no room here.
// moneyValue holds a threshold and then the coin's worth, and minMaxCoinToDrop a range without its
// upper end. The tests repeat many of these numbers, such as the price of 60, the two places, the
// radius of 2 and the magazine of 12, so a change here has to be carried over to them.
inline constexpr const char* LevelRulesJson = R"([
  { "$class": "TimersData", "$path": "Timers" },
  { "$class": "PhysicsMaterial", "$path": "PickupPhysics", "LinearDamping": 2 },
  { "$class": "KCCData", "$path": "Mover", "radius": 0.5 },
  { "$class": "WeaponData", "$path": "Gun", "weaponType": 1, "ammunitionType": 0, "magazineSize": 12, "startAmmo": 40 },
  { "$class": "WeaponData", "$path": "Knife", "weaponType": 0, "ammunitionType": 4 },
  { "$class": "WeaponData", "$path": "Launcher", "weaponType": 2, "ammunitionType": 3, "magazineSize": 1, "startAmmo": 5 },
  { "$class": "PickupDataWeapon", "$path": "GunPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "weapon": "Gun" },
  { "$class": "PickupDataWeapon", "$path": "ShotGunPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "weapon": "Gun" },
  { "$class": "PickupDataWeapon", "$path": "BayonetPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "weapon": "Gun",
    "meleeWeapon": true },
  { "$class": "PickupDataWeapon", "$path": "KnifePickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "weapon": "Knife",
    "meleeWeapon": true },
  { "$class": "PickupDataWeapon", "$path": "LauncherPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "weapon": "Launcher" },
  { "$class": "PickupDataAmmunition", "$path": "AmmoLightPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.4 },
    "ammunitionType": 0, "ammunitionNumber": 24 },
  { "$class": "PickupDataAmmunition", "$path": "AmmoSpecialPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.4 },
    "ammunitionType": 3, "ammunitionNumber": 2 },
  { "$class": "PickupDataAmeliorator", "$path": "HPPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.4 }, "amelioratorsType": 0 },
  { "$class": "PickupDataAmeliorator", "$path": "ShieldPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.4 }, "amelioratorsType": 1 },
  { "$class": "PickupDataAmeliorator", "$path": "InstantPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.4 }, "pickupTime": 0 },
  { "$class": "PickupDataToken", "$path": "TokenPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.4 } },
  { "$class": "PickupDataMoney", "$path": "CoinBig", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.3 }, "pickupTime": 0.1 },
  { "$class": "PickupDataMoney", "$path": "CoinSmall", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.3 }, "pickupTime": 0.1 },
  { "$class": "LootableData", "$path": "Guns", "allLoot": [ { "pickup": "LauncherPickup", "weight": 1 } ] },
  { "$class": "LootableData", "$path": "Packs", "allLoot": [ { "pickup": "HPPickup", "weight": 1 } ] },
  { "$class": "ChestLootableData", "$path": "BoxContent", "allSlots": [ { "lootable": "Guns", "count": 1 },
    { "lootable": "Packs", "count": 2 } ] },
  { "$class": "PickupData", "$path": "PlainPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.4 } },
  { "$class": "LootableData", "$path": "Plain", "allLoot": [ { "pickup": "PlainPickup", "weight": 1 } ] },
  { "$class": "ChestLootableData", "$path": "BrokenContent", "allSlots": [ { "lootable": "Plain", "count": 1 } ] },
  { "$class": "PickupDataLootBox", "$path": "LootBoxPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.7 }, "pickupTime": 2,
    "lootTable": "BoxContent", "minMaxCoinToDrop": [5, 15] },
  { "$class": "MoneyData", "$path": "MoneyPrefab", "moneyPrefabs": [ { "moneyValue": [8, 10], "prefab": "CoinBig" },
    { "moneyValue": [0, 1], "prefab": "CoinSmall" } ] },
  { "$class": "ExitData", "$path": "Helipad", "shapeConfig": { "ShapeType": 1, "CircleRadius": 2 }, "timeToUnlockExit": 5,
    "timetoExitAfterFirstOne": 2, "roomId": 1, "moneyNeeded": 60, "maxExitPlaces": 2 },
  { "$class": "ExitData", "$path": "Nowhere", "shapeConfig": { "ShapeType": 1, "CircleRadius": 2 }, "roomId": 7,
    "moneyNeeded": 60, "maxExitPlaces": 2 },
  { "$class": "HideData", "$path": "Bush", "shapeConfig": { "ShapeType": 2, "BoxExtents": [2, 2] } },
  { "$class": "DoorData", "$path": "CellDoor", "shapeConfig": { "ShapeType": 2, "BoxExtents": [2, 1] },
    "shapeConfigBullet": { "ShapeType": 2, "BoxExtents": [1, 0.1] } },
  { "$class": "ZudiduMapData", "$path": "Map",
    "inmatesSpawnPointsData": { "positions": [ { "Position": [0, 0] } ] },
    "exitMapDatas": [ { "transform": { "Position": [30, 0] }, "dataGUID": "Helipad" },
                      { "transform": { "Position": [-30, 0] }, "dataGUID": "Nowhere" } ],
    "hideMapDatas": [ { "transform": { "Position": [10, 10] }, "dataGUID": "Bush" },
                      { "transform": { "Position": [11, 10] }, "dataGUID": "Bush" } ],
    "doorMapDatas": [ { "transform": { "Position": [0, 20] }, "dataGUID": "CellDoor" } ],
    "roomsData": [
      { "roomName": "Yard", "triggers": [ { "position": { "Position": [0, 0] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [25, 25] } } ] },
      { "roomName": "Pad", "triggers": [ { "position": { "Position": [30, 0] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [4, 4] } } ] } ] }
])";

// Records the signals the level raises for other systems, in one log in order of arrival.
class LevelSignalRecorder : public SystemBase,
                            public ISignalConfigureWeapon,
                            public ISignalCollectPickup,
                            public ISignalGameOver,
                            public ISignalGlobalGameOver,
                            public ISignalOnActorUnhidden,
                            public ISignalCreateExitPoint {
public:
    // The pointers belong to the frame and are valid no longer than its objects.
    struct Configured {
        Actor* actor = nullptr;
        Weapon* weapon = nullptr;
        const WeaponData* data = nullptr;
    };

    // Empty because the recorder acts on signals alone.
    void Update(Frame&) override {}
    void ConfigureWeapon(Frame&, Actor* actor, Weapon* weapon, const WeaponData* data) override {
        Log.push_back("ConfigureWeapon");
        Weapons.push_back({actor, weapon, data});
    }
    void CollectPickup(Frame&, EntityRef pickup) override {
        Log.push_back("CollectPickup");
        Collected.push_back(pickup);
    }
    void GameOver(Frame& f, EntityRef actor, bool isWin) override {
        Log.push_back(isWin ? "GameOver win" : "GameOver");
        // Each GameOver signal adds its actor here, a loss as well as a win, so the log is needed
        // to tell them apart.
        Winners.push_back(actor);
        if (isWin) {
            // The result is not checked for null, so a win has to name an existing actor. The mark
            // is set while the signal is handled, so the level sees it as soon as the call
            // returns.
            f.GetActor(EntityRefActor(actor))->Fields.isEscaped = true;
        }
    }
    void GlobalGameOver(Frame&, bool isWin) override { Log.push_back(isWin ? "GlobalGameOver win" : "GlobalGameOver"); }
    void OnActorUnhidden(Frame&, EntityRef) override { Log.push_back("OnActorUnhidden"); }
    // Only the request is noted here; LevelSystem handles the same signal and opens the exit. A
    // test that calls the level's own CreateExitPoint directly leaves no entry in this log.
    void CreateExitPoint(Frame&, Actor*) override { Log.push_back("CreateExitPoint"); }

    std::vector<std::string> Log;
    std::vector<Configured> Weapons;
    std::vector<EntityRef> Collected;
    std::vector<EntityRef> Winners;
};

// The frame fixture is a protected base, so derived tests reach its frame, asset database and
// event helpers while outside code does not.
class LevelRulesFixture : public ::testing::Test, protected MatchFrameFixture {
protected:
    // Runs before each test; a derived fixture with its own SetUp has to call this one, or no
    // asset will be found.
    void SetUp() override { Load(LevelRulesJson); }

    // The frame after the rooms' and the level's set-up.
    Frame& StartLevel(RuntimeConfig config = {}) {
        // New systems are made on every call, so a test can start several levels in turn. Pointers
        // taken from an earlier level must be fetched again.
        rooms = std::make_shared<RoomSystem>();
        level = std::make_shared<LevelSystem>();
        recorder = std::make_shared<LevelSignalRecorder>();
        // Set on the local copy, whatever the caller passed. With the map's own pickups left out,
        // the pickups in the frame are those a test made, and counts from 0 hold.
        config.cheats.bypassSpawnPickups = true;
        Frame& f = Start(config, {rooms, level, recorder});
        rooms->OnInit(f);
        level->OnInit(f);
        // Must follow both OnInit calls: signals and events raised during set-up would otherwise
        // be counted as results of the test.
        recorder->Log.clear();
        f.Reset();
        return f;
    }
    // One switch selects the money mode; a default config runs the timed mode.
    static RuntimeConfig MoneyMode() {
        RuntimeConfig config;
        config.cheats.goldEscape = true;
        return config;
    }

    // An alive inmate (or cop) at the position, with the mover of radius 0.5.
    Actor* MakeActor(FPVector2 position, ACTOR_TYPE type = ACTOR_TYPE::INMATE) {
        Actor* actor = frame->CreateActor();
        actor->Fields.actorType = type;
        actor->Fields.alive = true;
        actor->Transform2D.Position = position;
        // The exit's area is widened by this radius, which is where the reach of 2 + 0.5 = 2.5 in
        // the exit tests comes from.
        db.Find<KCCData>("Mover")->Init(actor->KCC);
        return actor;
    }
    // A weapon of that data in the actor's slot.
    Weapon* Arm(Actor* actor, int32_t slot, const char* weapon) {
        // The weapon is a separate entity that the slot refers to. A slot already in use is
        // overwritten, and the magazine is not filled here.
        Weapon* made = frame->CreateWeapon();
        made->Fields.weaponData(db.Find<WeaponData>(weapon));
        *actor->Fields.weapons(slot) = EntityRefWeapon(made->EntityRef());
        return made;
    }
    // A pickup of that asset lying still at the position.
    Pickup* Lay(const char* pickup, FPVector2 position) {
        // Zero direction and zero force keep the pickup where it is put, and it is linked to no
        // dropped weapon or dropper.
        return LevelSystem::SpawnPickup(*frame, db.Find<PickupData>(pickup), position, 0_FP, FPVector2::Zero, 0_FP);
    }
    // One tick of the level: its update, after which the frame's events are read and the
    // list emptied by the next tick.
    void Tick() {
        // Reset comes before the update, not after it, so that the events of this tick can still
        // be read when the call returns. Events of an earlier tick are gone by then.
        frame->Reset();
        level->Update(*frame);
    }

    // Shared with the frame's list of systems, so a test can call a system directly while the
    // frame sends it signals.
    std::shared_ptr<RoomSystem> rooms;
    std::shared_ptr<LevelSystem> level;
    std::shared_ptr<LevelSignalRecorder> recorder;
};

}  // namespace Match::Testing

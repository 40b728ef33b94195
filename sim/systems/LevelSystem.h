#pragma once
// LevelSystem: the level: spawn points, exits, bushes, doors and pickups, their update every
// tick, and the escape by helicopter. Its rules are split over four files:
//
//   LevelSystem.cpp   the set-up (OnInit), loot tables (GetRandomLootable) and SpawnPickup.
//   LevelPickups.cpp  pickups made for other rules: CreatePickup, loot-box contents
//                     (CreateMultiplePickups), coins (SpawnMoney, SplitMoney) and the
//                     ammunition of a weapon (CreateWeaponAmmo). What collecting does is
//                     PickupCollection.
//   LevelUpdate.cpp   the tick (Update): pickups landing and being collected, the two exit
//                     steps, doors and bushes; door hits (OnHit).
//   LevelExits.cpp    exits: the active exit (CreateExitPoint), inmates registering in an
//                     exit area (OnTriggerDynamicActorExit), the money mode's helicopter and
//                     escapes one by one, the timed mode's helicopter and departure.
//
// OnInit turns the prison map asset into simulation state, in this order: the inmate spawn
// points shuffled into randomizedInmateSpawnPoints (with the configuration's
// playerSpawnIndex, when 0 or more, the map's point of that index always ends last), the
// cop spawn points shuffled into randomizedCopSpawnPoints, the exits (trigger bodies on
// "Rooms"; in the timed mode CreateExitPoint then names the active one, one draw), the
// bushes (triggers on "Rooms"), the doors (triggers on "Props", closed to shots), and unless
// the bypassSpawnPickups switch is on, one still pickup per weapon point drawn from
// "DefaultWeaponsLootable" and one per loot box point from "DefaultLootBoxLootable", each
// turned by a whole angle drawn in [0, 360).
//
// GetRandomLootable draws one pickup identifier from a loot table: one fixed-point draw r in
// [0, total weight), and the first entry whose running sum of weights is greater than r
// (the empty text when none is). The running sums of each table are kept in caches built
// from asset data only, so they never make two peers differ.
//
// Update, every tick, in this order:
//   1. pickups: a thrown pickup lands (layer "PickupPhysics", body off) once its speed is
//      below 1; actors in reach start collecting lying pickups (a weapon only with a free
//      weapon slot and when it is no melee weapon; a loot box only by interacting with it);
//      each collector's time grows by the tick; the first to reach the asset's pickupTime
//      (or, for a non-melee weapon with a free slot, pickupTimeWhenNoWeapon) collects it;
//      a collector out of reach leaves (not from an opened loot box). A weapon pickup of the
//      collector's own slot-0 weapon ("<weapon id>Pickup", compared exactly) is passed over.
//   2. money mode (goldEscape): the active exit's helicopter countdown, then the inmates in
//      its area pay, wait (faster the more are waiting, up to the exit's places) and escape
//      one by one; the first escape cuts the match clock to timeAfterFirstEscape; when the
//      places run out the match ends.
//   3. timed mode: when the helicopter countdown (currentTimerLeft) runs out, emergency;
//      when it runs out again, the helicopter is available; the third time it leaves with
//      every inmate registered in and standing in the active exit's area, and the match ends.
//   4. doors: an alive actor inside a doorway opens the door to shots (body off) until it
//      leaves (body on again at every leave).
//   5. bushes: an alive actor inside up to 4 bushes is hidden in them (hideInBush).
// Only the timed mode's escapes count in actorEscaped; a money-mode escape does not (each
// escaping inmate has had his own win).
//
// Reach: a pickup is in reach when the distance is below its body's broad radius plus the
// actor mover's radius (above: out of reach; at exactly the sum: neither); an exit at most
// that sum. Inside a door or a bush: the actor's mover circle against the rectangle of the
// object asset's box extents (X, Y as width and height) turned by the object's rotation.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/state/SystemBase.h"
#include "sim/systems/CoinToSpawn.h"

namespace Match {

class MoneyData;

class LevelSystem : public SystemBase,
                   public ISignalCreatePickup,
                   public ISignalCreateMultiplePickups,
                   public ISignalSpawnMoney,
                   public ISignalOnTriggerDynamicActorExit,
                   public ISignalOnHit,
                   public ISignalCreateExitPoint {
public:
    // --- Identifiers ---
    static constexpr const char* PickupPhysicsLayer = "PickupPhysics";
    static constexpr const char* PickupNoPhysicsLayer = "PickupNoPhysics";
    static constexpr const char* MoneyPrefabPath = "MoneyPrefab";
    // A weapon's pickup is the asset named after the weapon with this suffix.
    static constexpr const char* WeaponPickupSuffix = "Pickup";
    // The forces with which loot-box contents and coins are thrown.
    static constexpr int32_t LootForce = 4;
    static constexpr int32_t CoinForce = 3;

    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    // --- Signal handlers ---
    // SpawnPickup, then the persistent entity stored; an ammunition pickup with a persistent
    // actor carries that actor's stock of its type as value. Nothing (logged) for no data.
    void CreatePickup(Frame& f, const PickupData* data, FPVector2 position, FP Rotation, FPVector2 direction, FP force, EntityRef persistentEntity) override;
    // The content of a loot box fanned out over the circle from a base angle drawn in
    // [-180, 180): with t items in all, the k-th from the end at base + k x 360 / (t + 1)
    // degrees, each thrown with force 4 and a drawn rotation; the ammunition of a weapon
    // item lands at the base angle. A WEAPON item whose asset is no PickupDataWeapon throws
    // InvalidCast.
    void CreateMultiplePickups(Frame& f, FPVector2 position, AssetRefChestLootableData table) override;
    // Coins worth the amount ("MoneyPrefab", SplitMoney), shuffled, fanned out from a base
    // angle drawn in [-180, 180) and thrown with force 3; each carries its amount as value.
    // Draws: one per coin for the shuffle, the base angle, one rotation per coin.
    void SpawnMoney(Frame& f, FPVector2 position, FP amount) override;
    // An inmate overlapping an exit takes its first free slot (time 0), unless he holds one,
    // the exit has no place left or all 20 are taken; OnExitTriggerEnter. With the price and
    // the helicopter available he counts as escaping; in the money mode he has paid
    // (OnPlayerGetMoneyForExit). Cops are ignored.
    void OnTriggerDynamicActorExit(Frame& f, Match::Actor* actor, Match::Exit* exit, DynamicCollisionInfo info) override;
    // A hit on a door raises OnDoorDamaged.
    void OnHit(Frame& f, HitEffectParams hitEffect) override;
    // Draws the active exit's map entry (Next(0, number of exits)); an actor given must carry
    // that exit's price, else none is chosen. Sets exitActive (money mode: the helicopter is
    // coming) and raises OnExitSet with the exit's room (null, with a map error logged, when
    // no room of the map has the exit's roomId).
    void CreateExitPoint(Frame& f, Match::Actor* actor) override;

    // The identifier of a pickup asset drawn from the loot table identified by `table`, or
    // the empty text. A table that names a pickup twice throws InvalidArgument. The view
    // stays valid while the system lives.
    std::string_view GetRandomLootable(Frame& f, std::string_view table);

    // A new pickup of that asset at the position: rotation in degrees (above 180: minus 360),
    // a body of the asset's shape with the material "PickupPhysics", the view template
    // "Pickups/" + the asset's identifier. With a force of 0 or less it lies still (layer
    // "PickupPhysics", body disabled); otherwise it flies (layer "PickupNoPhysics", impulse
    // direction x force). Raises OnPickupInitialized. Null when the pickup pool is full.
    static Match::Pickup* SpawnPickup(Frame& f, const PickupData* data, FPVector2 position, FP rotation, FPVector2 direction,
                                      FP force);

    // --- Pickups ---
    // The ammunition pickup of the weapon's type ("AmmoLightPickup", "AmmoMediumPickup",
    // "AmmoHeavyPickup", "AmmoSpecialPickup") thrown along the direction with force 4 and a
    // rotation drawn in [-180, 180); its value stays 0, so it grants the asset's number.
    // Nothing for NONE.
    static void CreateWeaponAmmo(Frame& f, const WeaponData& weapon, FPVector2 position, FPVector2 direction);
    // The coins of an amount, entry by entry of the money asset (value V = moneyValue.Y,
    // threshold T = moneyValue.X): whole(remaining) / whole(V) coins, one more when T is
    // below the rest; each worth whole(V) while that much remains, else whole(remaining)
    // while at least T remains, else 0. An entry worth less than 1 fails the assertion.
    static std::vector<CoinToSpawn> SplitMoney(const MoneyData& money, FP amount);
    // The same into `coins` (cleared first).
    static void SplitMoney(const MoneyData& money, FP amount, std::vector<CoinToSpawn>& coins);
    // The unit vector (1, 0) turned by the angle in degrees.
    static FPVector2 DirectionOfAngle(int32_t degrees);

    // --- Collection ---
    // An actor in reach of a lying pickup: collected at once (no event, no CollectPickup)
    // when the asset's pickupTime is 0, or the actor has a free weapon slot and its
    // pickupTimeWhenNoWeapon is 0; otherwise the actor takes the first free collector slot
    // (time 0; none free: nothing) and OnPickupTriggerEnter is raised.
    static void PickupCollisionEnter(Frame& f, Match::Actor* collector, Match::Pickup* pickup);
    // Whether weapon slot 1 or 2 holds the empty reference (slot 0 is not looked at).
    static bool PlayerHasAnEmptySlot(const Match::Actor& actor);
    // Whether one of the pickup's collector slots (the door's actor slots) holds the entity.
    static bool IsActorAlreadyTriggered(EntityRef entity, const Match::Pickup& pickup);
    static bool IsActorAlreadyTriggered(EntityRef entity, const Match::Door& door);
    // Whether the pickup asset is the pickup of the actor's slot-0 weapon: its identifier is
    // exactly that weapon's identifier followed by "Pickup".
    static bool IsPickupOfFirstWeapon(Frame& f, const PickupData& pickup, const Match::Actor& actor);

    // --- Bushes ---
    // The bush in the actor's first free bush slot (hideInBush, one more numberOfHides),
    // unless a slot holds it already or none is free.
    static void AddHideInActor(Match::Actor* actor, const Match::Hide* hide);
    // Frees every slot holding the bush; numberOfHides counts the slots still used and
    // hideInBush is whether there is one.
    static void RemoveHideInActor(Match::Actor* actor, const Match::Hide* hide);

    // --- Exits ---
    // The money mode's helicopter countdown of the exit: down by the tick, with
    // OnChopperTimerChanged at every whole second crossed; once at or below 0, the
    // helicopter is available (OnChopperAvailable, once).
    static void ChangeChopperTimer(Frame& f, Match::Exit* exit);

private:
    // The steps of Update.
    static void UpdatePickups(Frame& f);
    static void UpdateMoneyExit(Frame& f);
    static void UpdateTimedExit(Frame& f);
    static void UpdateDoors(Frame& f);
    static void UpdateHides(Frame& f);

    // A loot table's (pickup identifier, running sum of the weights), in order, and its
    // total weight.
    struct LootTable {
        std::vector<std::pair<std::string, FP>> Entries;
        FP Sum;
    };
    // The cached table of that identifier, built on first use (null, logged, for none).
    const LootTable* CachedLootTable(Frame& f, std::string_view table);
    // Builds the caches of every sound loot table of the frame's assets ahead of play.
    void PrepareLootTables(Frame& f);

    // Loot table identifier -> its table.
    std::map<std::string, LootTable, std::less<>> weightedLootable;
    // SpawnMoney's coins, kept between calls (room for a coin per pickup slot).
    std::vector<CoinToSpawn> _coins;
    std::vector<CoinToSpawn> _shuffledCoins;
};

}  // namespace Match

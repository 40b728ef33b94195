#pragma once
// LevelSystem: the level: spawn points, exits, bushes, doors and pickups, their update every
// tick, and the escape by helicopter.
//
// OnInit turns the prison map asset into simulation state, in this order: the inmate spawn
// points shuffled into randomizedInmateSpawnPoints (with the configuration's
// playerSpawnIndex, when 0 or more, the map's point of that index always ends last), the
// cop spawn points shuffled into randomizedCopSpawnPoints, the exits (trigger bodies on
// "Rooms"; in the timed mode CreateExitPoint then names the active one), the bushes
// (triggers on "Rooms"), the doors (triggers on "Props", closed to shots), and unless the
// bypassSpawnPickups switch is on, one still pickup per weapon point drawn from
// "DefaultWeaponsLootable" and one per loot box point from "DefaultLootBoxLootable", each
// turned by a whole angle drawn in [0, 360).
//
// GetRandomLootable draws one pickup identifier from a loot table: one fixed-point draw r in
// [0, total weight), and the first entry whose running sum of weights is greater than r
// (the empty text when none is). The running sums of each table are kept in caches built
// from asset data only, so they never make two peers differ.
//
// The rules of the pickups, doors, bushes and exits during the match are still to come: for
// now those handlers change nothing.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/state/SystemBase.h"

namespace Match {

class LevelSystem : public SystemBase,
                   public ISignalCreatePickup,
                   public ISignalCreateMultiplePickups,
                   public ISignalSpawnMoney,
                   public ISignalOnTriggerDynamicActorExit,
                   public ISignalOnHit,
                   public ISignalCreateExitPoint {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    void CreatePickup(Frame& f, const PickupData* data, FPVector2 position, FP Rotation, FPVector2 direction, FP force, EntityRef persistentEntity) override;
    void CreateMultiplePickups(Frame& f, FPVector2 position, AssetRefChestLootableData table) override;
    void SpawnMoney(Frame& f, FPVector2 position, FP amount) override;
    void OnTriggerDynamicActorExit(Frame& f, Match::Actor* actor, Match::Exit* exit, DynamicCollisionInfo info) override;
    void OnHit(Frame& f, HitEffectParams hitEffect) override;
    void CreateExitPoint(Frame& f, Match::Actor* actor) override;

    // The identifier of a pickup asset drawn from the loot table identified by `table`, or
    // the empty text. A table that names a pickup twice throws InvalidArgument.
    std::string GetRandomLootable(Frame& f, const std::string& table);

    // A new pickup of that asset at the position: rotation in degrees (above 180: minus 360),
    // a body of the asset's shape with the material "PickupPhysics", the view template
    // "Pickups/" + the asset's identifier. With a force of 0 or less it lies still (layer
    // "PickupPhysics", body disabled); otherwise it flies (layer "PickupNoPhysics", impulse
    // direction x force). Raises OnPickupInitialized. Null when the pickup pool is full.
    static Match::Pickup* SpawnPickup(Frame& f, const PickupData* data, FPVector2 position, FP rotation, FPVector2 direction,
                                      FP force);

private:
    // Loot table identifier -> (pickup identifier, running sum of the weights), in order.
    std::map<std::string, std::vector<std::pair<std::string, FP>>, std::less<>> weightedLootable;
    // Loot table identifier -> total weight.
    std::map<std::string, FP, std::less<>> weightedMax;
};

}  // namespace Match

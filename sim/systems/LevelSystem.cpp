/*
 * Sets up a match from the map asset and holds the two services the other pickup rules build on:
 * weighted loot draws and the making of a pickup entity. OnInit first fills the loot table caches,
 * then writes the shuffled spawn points into the globals, creates exits, bushes and doors, and
 * last lays out the starting pickups. Each starting pickup goes from GetRandomLootable, which
 * yields an identifier, through the asset lookup to SpawnPickup. All randomness comes from the
 * frame's one generator, so the order of the steps is part of the result: moving a draw changes
 * every draw after it.
 */
#include "sim/systems/LevelSystem.h"

#include <span>
#include <string>
#include <vector>

#include "platform/sim/Assert.h"
#include "platform/sim/Errors.h"
#include "platform/sim/Log.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/ViewTemplate.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/DoorData.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/HideData.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "sim/systems/internal/JoinedName.h"

namespace Match {

namespace {

using Lockstep::Transform2D;

// The spawn points shuffled with the frame's generator.
std::vector<Transform2D> Shuffled(Frame& f, const SpawnPointsData& points) {
    // Shuffles a copy, since the points belong to the map asset and PutPlayerPointLast still needs
    // them in their original order.
    std::vector<Transform2D> copy = points.positions;
    Utils::Shuffle(std::span<Transform2D>(copy), *f.RNG());
    return copy;
}

// The map's point `index` (of the unshuffled list) moves to the end of the shuffled list;
// the point that stood last takes its former place.
void PutPlayerPointLast(std::vector<Transform2D>& shuffled, const std::vector<Transform2D>& original, int32_t index) {
    // The caller passes only indices of 0 or more. An index that passes here also proves that the
    // list has at least one point, which the size() - 1 below relies on.
    Lockstep::Assert(static_cast<size_t>(index) < original.size(),
                     "playerSpawnIndex " + std::to_string(index) + " is not below the map's " +
                         std::to_string(original.size()) + " inmate spawn points");
    const Transform2D chosen = original[static_cast<size_t>(index)];
    size_t found = 0;
    for (size_t i = 0; i < shuffled.size(); ++i) {
        // The point is found again by its position, as the shuffle has lost its index. With the
        // map's points A, B, C shuffled to C, A, B and index 0, A is found at 1 and trades places
        // with B, giving C, B, A. No random number is drawn, so the configured index does not
        // shift later draws.
        if (shuffled[i].Position == chosen.Position) {
            found = i;
            break;
        }
    }
    const size_t last = shuffled.size() - 1;
    if (found != last) {
        shuffled[found] = shuffled[last];
        shuffled[last] = chosen;
    }
}

template <class T>
const T* FindByGuid(const Frame& f, const std::string& guid, const char* what) {
    const T* asset = f.Assets().FindByGuid<T>(guid);
    Lockstep::Assert(asset != nullptr, [&] { return std::string("the map names ") + what + " '" + guid + "', which is not loaded"; });
    return asset;
}

// A trigger body of the shape on the named layer, at the placed transform.
template <class K>
void PlaceTrigger(Frame& f, K* entity, const Lockstep::Shape2DConfig& shape, const Transform2D& transform,
                  std::string_view layer) {
    // Replaces the entity's whole body, so the layer has to be set after this line.
    entity->DynamicBody = Lockstep::DynamicBody::CreateDynamic(shape, FP::One, true);
    entity->Transform2D = transform;
    entity->DynamicBody.SetLayer(layer, f.GetPhysicsLayers());
}

// Set-up treats a full pool as a failure, because a map that lacks one of its exits, bushes or
// doors cannot be played as laid out. SpawnPickup, in contrast, logs a full pool and carries on.
template <class K>
K* Created(K* entity, const char* kind) {
    Lockstep::Assert(entity != nullptr, [&] { return std::string("the ") + kind + " pool is full: the map has more than a match can hold"; });
    return entity;
}

}  // namespace

void LevelSystem::OnInit(Frame& f) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    if (map == nullptr) {
        return;
    }
    // What play draws from and spawns through is made ready here, so that play allocates
    // nothing for it.
    PrepareLootTables(f);
    _coins.reserve(KindTraits<Pickup>::Capacity);
    _shuffledCoins.reserve(KindTraits<Pickup>::Capacity);
    const Match::RuntimeConfig& config = f.RuntimeConfig();
    _globals_& globals = *f.Global();

    std::vector<Transform2D> inmates = Shuffled(f, map->inmatesSpawnPointsData);
    // A negative index means that no point is preferred, and the shuffled order stays as drawn.
    if (config.gameConfig.playerSpawnIndex >= 0) {
        PutPlayerPointLast(inmates, map->inmatesSpawnPointsData.positions, config.gameConfig.playerSpawnIndex);
    }
    for (size_t i = 0; i < inmates.size(); ++i) {
        *globals.randomizedInmateSpawnPoints(static_cast<int32_t>(i)) = inmates[i];
    }
    const std::vector<Transform2D> cops = Shuffled(f, map->copsSpawnPointsData);
    for (size_t i = 0; i < cops.size(); ++i) {
        *globals.randomizedCopSpawnPoints(static_cast<int32_t>(i)) = cops[i];
    }

    const bool goldEscape = config.cheats.goldEscape;
    const TimersData* timers = globals.timersData(f);
    // Exits must be created in the map's order and before anything else enters their pool:
    // CreateExitPoint draws an index into the map's list and looks for the exit whose entity index
    // equals it.
    for (const ExitMapData& entry : map->exitMapDatas) {
        const ExitData* data = FindByGuid<ExitData>(f, entry.dataGUID, "the exit");
        Exit* exit = Created(f.CreateExit(), "exit");
        exit->Fields.exitData(data);
        PlaceTrigger(f, exit, data->shapeConfig, entry.transform, "Rooms");
        // Equal to the asset's maximum means that nobody has escaped yet. UpdateMoneyExit tests
        // for this to pick the longer-term unlock time field and to reset the match clock on the
        // first escape.
        exit->Fields.currentExitPlaces = data->maxExitPlaces;
        exit->Fields.chopperAvailable = false;
        if (timers != nullptr) {
            // ChangeChopperTimer counts this down for the money mode; UpdateTimedExit works with
            // the global currentTimerLeft instead.
            exit->Fields.timeLeftForChopper = goldEscape ? timers->chopperCalledDuration : timers->chopperCalledDurationNoGold;
        }
        exit->Fields.escapingInmatesNumber = 0;
    }
    // Raised after the loop because the handler searches the finished exits. The null actor skips
    // the price test. In the money mode set-up names no active exit.
    if (!goldEscape) {
        f.Signals().CreateExitPoint(nullptr);
    }

    for (const HideMapData& entry : map->hideMapDatas) {
        const HideData* data = FindByGuid<HideData>(f, entry.dataGUID, "the bush");
        Hide* hide = Created(f.CreateHide(), "bush");
        hide->Fields.hideData(data);
        PlaceTrigger(f, hide, data->shapeConfig, entry.transform, "Rooms");
    }
    for (const DoorMapData& entry : map->doorMapDatas) {
        const DoorData* data = FindByGuid<DoorData>(f, entry.dataGUID, "the door");
        Door* door = Created(f.CreateDoor(), "door");
        door->Fields.doorData(data);
        // The body that stops shots; enabled, so the door starts closed to them.
        PlaceTrigger(f, door, data->shapeConfigBullet, entry.transform, "Props");
    }

    // Leaves out the draws of the pickups too, so the generator goes into play in a different
    // state with the switch on.
    if (config.cheats.bypassSpawnPickups) {
        return;
    }
    const auto spawnAll = [&](const SpawnPointsData& points, const std::string& table) {
        for (const Transform2D& point : points.positions) {
            const std::string_view pickup = GetRandomLootable(f, table);
            const PickupData* data = pickup.empty() ? nullptr : f.Assets().Find<PickupData>(pickup);
            // Drawn before the null test, so a point whose item is not found still uses its angle
            // draw.
            const FP angle = FP::FromInt(f.RNG()->Next(0, 360));
            if (data == nullptr) {
                Lockstep::Log::Error("LevelSystem: the loot table '" + table + "' gave no pickup for a point");
                continue;
            }
            // Force 0 makes the pickup lie still from the start, so the zero direction is never
            // used.
            SpawnPickup(f, data, point.Position, angle, FPVector2::Zero, FP::Zero);
        }
    };
    spawnAll(map->pickupsSpawnPointsData, "DefaultWeaponsLootable");
    spawnAll(map->lootboxesSpawnPointsData, "DefaultLootBoxLootable");
}

// Turns weights into running sums: weights 2, 3 and 5 become 2, 5 and 10, with a total of 10. The
// finished table is stored only after all entries have passed, so a failure leaves no half-built
// cache. A missing table is not remembered and is logged on every request. The returned pointer
// survives later insertions, as std::map does not move its elements.
const LevelSystem::LootTable* LevelSystem::CachedLootTable(Frame& f, std::string_view table) {
    if (const auto cached = weightedLootable.find(table); cached != weightedLootable.end()) {
        return &cached->second;
    }
    const LootableData* data = f.Assets().Find<LootableData>(table);
    if (data == nullptr) {
        Lockstep::Log::Error("LevelSystem: no loot table '" + std::string(table) + "'");
        return nullptr;
    }
    LootTable entries;
    for (const LootableWeight& weight : data->allLoot) {
        const PickupData* pickup = weight.pickup.Instance(f.Assets());
        Lockstep::Assert(pickup != nullptr, [&] { return "loot table '" + std::string(table) + "' names a pickup that is not loaded"; });
        for (const auto& entry : entries.Entries) {
            if (entry.first == pickup->Path()) {
                throw Lockstep::InvalidArgument("loot table '" + std::string(table) + "' names the pickup '" + pickup->Path() +
                                                "' twice");
            }
        }
        entries.Sum += weight.weight;
        entries.Entries.emplace_back(pickup->Path(), entries.Sum);
    }
    return &weightedLootable.emplace(std::string(table), std::move(entries)).first->second;
}

// Walks all assets by number, which starts at 1 and includes Count(). The cast passes over assets
// of other types. Filling the caches draws no random number, so it does not affect the draws of
// the set-up.
void LevelSystem::PrepareLootTables(Frame& f) {
    const Lockstep::AssetDatabase& assets = f.Assets();
    for (size_t id = 1; id <= assets.Count(); ++id) {
        const auto* data = dynamic_cast<const LootableData*>(assets.FindById(static_cast<int32_t>(id)));
        if (data == nullptr || weightedLootable.contains(data->Path())) {
            continue;
        }
        // A table that names a missing pickup or one pickup twice is left to its first draw,
        // which reports it.
        bool sound = true;
        // Tests the same two conditions that CachedLootTable enforces, so that calling it here
        // neither fails its assertion nor throws. A new condition there needs its counterpart
        // here.
        for (size_t i = 0; i < data->allLoot.size() && sound; ++i) {
            const PickupData* pickup = data->allLoot[i].pickup.Instance(assets);
            sound = pickup != nullptr;
            for (size_t j = 0; j < i && sound; ++j) {
                const PickupData* earlier = data->allLoot[j].pickup.Instance(assets);
                sound = earlier == nullptr || earlier->Path() != pickup->Path();
            }
        }
        // CachedLootTable looks the table up by identifier, so this makes sure that the lookup
        // leads to the very asset just tested.
        if (sound && assets.Find(data->Path()) == data) {
            CachedLootTable(f, data->Path());
        }
    }
}

// The draw is made only once the table is known, so a missing table does not advance the
// generator.
std::string_view LevelSystem::GetRandomLootable(Frame& f, std::string_view table) {
    const LootTable* cached = CachedLootTable(f, table);
    if (cached == nullptr) {
        return {};
    }
    const FP r = f.RNG()->Next(FP::Zero, cached->Sum);
    for (const auto& [pickup, runningSum] : cached->Entries) {
        // The strict comparison gives each entry a range as wide as its weight. With the running
        // sums 2, 5 and 10, a draw of 4 picks the second entry and a draw of exactly 5 the third.
        // An entry of weight 0 repeats the sum before it and is never picked.
        if (runningSum > r) {
            return pickup;
        }
    }
    return {};
}

// The data must not be null; CreatePickup, SpawnMoney and OnInit each test it before calling. The
// null result for a full pool has to be tested by a caller that writes to the pickup.
Pickup* LevelSystem::SpawnPickup(Frame& f, const PickupData* data, FPVector2 position, FP rotation, FPVector2 direction,
                                 FP force) {
    Pickup* pickup = f.CreatePickup();
    if (pickup == nullptr) {
        Lockstep::Log::Error("LevelSystem: the pickup pool is full; no pickup '" + data->Path() + "' is made");
        return nullptr;
    }
    pickup->Fields.pickupData(data);
    const auto* material = f.Assets().Find<Lockstep::PhysicsMaterial>("PickupPhysics");
    pickup->DynamicBody = Lockstep::DynamicBody::CreateDynamic(data->shapeConfig, FP::One, false,
                                                               Lockstep::AssetRefT<Lockstep::PhysicsMaterial>::From(material));
    pickup->ViewTemplate.View = LevelRules::WithJoinedName("Pickups/", data->Path(), [&f](std::string_view name) {
        return Lockstep::AssetRefT<Lockstep::EntityView>::From(f.Assets().Find<Lockstep::EntityView>(name));
    });
    pickup->Transform2D.Position = position;
    // Brings the angles 0 to 359 drawn by OnInit into the range above -180 up to 180: 270 becomes
    // -90, while 180 stays. The rotations drawn in [-180, 180) pass unchanged. The conversion to
    // radians must come after this, as the limits are in degrees.
    if (rotation > FP::FromInt(180)) {
        rotation -= FP::FromInt(360);
    }
    pickup->Transform2D.Rotation = rotation * Utils::Deg2Rad();
    if (force <= FP::Zero) {
        pickup->DynamicBody.SetLayer(PickupPhysicsLayer, f.GetPhysicsLayers());
        pickup->DynamicBody.Enabled = false;
    } else {
        pickup->DynamicBody.SetLayer(PickupNoPhysicsLayer, f.GetPhysicsLayers());
        // With a unit direction, as DirectionOfAngle gives, the force alone sets the size of the
        // impulse.
        pickup->DynamicBody.AddLinearImpulse(direction * force);
    }
    // Raised once body, view and transform are set. What callers store afterwards, the persistent
    // entity and the value, is not there yet when the handlers run.
    f.Signals().OnPickupInitialized(pickup->EntityRef());
    return pickup;
}

}  // namespace Match

/*
 * Turns the map's room data into Room and RoomTrigger entities once, in OnInit, then keeps
 * memberships, main rooms and blocked navigation regions current. Trigger contacts add an actor
 * through AddRoomForPlayer, while Update, OnDied and GameOver take it out through
 * RemoveRoomFromPlayer. Unless the actor has escaped, both paths end in CalculMainRoomOfActor,
 * which hands the chosen room to ChangeActorRegions. That method only reads the stored mask, so
 * CalculRoomRegionBitMask has to run first, as it does in OnInit and DestroyDestructible. The
 * system has no fields of its own: its state sits in the frame's entities and global record.
 */
#include "sim/systems/RoomSystem.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/sim/Assert.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/NavMesh.h"
#include "sim/systems/Utils.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/DestructibleData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

namespace {

using LevelRules::ActorOf;
using Lockstep::FPMath;

// A room keeps only an index into roomsData, so the map passed in must be the one OnInit built the
// rooms from. The sign is tested before the cast, which would turn a negative index into a huge
// one.
const RoomData& RoomDataOf(const ZudiduMapData& map, const Room& room) {
    const int32_t index = room.Fields.roomDataIndex;
    Lockstep::Assert(index >= 0 && static_cast<size_t>(index) < map.roomsData.size(),
                     [&] { return "room data index " + std::to_string(index) + " is not a room of the map"; });
    return map.roomsData[static_cast<size_t>(index)];
}

// The index of the first slot holding the reference (EntityRef::None: the first free
// slot), or -1.
template <size_t N>
int32_t FindSlot(const EntityRef (&slots)[N], EntityRef ref) {
    for (size_t i = 0; i < N; ++i) {
        if (slots[i] == ref) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Whether one of the room's triggers still holds the actor's circle.
bool HoldsActor(Frame& f, const Room& room, const Actor& actor) {
    // Without data the radius is zero, and the strict distance test of CheckCollisionCircleRect
    // then never passes, so Update drops such an actor from the room.
    const ActorData* data = actor.Fields.actorData(f);
    const FP radius = data != nullptr ? data->shapeConfig.CircleRadius : FP::Zero;
    for (const EntityRef& slot : room.Fields._triggers) {
        if (slot == EntityRef::None) {
            continue;
        }
        const RoomTrigger* trigger = f.GetRoomTrigger(EntityRefRoomTrigger(slot));
        if (trigger == nullptr) {
            continue;
        }
        // The extents are half sizes and the test takes full width and height: extents of (3, 2)
        // are tested as 6 by 4.
        const Lockstep::FPVector2 extents = trigger->DynamicBody.Shape.BoxExtents;
        if (Utils::CheckCollisionCircleRect(actor.Transform2D.Position, radius, trigger->Transform2D.Position, extents.X * 2,
                                            extents.Y * 2, trigger->Transform2D.Rotation)) {
            return true;
        }
    }
    return false;
}

// Leaves every room the actor is listed in, on both sides.
void LeaveAllRooms(Frame& f, Actor* actor) {
    // RemoveRoomFromPlayer clears entries of the actor's array during the loop, so the loop walks
    // a copy taken beforehand.
    std::array<EntityRef, std::extent_v<decltype(actor->Fields._rooms)>> rooms;
    std::copy(std::begin(actor->Fields._rooms), std::end(actor->Fields._rooms), rooms.begin());
    for (const EntityRef& slot : rooms) {
        if (slot == EntityRef::None) {
            continue;
        }
        if (Room* room = f.GetRoom(EntityRefRoom(slot))) {
            // Each removal picks the main room again from the rooms still listed. With A and B
            // listed, leaving A makes B the main room; leaving B finds none and keeps the regions
            // and isInExterior last set.
            RoomSystem::RemoveRoomFromPlayer(f, actor, room);
            RoomSystem::RemovePlayerFromRoom(f, actor, room);
        }
    }
}

// The shiny props of a room: count = floor(ratio x props), as the single-precision product
// of the raw ratio and the number of props; drawn among the room's static props, every one
// of which can be drawn.
void PickShinyDestructibles(Frame& f, const RoomData& data) {
    // Drawn even for a room without props. The generator belongs to the frame, so skipping this
    // draw would shift every later one.
    const FP ratio = f.RNG()->Next(data.shinyRatio.X, data.shinyRatio.Y);
    const auto props = static_cast<int64_t>(data.staticDestructibles.size() + data.dynamicDestructibles.size());
    // Dynamic props raise the count although they cannot be chosen: a ratio of 0.5 with 3 static
    // and 5 dynamic props gives 4, which the cap below lowers to 3.
    const int32_t count = FP::FloorToIntSinglePrecision(ratio.RawValue * props);

    std::vector<int32_t> candidates;
    candidates.reserve(data.staticDestructibles.size());
    for (const DestructibleData& prop : data.staticDestructibles) {
        candidates.push_back(prop.index);
    }
    // Only static props can be shiny, so a room cannot have more than it has of those.
    const size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), candidates.size());
    std::vector<int32_t> chosen;
    while (chosen.size() < wanted) {
        // Removing each chosen entry prevents repeats and keeps the order of the rest, on which
        // the next draw depends: from 3, 5, 8 a draw of 1 takes 5 and leaves 3, 8.
        const int32_t i = f.RNG()->Next(0, static_cast<int32_t>(candidates.size()));
        const int32_t index = candidates[static_cast<size_t>(i)];
        candidates.erase(std::find(candidates.begin(), candidates.end(), index));
        chosen.push_back(index);
    }
    for (const int32_t index : chosen) {
        f.Global()->shinyDestructibles.Set(index);
    }
}

}  // namespace

void RoomSystem::OnInit(Frame& f) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    if (map == nullptr) {
        return;
    }
    for (size_t c = 0; c < map->roomsData.size(); ++c) {
        const RoomData& data = map->roomsData[c];
        const size_t triggers = data.triggers.size();
        // The lower bound keeps the division for the mean position away from zero; the upper bound
        // keeps the writes to _triggers inside the array.
        Lockstep::Assert(triggers >= 1 && triggers <= static_cast<size_t>(RoomFields::triggersSize),
                         "room '" + data.roomName + "' has " + std::to_string(triggers) + " triggers; a room needs 1 to 8");
        Room* room = f.CreateRoom();
        Lockstep::Assert(room != nullptr, "the room pool is full: the map has more rooms than a match can hold");
        // Must be set before CalculRoomRegionBitMask below, which finds the room's props through
        // this index.
        room->Fields.roomDataIndex = static_cast<int32_t>(c);
        Lockstep::FPVector2 sum;
        for (size_t i = 0; i < triggers; ++i) {
            const RoomTriggerData& entry = data.triggers[i];
            RoomTrigger* trigger = f.CreateRoomTrigger();
            Lockstep::Assert(trigger != nullptr, "the room trigger pool is full: the map has more room triggers than a match can hold");
            trigger->Transform2D = entry.position;
            trigger->DynamicBody = Lockstep::DynamicBody::CreateDynamic(entry.shapeConfig, FP::One, true);
            // The assignment above replaces the whole body, so the layer has to be set after it.
            trigger->DynamicBody.SetLayer("Rooms", f.GetPhysicsLayers());
            trigger->Fields.room = room->EntityRef();
            room->Fields._triggers[i] = trigger->EntityRef();
            sum += entry.position.Position;
        }
        // Two triggers at x = 2 and x = 6 put the room at x = 4. CalculMainRoomOfActor measures
        // its angles to this point.
        room->Fields.position = sum / static_cast<int32_t>(triggers);
        PickShinyDestructibles(f, data);
        CalculRoomRegionBitMask(f, room);
    }
}

void RoomSystem::Update(Frame& f) {
    RoomIterator rooms = f.GetAllRooms(true);
    while (rooms.Next()) {
        Room* room = rooms.Current;
        // The slot is taken by reference, so clearing it below changes the room itself.
        for (EntityRef& slot : room->Fields._players) {
            if (slot == EntityRef::None) {
                continue;
            }
            Actor* actor = ActorOf(f, slot);
            if (actor != nullptr && HoldsActor(f, *room, *actor)) {
                continue;
            }
            slot = EntityRef::None;
            // When the actor no longer exists, only the room's side is left to clear. Otherwise
            // the actor's side follows, so that neither list keeps a member the other has lost.
            if (actor != nullptr) {
                RemoveRoomFromPlayer(f, actor, room);
            }
        }
    }
}

void RoomSystem::OnTriggerDynamicActorRoomTrigger(Frame& f, Match::Actor* actor, Match::RoomTrigger* roomTrigger,
                                                 DynamicCollisionInfo info) {
    (void)info;
    Room* room = f.GetRoom(EntityRefRoom(roomTrigger->Fields.room));
    if (room == nullptr || ZudiduUtils::IsInSameRoom(f, room->EntityRef(), *actor)) {
        return;
    }
    // Both sides or neither: a full room or an actor already in 4 rooms records nothing.
    const EntityRef actorRef = actor->EntityRef();
    // If the room already lists the actor but the actor does not list the room, only the actor's
    // side is filled in and no second player slot is used.
    const bool listed = FindSlot(room->Fields._players, actorRef) >= 0;
    const int32_t playerSlot = listed ? -1 : FindSlot(room->Fields._players, EntityRef::None);
    if (FindSlot(actor->Fields._rooms, EntityRef::None) < 0 || (!listed && playerSlot < 0)) {
        return;
    }
    if (!listed) {
        room->Fields._players[playerSlot] = actorRef;
    }
    // Cannot fail for lack of a slot, as a free room slot was found above before anything was
    // written.
    AddRoomForPlayer(f, actor, room);
}

// Goes through all rooms and slots without stopping at the first match, so no reference to the
// collected pickup stays behind in a room.
void RoomSystem::CollectPickup(Frame& f, EntityRef pickup) {
    RoomIterator rooms = f.GetAllRooms(true);
    while (rooms.Next()) {
        for (EntityRef& slot : rooms.Current->Fields._pickups) {
            if (slot == pickup) {
                slot = EntityRef::None;
            }
        }
    }
}

void RoomSystem::OnPickupInitialized(Frame& f, EntityRef pickup) {
    // The type is tested before the reference is wrapped as a pickup reference; any other kind of
    // entity is ignored.
    Pickup* record = pickup.Type() == EntityTypes::Pickup ? f.GetPickup(EntityRefPickup(pickup)) : nullptr;
    if (record == nullptr) {
        return;
    }
    Room* room = ZudiduUtils::GetRoomForPosition(f, record->Transform2D.Position);
    if (room == nullptr) {
        return;
    }
    const int32_t slot = FindSlot(room->Fields._pickups, EntityRef::None);
    // With no free slot neither side is written, so the pickup never names a room that does not
    // list it.
    if (slot < 0) {
        return;
    }
    room->Fields._pickups[slot] = pickup;
    record->Fields.room = room->EntityRef();
}

void RoomSystem::OnDied(Frame& f, HitEffectParams hitEffect) {
    if (Actor* actor = ActorOf(f, hitEffect.target)) {
        LeaveAllRooms(f, actor);
    }
}

void RoomSystem::DestroyDestructible(Frame& f, int32_t index, bool dynamic) {
    const DestructibleData* data = dynamic ? DestructibleData::GetDynamicDestructibleData(f, index)
                                           : DestructibleData::GetStaticDestructibleData(f, index);
    if (data == nullptr) {
        return;
    }
    RoomIterator rooms = f.GetAllRooms(true);
    while (rooms.Next()) {
        Room* room = rooms.Current;
        // OnInit gives each room its own roomDataIndex, so at most one room matches and the loop
        // can return after it.
        if (room->Fields.roomDataIndex != data->roomIndex) {
            continue;
        }
        // The mask leaves out only props already reported as disabled, so the prop must be marked
        // before this signal arrives. The bots in the room then get the new mask, since they hold
        // the regions applied earlier.
        CalculRoomRegionBitMask(f, room);
        for (const EntityRef& slot : room->Fields._players) {
            if (Actor* actor = slot == EntityRef::None ? nullptr : ActorOf(f, slot)) {
                ChangeActorRegions(actor, room);
            }
        }
        return;
    }
}

// Only a win empties the actor's rooms here. If isEscaped is already set by then, they are left
// without OnRoomExit.
void RoomSystem::GameOver(Frame& f, EntityRef actor, bool isWin) {
    if (!isWin) {
        return;
    }
    if (Actor* record = ActorOf(f, actor)) {
        LeaveAllRooms(f, record);
    }
}

void RoomSystem::AddRoomForPlayer(Frame& f, Match::Actor* actor, Match::Room* room) {
    const int32_t slot = FindSlot(actor->Fields._rooms, EntityRef::None);
    if (slot < 0) {
        return;
    }
    actor->Fields._rooms[slot] = room->EntityRef();
    f.Events().OnRoomEnter(actor->EntityRef(), room->EntityRef());
    CalculMainRoomOfActor(f, actor);
}

void RoomSystem::RemoveRoomFromPlayer(Frame& f, Match::Actor* actor, Match::Room* room) {
    const int32_t slot = FindSlot(actor->Fields._rooms, room->EntityRef());
    if (slot < 0) {
        return;
    }
    // Cleared before the main room is computed, otherwise the room being left could be chosen
    // again.
    actor->Fields._rooms[slot] = EntityRef::None;
    if (!actor->Fields.isEscaped) {
        f.Events().OnRoomExit(actor->EntityRef(), room->EntityRef());
        CalculMainRoomOfActor(f, actor);
    }
}

void RoomSystem::RemovePlayerFromRoom(Frame& f, Match::Actor* actor, Match::Room* room) {
    (void)f;
    const int32_t slot = FindSlot(room->Fields._players, actor->EntityRef());
    if (slot >= 0) {
        room->Fields._players[slot] = EntityRef::None;
    }
}

void RoomSystem::CalculMainRoomOfActor(Frame& f, Match::Actor* actor) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    if (map == nullptr) {
        return;
    }
    const Lockstep::FPVector2 facing = Utils::Facing(actor->Transform2D.Rotation);
    const Room* interior = nullptr;
    const Room* exterior = nullptr;
    // Starting from the largest value lets the first room of each kind win its comparison.
    FP interiorAngle = FP::MaxValue;
    FP exteriorAngle = FP::MaxValue;
    for (const EntityRef& slot : actor->Fields._rooms) {
        const Room* room = slot == EntityRef::None ? nullptr : f.GetRoom(EntityRefRoom(slot));
        if (room == nullptr) {
            continue;
        }
        // The angle lies between the actor's facing and the direction to the room's centre;
        // distance plays no part. The comparisons are strict, so on a tie the room in the earlier
        // slot stays.
        const FP angle = Lockstep::FPVector2::Angle(room->Fields.position - actor->Transform2D.Position, facing);
        if (RoomDataOf(*map, *room).editorData.isExterior) {
            if (angle < exteriorAngle) {
                exteriorAngle = angle;
                exterior = room;
            }
        } else if (angle < interiorAngle) {
            interiorAngle = angle;
            interior = room;
        }
    }
    // An interior room wins whatever its angle: with an interior room at 80 degrees and an
    // exterior one at 10, the interior room is taken.
    if (interior != nullptr) {
        ChangeActorRegions(actor, interior);
        actor->Fields.isInExterior = false;
    } else if (exterior != nullptr) {
        ChangeActorRegions(actor, exterior);
        actor->Fields.isInExterior = true;
    }
}

void RoomSystem::CalculRoomRegionBitMask(Frame& f, Match::Room* room) {
    uint64_t mask = 0;
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    // Without a map or a navigation mesh the mask stays 0, which blocks no region.
    const Lockstep::NavMesh* mesh = map != nullptr ? map->BotNavMesh() : nullptr;
    if (mesh != nullptr) {
        for (const DestructibleData& prop : RoomDataOf(*map, *room).staticDestructibles) {
            // The disabled state is looked up under the prop's index plus one: the prop with index
            // 4 is asked for as 5.
            if (ZudiduUtils::IsDestructibleDisabled(f, prop.index + 1)) {
                continue;
            }
            // Regions are found by name, here the decimal text of the number. An unknown name adds
            // nothing. Region 70 sets bit 6, the same bit as region 6, so the two are blocked
            // together.
            if (const std::optional<int32_t> region = mesh->RegionIndex(std::to_string(prop.regionIndex))) {
                mask |= uint64_t{1} << (*region % 64);
            }
        }
    }
    room->Fields.destructiblesRegionsActive = mask;
}

void RoomSystem::ChangeActorRegions(Match::Actor* actor, const Match::Room* room) {
    if (actor->Fields.controllerType != CONTROLLER_TYPE::AI) {
        return;
    }
    const uint64_t blocked = room->Fields.destructiblesRegionsActive;
    // Both calls are needed: a mask of binary 101 switches bits 0 and 2 off, and its complement
    // switches on the regions that a previous room had blocked.
    actor->NavMeshAgent.SetRegionsInactive(blocked);
    actor->NavMeshAgent.SetRegionsActive(~blocked);
    // A path found earlier was searched with the old regions, so it has to be searched again.
    actor->NavMeshAgent.ForceRepath();
}

}  // namespace Match

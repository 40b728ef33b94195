#pragma once
// ZudiduUtils: the prison map questions the match's rules ask.
//
// Static destructibles are static colliders of the map: ids 1 to maxStaticDestructibles
// (of the global record) name static destructibles 0 to maxStaticDestructibles - 1, id c
// naming destructible c - 1; other colliders carry larger ids and entities report id 0. A
// caller holding a destructible index i passes i + 1. Ids outside 1..maxStaticDestructibles
// are never static destructibles, and never read a bit of the destroyed set.
//
// Rooms: GetRoomForPosition walks the active rooms in entity order and their used trigger
// slots in order, and returns the first room one of whose trigger rectangles (the trigger's
// position, its body's box extents as half sizes, its rotation; edges included) holds the
// point.
//
// Bots: GetActorTargetFromBB reads the actor a bot's blackboard names under "ActorTarget".

#include <cstdint>

#include "platform/sim/FPVector2.h"
#include "sim/state/EntityRef.h"

namespace Match {

class Frame;
class WeaponData;
class ZudiduMapData;
struct Actor;
struct Room;

class ZudiduUtils {
public:
    // The match's prison map; null for a frame without an asset database or without a map.
    // A map asset of another class throws InvalidCast.
    static const ZudiduMapData* GetMap(const Frame& f);
    // Whether the collider id names a static destructible: 1 <= id <= maxStaticDestructibles.
    static bool IsStaticADestructible(const Frame& f, int32_t colliderId);
    // Whether the static destructible the collider id names has been destroyed (its bit in
    // disabledStaticDestructibles); false for an id that names none of the 1024.
    static bool IsDestructibleDisabled(const Frame& f, int32_t colliderId);
    // The first room one of whose triggers holds the point, or null.
    static Room* GetRoomForPosition(Frame& f, Lockstep::FPVector2 position);
    // Whether one of the actor's room slots holds the room.
    static bool IsInSameRoom(const Frame& f, EntityRef room, const Actor& actor);
    // The actor's stock of the weapon's ammunition type; 0 for NONE.
    static int32_t GetAmmoOfWeapon(const Actor& actor, const WeaponData& weapon);
    // The actor the bot's blackboard holds under "ActorTarget" when it is live, alive and
    // has not escaped; otherwise the key is cleared and the answer is null. The bot must
    // have blackboard memory.
    static Actor* GetActorTargetFromBB(Frame& f, EntityRef bot);
};

}  // namespace Match

/*
 * Turns two macro tables of signals into types. Each row gives a signal's name, its frame array,
 * its parameters and its arguments, and the tables are expanded twice here: first into one
 * abstract interface per signal, then into the method declarations of FrameSignals. A raiser calls
 * the FrameSignals method without naming a frame; the object holds the frame and hands it to each
 * handler as the first argument. SignalHandler ties a handler to the number of its system, which
 * is what the enabled check needs. Since both expansions read the same rows, the parameters of an
 * interface and of its dispatching method cannot drift apart.
 */
#pragma once
// Signals: the synchronous calls by which one rule hands work to the systems that deal with
// it, inside the simulation of one frame. A system handles signal X by implementing
// ISignalX; the frame keeps, per signal, the systems that implement it in list order (built
// once, when the frame is made) and FrameSignals::X calls the handler of each of them whose
// bit is set in the frame's enabled systems, reading the bit before each call. Parameters
// passed by value reach each handler as the raiser passed them; by-reference parameters are
// shared by all handlers and the raiser; through a pointer a handler changes the entity.
//
// Signal list: S(Name, frame array, (parameters), (arguments)).

#include <cstdint>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/NavMeshAgent.h"
#include "platform/sim/PlayerRef.h"
#include "sim/state/AssetRefs.h"
#include "sim/state/CollisionInfo.h"
#include "sim/state/EntityRef.h"
#include "sim/state/EntityTypes.h"
#include "sim/state/HitEffectParams.h"

namespace Lockstep {
// Declarations are enough here, because the signal signatures use these types only through
// pointers. A handler that reads or writes their members has to include the definitions itself.
struct NavMeshSteeringData;
struct NavMeshAvoidanceData;
struct NavMeshAvoidanceCandidate;
}  // namespace Lockstep

namespace Match {

// The interfaces take the frame by reference and FrameSignals stores a pointer to it, so this
// header does not need the definition of Frame.
class Frame;
struct Entity;
// Declares each entity kind as a struct; Id and Capacity are part of the list's row format and are
// ignored here. This must come before the tables are expanded, because their parameters use
// qualified names such as Match::Actor, and a qualified name in a parameter does not declare the
// type, it has to find an earlier declaration.
#define MATCH_FORWARD_KIND(Kind, Id, Capacity) struct Kind;
MATCH_ENTITY_KINDS(MATCH_FORWARD_KIND)
#undef MATCH_FORWARD_KIND

using Lockstep::FP;
using Lockstep::FPVector2;

// Strips one pair of parentheses. The tables wrap each parameter list in parentheses so that its
// commas do not split it into several macro arguments; writing MATCH_UNPAREN directly before such
// a list makes the list the macro's own arguments. For GameOver, MATCH_UNPAREN (EntityRef actor,
// bool isWin) becomes EntityRef actor, bool isWin. It is not undefined at the end of this header,
// and neither are the two tables, so a file that includes it can expand them again.
#define MATCH_UNPAREN(...) __VA_ARGS__

// A row's argument list must repeat its parameter names in the same order, since that is how a
// call is passed on. The array has a column of its own because its name does not follow from the
// signal's: OnPlayerDataSet uses _ISignalOnPlayerDataSet, and OnEntityCreated uses
// _ISignalOnEntityCreateSystems. With reference parameters such as resetAgent or canAvoid, a later
// handler sees what an earlier one wrote and may overwrite it, so the order of the systems can
// decide the result. Do not put a line comment inside the table: the backslash joins the lines
// first, so the comment would swallow the rows below it.
#define MATCH_SIGNALS(S)                                                                                              \
    S(OnCastAOE, _ISignalOnCastAOESystems, (CastParams _params, const HitEffector* _AOEData), (_params, _AOEData))   \
    S(OnActorUnhidden, _ISignalOnActorUnhiddenSystems, (EntityRef actor), (actor))                                   \
    S(OnCollisionActorDestructible, _ISignalOnCollisionActorDestructibleSystems,                                     \
      (EntityRef actor, EntityRef destructible), (actor, destructible))                                              \
    S(DamageDestructible, _ISignalDamageDestructibleSystems,                                                         \
      (int32_t index, EntityRef destructible, FP damage, EntityRef actor, bool dynamic),                             \
      (index, destructible, damage, actor, dynamic))                                                                 \
    S(DestroyDestructible, _ISignalDestroyDestructibleSystems, (int32_t index, bool dynamic), (index, dynamic))      \
    S(DestroyDynamicDestructible, _ISignalDestroyDynamicDestructibleSystems, (EntityRef destructible),               \
      (destructible))                                                                                                \
    S(CreateExitPoint, _ISignalCreateExitPointSystems, (Match::Actor * actor), (actor))                              \
    S(GameOver, _ISignalGameOverSystems, (EntityRef actor, bool isWin), (actor, isWin))                              \
    S(GlobalGameOver, _ISignalGlobalGameOverSystems, (bool isWin), (isWin))                                          \
    S(OnHit, _ISignalOnHitSystems, (HitEffectParams hitEffect), (hitEffect))                                         \
    S(OnDied, _ISignalOnDiedSystems, (HitEffectParams hitEffect), (hitEffect))                                       \
    S(OnPickupInitialized, _ISignalOnPickupInitializedSystems, (EntityRef pickup), (pickup))                         \
    S(CreatePickup, _ISignalCreatePickupSystems,                                                                     \
      (const PickupData* data, FPVector2 position, FP Rotation, FPVector2 direction, FP force,                       \
       EntityRef persistentEntity),                                                                                  \
      (data, position, Rotation, direction, force, persistentEntity))                                                \
    S(CreateMultiplePickups, _ISignalCreateMultiplePickupsSystems,                                                   \
      (FPVector2 position, AssetRefChestLootableData table), (position, table))                                      \
    S(SpawnMoney, _ISignalSpawnMoneySystems, (FPVector2 position, FP amount), (position, amount))                    \
    S(CollectPickup, _ISignalCollectPickupSystems, (EntityRef pickup), (pickup))                                     \
    S(OnCastProjectile, _ISignalOnCastProjectileSystems, (CastParams _params, const HitEffector* _projectileData),   \
      (_params, _projectileData))                                                                                    \
    S(ConfigureWeapon, _ISignalConfigureWeaponSystems,                                                               \
      (Match::Actor * _actor, Match::Weapon * _weapon, const WeaponData* _weaponData),                               \
      (_actor, _weapon, _weaponData))                                                                                \
    S(SwitchWeapon, _ISignalSwitchWeaponSystems, (Match::Actor * _actor, int32_t index), (_actor, index))            \
    S(OnCollisionDynamicActorExit, _ISignalOnCollisionDynamicActorExitSystems,                                       \
      (Match::Actor * actor, Match::Exit * exit, DynamicCollisionInfo info), (actor, exit, info))                    \
    S(OnTriggerDynamicActorExit, _ISignalOnTriggerDynamicActorExitSystems,                                           \
      (Match::Actor * actor, Match::Exit * exit, DynamicCollisionInfo info), (actor, exit, info))                    \
    S(OnCollisionDynamicActorRoomTrigger, _ISignalOnCollisionDynamicActorRoomTriggerSystems,                         \
      (Match::Actor * actor, Match::RoomTrigger * roomTrigger, DynamicCollisionInfo info), (actor, roomTrigger, info)) \
    S(OnTriggerDynamicActorRoomTrigger, _ISignalOnTriggerDynamicActorRoomTriggerSystems,                             \
      (Match::Actor * actor, Match::RoomTrigger * roomTrigger, DynamicCollisionInfo info), (actor, roomTrigger, info)) \
    S(OnPlayerDataSet, _ISignalOnPlayerDataSet, (Lockstep::PlayerRef player), (player))                              \
    S(OnEntityCreated, _ISignalOnEntityCreateSystems, (Match::Entity * entity), (entity))                            \
    S(OnEntityDestroy, _ISignalOnEntityDestroySystems, (Match::Entity * entity), (entity))                           \
    S(OnCollisionStatic, _ISignalOnCollisionStaticSystems, (StaticCollisionInfo info), (info))                       \
    S(OnCollisionDynamic, _ISignalOnCollisionDynamicSystems, (DynamicCollisionInfo info), (info))                    \
    S(OnTriggerStatic, _ISignalOnTriggerStaticSystems, (StaticCollisionInfo info), (info))                           \
    S(OnTriggerDynamic, _ISignalOnTriggerDynamicSystems, (DynamicCollisionInfo info), (info))                        \
    S(OnNavMeshTargetReached, _ISignalOnNavMeshTargetReachedSystems,                                                 \
      (Lockstep::NavMeshAgent * agent, Match::Entity * entity, bool& resetAgent), (agent, entity, resetAgent))       \
    S(OnNavMeshWaypointReached, _ISignalOnNavMeshWaypointReachedSystems,                                             \
      (Lockstep::NavMeshAgent * agent, Match::Entity * entity, FPVector2 waypoint,                                   \
       Lockstep::NavMeshWaypointFlags waypointFlags, bool& resetAgent),                                              \
      (agent, entity, waypoint, waypointFlags, resetAgent))                                                          \
    S(OnNavMeshSearchFailed, _ISignalOnNavMeshSearchFailedSystems,                                                   \
      (Lockstep::NavMeshAgent * agent, Match::Entity * entity, bool& resetAgent), (agent, entity, resetAgent))       \
    S(OnNavMeshUpdateSteering, _ISignalOnNavMeshUpdateSteeringSystems,                                               \
      (Lockstep::NavMeshAgent * agent, Match::Entity * entity, Lockstep::NavMeshSteeringData * data),                \
      (agent, entity, data))                                                                                         \
    S(OnNavMeshUpdateAvoidance, _ISignalOnNavMeshUpdateAvoidanceSystems,                                             \
      (Lockstep::NavMeshAgent * agentA, Match::Entity * entityA, Lockstep::NavMeshAgent * agentB,                    \
       Match::Entity * entityB, Lockstep::NavMeshAvoidanceData * data),                                              \
      (agentA, entityA, agentB, entityB, data))                                                                      \
    S(OnNavMeshCanAvoid, _ISignalOnNavMeshCanAvoidSystems,                                                           \
      (Lockstep::NavMeshAgent * agentA, Match::Entity * entityA, Lockstep::NavMeshAgent * agentB,                    \
       Match::Entity * entityB, bool& canAvoid),                                                                     \
      (agentA, entityA, agentB, entityB, canAvoid))                                                                  \
    S(OnNavMeshBeforeComputeAvoidance, _ISignalOnNavMeshBeforeComputeAvoidanceSystems,                               \
      (Lockstep::NavMeshAgent * agentA, Match::Entity * entityA, Lockstep::NavMeshAgent * agentB,                    \
       Match::Entity * entityB, bool& ignoreAvoidanceA, bool& ignoreAvoidanceB),                                     \
      (agentA, entityA, agentB, entityB, ignoreAvoidanceA, ignoreAvoidanceB))                                        \
    S(OnNavMeshPostProcessAvoidanceCandidates, _ISignalOnNavMeshPostProcessAvoidanceCandidatesSystems,               \
      (Lockstep::NavMeshAgent * agent, Match::Entity * entity, Lockstep::NavMeshAvoidanceCandidate * &vos,           \
       int32_t & voCount),                                                                                           \
      (agent, entity, vos, voCount))

// The created and destroy signal of every entity kind (OnActorCreated, OnActorDestroy...),
// raised by the frame's create operation and its end-of-tick destruction.
#define MATCH_KIND_SIGNALS(S)                                                                         \
    S(OnAOECreated, _ISignalOnAOECreatedSystems, (Match::AOE * entity), (entity))                     \
    S(OnActorCreated, _ISignalOnActorCreatedSystems, (Match::Actor * entity), (entity))               \
    S(OnDynamicDestructibleCreated, _ISignalOnDynamicDestructibleCreatedSystems,                      \
      (Match::DynamicDestructible * entity), (entity))                                                \
    S(OnDoorCreated, _ISignalOnDoorCreatedSystems, (Match::Door * entity), (entity))                  \
    S(OnExitCreated, _ISignalOnExitCreatedSystems, (Match::Exit * entity), (entity))                  \
    S(OnHideCreated, _ISignalOnHideCreatedSystems, (Match::Hide * entity), (entity))                  \
    S(OnPickupCreated, _ISignalOnPickupCreatedSystems, (Match::Pickup * entity), (entity))            \
    S(OnProjectileCreated, _ISignalOnProjectileCreatedSystems, (Match::Projectile * entity), (entity)) \
    S(OnRoomCreated, _ISignalOnRoomCreatedSystems, (Match::Room * entity), (entity))                  \
    S(OnRoomTriggerCreated, _ISignalOnRoomTriggerCreatedSystems, (Match::RoomTrigger * entity), (entity)) \
    S(OnWeaponCreated, _ISignalOnWeaponCreatedSystems, (Match::Weapon * entity), (entity))            \
    S(OnAOEDestroy, _ISignalOnAOEDestroySystems, (Match::AOE * entity), (entity))                     \
    S(OnActorDestroy, _ISignalOnActorDestroySystems, (Match::Actor * entity), (entity))               \
    S(OnDynamicDestructibleDestroy, _ISignalOnDynamicDestructibleDestroySystems,                      \
      (Match::DynamicDestructible * entity), (entity))                                                \
    S(OnDoorDestroy, _ISignalOnDoorDestroySystems, (Match::Door * entity), (entity))                  \
    S(OnExitDestroy, _ISignalOnExitDestroySystems, (Match::Exit * entity), (entity))                  \
    S(OnHideDestroy, _ISignalOnHideDestroySystems, (Match::Hide * entity), (entity))                  \
    S(OnPickupDestroy, _ISignalOnPickupDestroySystems, (Match::Pickup * entity), (entity))            \
    S(OnProjectileDestroy, _ISignalOnProjectileDestroySystems, (Match::Projectile * entity), (entity)) \
    S(OnRoomDestroy, _ISignalOnRoomDestroySystems, (Match::Room * entity), (entity))                  \
    S(OnRoomTriggerDestroy, _ISignalOnRoomTriggerDestroySystems, (Match::RoomTrigger * entity), (entity)) \
    S(OnWeaponDestroy, _ISignalOnWeaponDestroySystems, (Match::Weapon * entity), (entity))

// Makes the interface of one signal; Array and Args are not used in this expansion. The comma
// after the frame parameter means that every row needs at least one parameter, as an empty list
// would leave a dangling comma. The method is pure virtual, so when a row's parameters change, a
// system still written for the old ones stays abstract and can no longer be created, rather than
// silently missing the signal. Each interface has a method of a different name, so one system can
// inherit several of them without a clash.
#define MATCH_SIGNAL_INTERFACE(Name, Array, Params, Args)          \
    class ISignal##Name {                                          \
    public:                                                        \
        virtual ~ISignal##Name() = default;                        \
        virtual void Name(Frame& f, MATCH_UNPAREN Params) = 0;     \
    };
// A signal name may stand in only one of the two tables, because a second row of that name would
// define the same interface class again. The per-kind table is written out by hand and not derived
// from MATCH_ENTITY_KINDS: a new entity kind gets its forward declaration by itself, but its
// created and destroy signals exist only once two rows are added.
MATCH_SIGNALS(MATCH_SIGNAL_INTERFACE)
MATCH_KIND_SIGNALS(MATCH_SIGNAL_INTERFACE)
#undef MATCH_SIGNAL_INTERFACE

// One system of a signal's array: its position in the system list (its runtime index, the
// bit of the enabled set) and its handler.
template <class I>
struct SignalHandler {
    // Minus one means that no system has been assigned. It is not a usable bit number, so a real
    // index must be stored before the entry is used for dispatch. The index is kept beside the
    // handler because the signal interface offers no way to ask a handler for it.
    int32_t RuntimeIndex = -1;
    // Points to the interface part of a system, through which the virtual call is made. The entry
    // does not own the system and deletes nothing, so the system has to outlive it.
    I* Handler = nullptr;
};

// FrameSignals: the dispatching methods, one per signal (see the top of this file).
class FrameSignals {
public:
    // The pointer is stored as given and is not owned, so the frame must live at least as long as
    // this object. The constructor is explicit so that a plain Frame pointer does not turn into a
    // dispatcher by accident.
    explicit FrameSignals(Frame* frame) : _f(frame) {}

// The raiser's side of a signal has the handler's parameters without the frame, which comes from
// _f. GameOver is thus declared as GameOver(EntityRef actor, bool isWin), while its handler
// receives the frame, actor and isWin. The methods return nothing, so a raiser gets an answer back
// only through a reference parameter or through the object behind a pointer. For a reference such
// as canAvoid, the raiser has to set a starting value, because it keeps that value when no handler
// runs.
#define MATCH_SIGNAL_DISPATCH_DECL(Name, Array, Params, Args) void Name(MATCH_UNPAREN Params);
    // Both tables feed one class, so raising a per-kind signal such as OnDoorCreated looks the
    // same as raising any other.
    MATCH_SIGNALS(MATCH_SIGNAL_DISPATCH_DECL)
    MATCH_KIND_SIGNALS(MATCH_SIGNAL_DISPATCH_DECL)
#undef MATCH_SIGNAL_DISPATCH_DECL

private:
    // The frame whose handlers are called. Copying a FrameSignals copies this pointer, so the copy
    // still dispatches to the frame of the original and not to a new one.
    Frame* _f;
};

}  // namespace Match

/*
 * Lays out each entity kind as one flat record and gathers the pools of all kinds in a single
 * store. The header sits at offset 0, so a pointer to it and a pointer to its record can be
 * converted into each other, which the casts depend on. One kind list drives the checks, the
 * pools, the list headers and the slot accessors, and so keeps them in the same order. Moving a
 * member changes the byte layout of the record and of the store around it.
 */
#pragma once
// The entity records of the eleven kinds (the header Entity, the kind's components in
// record order, then the kind's Fields record) and the entity store _entities_: the eleven
// pools in kind order, then their eleven headers. Everything is plain data, so a record, a
// pool or the whole store copies bytewise.

#include <cstdint>
#include <type_traits>

#include "platform/sim/AIBlackboardComponent.h"
#include "platform/sim/DynamicBody.h"
#include "platform/sim/NavMeshAgent.h"
#include "platform/sim/Transform2D.h"
#include "platform/sim/ViewTemplate.h"
#include "sim/state/Components.h"
#include "sim/state/Entity.h"
#include "sim/state/EntityFields.h"
#include "sim/state/Input.h"

namespace Match {

// Has a transform but no body, so GetDynamicBody gives null for it.
struct AOE {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    AOEFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

// The only kind with a KCC and an AIBlackboardComponent, which is why the getters of those two
// cast to Actor and need no switch.
struct Actor {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    // The member has the name of its type and hides it inside the struct, so the type has to be
    // written with its namespace.
    Match::KCC KCC;
    Lockstep::DynamicBody DynamicBody;
    Match::Stats Stats;
    Match::Properties Properties;
    Lockstep::ViewTemplate ViewTemplate;
    int32_t _padding0 = 0;
    Match::InputComponent InputComponent;
    Lockstep::NavMeshAgent NavMeshAgent;
    Lockstep::AIBlackboardComponent AIBlackboardComponent;
    int32_t _padding1 = 0;
    Match::Ammunition Ammunition;
    Match::Pushable Pushable;
    ActorFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
    // A reused slot gives the same index again, so this number tells slots apart, not entities
    // over time; EntityRef() also carries the version.
    int32_t EntityIndex() const { return _entity._ref._index; }
};

struct DynamicDestructible {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    Lockstep::DynamicBody DynamicBody;
    Lockstep::ViewTemplate ViewTemplate;
    int32_t _padding0 = 0;
    Match::Pushable Pushable;
    DynamicDestructibleFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

struct Door {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    Lockstep::DynamicBody DynamicBody;
    DoorFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

struct Exit {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    Lockstep::DynamicBody DynamicBody;
    ExitFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

struct Hide {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    Lockstep::DynamicBody DynamicBody;
    HideFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

struct Pickup {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    Lockstep::DynamicBody DynamicBody;
    Lockstep::ViewTemplate ViewTemplate;
    int32_t _padding0 = 0;
    PickupFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

struct Projectile {
    Entity _entity;
    // Comes before the transform here, while Pickup and Weapon have the transform first.
    Lockstep::ViewTemplate ViewTemplate;
    int32_t _padding0 = 0;
    Lockstep::Transform2D Transform2D;
    ProjectileFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

// Has neither transform nor body, so both getters give null; its place is Fields.position.
struct Room {
    Entity _entity;
    RoomFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

struct RoomTrigger {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    Lockstep::DynamicBody DynamicBody;
    RoomTriggerFields Fields;
    // RoomTriggerFields is a lone 12-byte reference, so the record needs four more bytes to end on
    // a multiple of 8.
    int32_t _padding0 = 0;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

struct Weapon {
    Entity _entity;
    Lockstep::Transform2D Transform2D;
    Lockstep::ViewTemplate ViewTemplate;
    int32_t _padding0 = 0;
    WeaponFields Fields;
    Match::EntityRef EntityRef() const { return _entity._ref; }
};

// Standard layout with the header at offset 0 is what makes the cast from Entity* to the record
// valid.
#define MATCH_ENTITY_RECORD_CHECK(Kind, Id, Capacity)                              \
    static_assert(std::is_standard_layout_v<Kind> && offsetof(Kind, _entity) == 0); \
    static_assert(std::has_unique_object_representations_v<Kind>, #Kind " has padding");
MATCH_ENTITY_KINDS(MATCH_ENTITY_RECORD_CHECK)
#undef MATCH_ENTITY_RECORD_CHECK

// The entity store. Kind(i) is the address of slot i of that kind's pool; an index outside
// 0..capacity-1 (negative included) throws IndexOutOfRange.
struct _entities_ {
#define MATCH_ENTITY_POOL(Kind, Id, Capacity) Match::Kind _##Kind[Capacity];
    MATCH_ENTITY_KINDS(MATCH_ENTITY_POOL)
#undef MATCH_ENTITY_POOL
#define MATCH_ENTITY_HEADER(Kind, Id, Capacity) EntityCollectionHeader Kind##Header;
    MATCH_ENTITY_KINDS(MATCH_ENTITY_HEADER)
#undef MATCH_ENTITY_HEADER
    int32_t _padding0 = 0;

// For Actor this makes Actor(i), which looks up _Actor[i]. The function hides the type of the same
// name, hence the Match:: in front of it.
#define MATCH_ENTITY_SLOT(Kind, Id, Capacity)                                       \
    Match::Kind* Kind(int32_t index) { return ::Match::FixedAt(_##Kind, index, #Kind); } \
    const Match::Kind* Kind(int32_t index) const { return ::Match::FixedAt(_##Kind, index, #Kind); }
    MATCH_ENTITY_KINDS(MATCH_ENTITY_SLOT)
#undef MATCH_ENTITY_SLOT
};

// Eleven headers of 12 bytes make 132, and the closing _padding0 brings them to 136, a multiple of
// 8.
static_assert(std::has_unique_object_representations_v<_entities_>);

}  // namespace Match

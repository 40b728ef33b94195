#pragma once
// Entity: the header at the start of every entity record (flags, the slot's own reference,
// the links of the used or free list), and EntityCollectionHeader, the list heads and
// hand-out count of one pool.
//
// A slot is untouched (never handed out: flags 0, version 1, in no list), live (Active,
// maybe Culled; in the used list; even version), pending (Active | DestroyPending; still in
// the used list, skipped by getters and walks until the tick ends) or free (flags 0, odd
// version, record zero apart from the header, in the free list).

#include <cstdint>
#include <type_traits>

#include "platform/sim/AIBlackboardComponent.h"
#include "platform/sim/DynamicBody.h"
#include "platform/sim/Transform2D.h"
#include "sim/state/EntityRef.h"
#include "sim/state/EntityTypes.h"

namespace Match {

struct Actor;
struct DynamicDestructible;
struct Door;
struct KCC;

struct Entity {
    EntityFlags _flags = EntityFlags::None;
    Match::EntityRef _ref;
    int32_t _prev = -1;
    int32_t _next = -1;

    EntityTypes Type() const { return _ref._type; }
    Match::EntityRef EntityRef() const { return _ref; }
    bool Has(EntityFlags flags) const { return (_flags & flags) == flags; }

    // The component of the entity's kind, null when the kind has none.
    Lockstep::Transform2D* GetTransform2D();
    Lockstep::DynamicBody* GetDynamicBody();
    KCC* GetKCC();
    Lockstep::AIBlackboardComponent* GetAIBlackboardComponent();
    // No kind has these: always null.
    void* GetAnimator() { return nullptr; }
    void* GetCustomAnimator() { return nullptr; }
    void* GetCharacterController3D() { return nullptr; }
    void* GetTransform3D() { return nullptr; }
};

static_assert(std::has_unique_object_representations_v<Entity>);
static_assert(sizeof(Entity) == 24);

// The record of the entity's kind when it is of that kind, else null (null for null).
Actor* CastToActor(Entity* entity);
DynamicDestructible* CastToDynamicDestructible(Entity* entity);
Door* CastToDoor(Entity* entity);

struct EntityCollectionHeader {
    // Head of the free list, -1 when empty.
    int32_t FreePtr = -1;
    // Head of the used list (the newest entity), -1 when empty.
    int32_t UsedPtr = -1;
    // Slots ever handed out from the never-used end of the pool; it never decreases.
    int32_t Count = 0;
};

static_assert(std::has_unique_object_representations_v<EntityCollectionHeader>);

}  // namespace Match

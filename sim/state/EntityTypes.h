#pragma once
// The entity kinds of a match, their type ids and pool capacities, and the flags of an
// entity slot. The order of MATCH_ENTITY_KINDS is the order of the pools in the entity
// store, of their headers, of serialisation and of every walk over all kinds.

#include <cstdint>
#include <string>

// X(Kind, type id, capacity)
#define MATCH_ENTITY_KINDS(X)      \
    X(AOE, 1, 128)                 \
    X(Actor, 2, 64)                \
    X(DynamicDestructible, 3, 512) \
    X(Door, 4, 120)                \
    X(Exit, 5, 8)                  \
    X(Hide, 6, 512)                \
    X(Pickup, 7, 512)              \
    X(Projectile, 8, 128)          \
    X(Room, 9, 128)                \
    X(RoomTrigger, 10, 256)        \
    X(Weapon, 11, 128)

namespace Match {

enum class EntityTypes : int32_t {
    None = 0,
#define MATCH_ENTITY_TYPE_VALUE(Kind, Id, Capacity) Kind = Id,
    MATCH_ENTITY_KINDS(MATCH_ENTITY_TYPE_VALUE)
#undef MATCH_ENTITY_TYPE_VALUE
};

constexpr int32_t EntityTypeCount = 11;
// Every slot of every pool: 128 + 64 + 512 + 120 + 8 + 512 + 512 + 128 + 128 + 256 + 128.
constexpr int32_t EntitySlotCount = 2496;

constexpr bool IsEntityType(int32_t type) { return type >= 1 && type <= EntityTypeCount; }

// The enumeration name of a type ("Actor", "None"), or its number for a value that names
// no kind.
std::string EntityTypeName(EntityTypes type);

enum class EntityFlags : int32_t {
    None = 0,
    Active = 1,
    DestroyPending = 2,
    Culled = 4,
    NotCullable = 8,
};

constexpr EntityFlags operator|(EntityFlags a, EntityFlags b) {
    return static_cast<EntityFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr EntityFlags operator&(EntityFlags a, EntityFlags b) {
    return static_cast<EntityFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr EntityFlags operator~(EntityFlags a) { return static_cast<EntityFlags>(~static_cast<int32_t>(a)); }
constexpr EntityFlags& operator|=(EntityFlags& a, EntityFlags b) { return a = a | b; }
constexpr EntityFlags& operator&=(EntityFlags& a, EntityFlags b) { return a = a & b; }

}  // namespace Match

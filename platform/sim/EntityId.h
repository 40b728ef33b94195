#pragma once
// EntityId: how the physics and the navigation name an entity of the host frame: the slot
// index, its version and the entity kind (type id), in the layout of the frame's own entity
// references. Type 0 means none (a static collider, or no entity).

#include <cstdint>
#include <type_traits>

namespace Lockstep {

struct EntityId {
    int32_t Index = 0;
    int32_t Version = 0;
    int32_t Type = 0;

    static constexpr EntityId None() { return {}; }
    constexpr bool IsValid() const { return Type != 0; }

    friend constexpr bool operator==(EntityId, EntityId) = default;
};

static_assert(std::has_unique_object_representations_v<EntityId>);

}  // namespace Lockstep

#pragma once
// ViewTemplate: which presentation template shows an entity, as a component of the frame's
// entity records. The template is an EntityView asset (found by its identifier when the
// rules set it); the presentation creates the entity's view from it. The simulation itself
// never reads it. Serialised as the asset id.

#include <cstdint>
#include <type_traits>

#include "platform/sim/Asset.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/BitStream.h"

namespace Lockstep {

// The presentation template of an entity kind (an asset with no simulated data).
class EntityView : public Asset {};

struct ViewTemplate {
    AssetRefT<EntityView> View;

    void Serialize(BitStream& stream) { View.Serialize(stream); }

    friend constexpr bool operator==(const ViewTemplate&, const ViewTemplate&) = default;
};

static_assert(std::has_unique_object_representations_v<ViewTemplate>);

}  // namespace Lockstep

#pragma once
// Transform2D: the position and rotation (radians) of an entity or a placed object. A
// rotation r faces (-sin r, cos r). Serialised as Position then Rotation.

#include "platform/sim/BitStream.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

struct Transform2D {
    FPVector2 Position;
    FP Rotation;

    void Serialize(BitStream& stream) {
        stream.Serialize(Position);
        stream.Serialize(Rotation);
    }

    friend constexpr bool operator==(const Transform2D& a, const Transform2D& b) = default;
};

static_assert(std::has_unique_object_representations_v<Transform2D>);

}  // namespace Lockstep

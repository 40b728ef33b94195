#pragma once
// StaticCollider2D: one collider of the map's static geometry, as the map asset holds it:
// a shape placed by a transform, on the physics layer named Layer, a trigger or a solid,
// with the collider id the rules know it by. Ids 1 to the map's number of static
// destructibles are the static destructibles (id c is destructible c - 1); walls and other
// solids use larger ids. Hits on entities report id 0.
//
// Registered with the asset database as the record "StaticCollider2D" (fields "Shape",
// "Transform", "Layer", "IsTrigger", "Id"; see RegisterPhysicsAssetClasses).

#include <cstdint>
#include <string>

#include "platform/sim/Shape2DConfig.h"
#include "platform/sim/Transform2D.h"

namespace Lockstep {

struct StaticCollider2D {
    Shape2DConfig Shape;
    Transform2D Transform;
    std::string Layer;
    bool IsTrigger = false;
    int32_t Id = 0;
};

}  // namespace Lockstep

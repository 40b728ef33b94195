#pragma once
// The records the physics step hands to its host for each contact it finds: a body against
// a static collider of the map (StaticContact2D) or two bodies (DynamicContact2D). They
// live for the duration of the callbacks of one step.
//
// Contact data: Point is a point where the shapes meet (on the surface of the collider or
// of body A), Normal the unit direction that separates them (from the static collider
// towards the body; from body A towards body B), Penetration how deep they overlap (0 when
// they just touch).
//
// Ignore (IgnoreCollision) stops the step from resolving the contact: it is set by the
// host's manifold filter or by a handler of the collision callback (for example to let an
// actor walk through a destroyed prop). Trigger contacts are never resolved.

#include <cstdint>

#include "platform/sim/EntityId.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

struct DynamicBody;
struct StaticCollider2D;
struct Transform2D;

// A body as the host frame hands it to the physics: its entity, its transform and its
// body component (both inside the frame's entity records).
struct PhysicsBodyEntry {
    EntityId Entity;
    Transform2D* Transform = nullptr;
    DynamicBody* Body = nullptr;
};

struct StaticContact2D {
    PhysicsBodyEntry Body;
    const StaticCollider2D* Collider = nullptr;
    // Position of the collider in the map's list.
    int32_t ColliderIndex = -1;
    FPVector2 Point;
    FPVector2 Normal;
    FP Penetration;
    bool IsTrigger = false;
    bool Ignore = false;

    void IgnoreCollision(bool ignore = true) { Ignore = ignore; }
};

struct DynamicContact2D {
    // A comes before B in the host's body order.
    PhysicsBodyEntry A;
    PhysicsBodyEntry B;
    FPVector2 Point;
    FPVector2 Normal;
    FP Penetration;
    bool IsTrigger = false;
    bool Ignore = false;

    void IgnoreCollision(bool ignore = true) { Ignore = ignore; }
};

}  // namespace Lockstep

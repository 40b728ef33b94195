#pragma once
// The ground world the 3D physics hands its colliders to. Every collider of the scene is a
// footprint: its outline on the ground plane (world x and z, in the fixed point of the 2D
// geometry; see ColliderShape.h) at its place, moving (it belongs to a rigid body or a
// character controller, or lies under one, or it has moved since it was first placed) or not. The engine keeps the heights, the
// filters (enabled, active, layer, trigger, ignored pairs) and what contacts mean; the host
// finds which footprints meet, quickly.
//
// Place hands over the whole list before the queries that follow (an index is
// a place in that list, the colliders' creation order); Move tells of one moving footprint
// that moved since. Answers list indices in ascending order and may hold more than the
// footprints that truly meet (never fewer): the engine tests each one itself.
//
// The engine brings its own host (a 2D physics world of the simulation package); a program
// may install another with Physics::SetHost. Main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sim/Shape2DConfig.h"
#include "platform/sim/Transform2D.h"

namespace Engine {

struct GroundFootprint {
    Lockstep::Shape2DConfig shape;
    Lockstep::Transform2D place;
    bool moves = false;

    friend bool operator==(const GroundFootprint&, const GroundFootprint&) = default;
};

class IPhysicsHost {
public:
    virtual ~IPhysicsHost() = default;

    virtual void Place(std::span<const GroundFootprint> footprints) = 0;
    virtual void Move(std::int32_t index, const GroundFootprint& footprint) = 0;
    // The footprints that meet the shape at that place (the step asks it with the footprint of
    // each collider that a rigid body or a character controller moves, for its contacts).
    virtual void Overlap(const Lockstep::Shape2DConfig& shape, const Lockstep::Transform2D& place,
                         std::vector<std::int32_t>& found) = 0;
};

}  // namespace Engine

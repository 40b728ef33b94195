#pragma once
// DynamicBody: the 2D physics body of an entity, a component of the frame's entity records.
//
// Kinds:
//   Kinematic  moved by the rules only (actors); the physics never moves it, but it touches
//              triggers and pushes dynamic bodies out of itself.
//   Dynamic    moved by the physics step: velocity, damping of its material, contacts with
//              the map and with other bodies. A dynamic trigger (exits, room triggers, bushes,
//              doors) only reports overlaps.
// A disabled body neither collides nor is found by queries, and the step does not move it.
// Layer is an index into the physics layer table (PhysicsLayers: "Hitboxes", "Rooms", ...).
//
// Plain data without padding: the frame copies and hashes it bytewise.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/sim/AssetRef.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/Shape2DConfig.h"

namespace Lockstep {

class PhysicsLayers;

enum class DynamicBodyKind : int32_t {
    None = 0,  // no body (a zeroed record)
    Kinematic = 1,
    Dynamic = 2,
};

struct DynamicBody {
    Shape2DConfig Shape;
    FPVector2 Velocity;
    FP Mass;
    AssetRefT<PhysicsMaterial> Material;
    DynamicBodyKind Kind = DynamicBodyKind::None;
    int32_t Layer = 0;
    bool Enabled = false;
    bool IsTrigger = false;
    uint8_t _padding[2] = {0, 0};

    // A kinematic body of the shape (enabled, layer 0, mass 1, no material, at rest).
    static DynamicBody CreateKinematic(const Shape2DConfig& shape) {
        DynamicBody body;
        body.Shape = shape.WithBroadRadius();
        body.Mass = FP::One;
        body.Kind = DynamicBodyKind::Kinematic;
        body.Enabled = true;
        return body;
    }
    // A dynamic body of the shape (enabled, layer 0, at rest). A mass of 0 or less counts
    // as 1.
    static DynamicBody CreateDynamic(const Shape2DConfig& shape, FP mass, bool isTrigger = false,
                                     AssetRefT<PhysicsMaterial> material = {}) {
        DynamicBody body;
        body.Shape = shape.WithBroadRadius();
        body.Mass = mass > FP::Zero ? mass : FP::One;
        body.Material = material;
        body.Kind = DynamicBodyKind::Dynamic;
        body.IsTrigger = isTrigger;
        body.Enabled = true;
        return body;
    }

    // Puts the body on the layer of that name in the table; false (layer unchanged) for a
    // name the table does not have.
    bool SetLayer(std::string_view name, const PhysicsLayers& layers);
    // The name of the body's layer in the table (empty when the table has no such layer).
    std::string_view LayerName(const PhysicsLayers& layers) const;

    bool IsKinematic() const { return Kind == DynamicBodyKind::Kinematic; }
    bool IsDynamic() const { return Kind == DynamicBodyKind::Dynamic; }

    // Adds impulse / mass to the velocity at once (the rules read the velocity in the same
    // tick, before the next physics step). Kinematic bodies and bodies without a kind ignore
    // impulses.
    void AddLinearImpulse(FPVector2 impulse) {
        if (Kind != DynamicBodyKind::Dynamic) {
            return;
        }
        const FP mass = Mass > FP::Zero ? Mass : FP::One;
        Velocity += impulse / mass;
    }

    friend constexpr bool operator==(const DynamicBody&, const DynamicBody&) = default;
};

static_assert(std::has_unique_object_representations_v<DynamicBody>);
static_assert(sizeof(DynamicBody) == 80);

}  // namespace Lockstep

#pragma once
// Shape2DConfig: the shape of a physics body or of a static collider, centred on the owner's
// transform and turned by its rotation.
//   Circle: CircleRadius.
//   Box:    an oriented rectangle of half sizes BoxExtents (X along the owner's local X).
// BroadRadius is the radius of the circle around the centre that holds the whole shape; the
// broad phase and the "in reach" rules of the game use it. It is derived from the other
// fields: the physics fills it whenever a body or a collider is made from a configuration
// (WithBroadRadius), so a configuration read from an asset file may hold 0 there until then.
//
// Plain data without padding: bodies embed it in the frame's records.

#include <cstdint>
#include <type_traits>

#include "platform/sim/FP.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

enum class Shape2DType : int32_t {
    None = 0,
    Circle = 1,
    Box = 2,
};

struct Shape2DConfig {
    Shape2DType ShapeType = Shape2DType::None;
    int32_t _padding = 0;
    FP BroadRadius;
    FP CircleRadius;
    FPVector2 BoxExtents;

    static Shape2DConfig Circle(FP radius) {
        Shape2DConfig shape;
        shape.ShapeType = Shape2DType::Circle;
        shape.CircleRadius = radius;
        return shape.WithBroadRadius();
    }
    static Shape2DConfig Box(FPVector2 extents) {
        Shape2DConfig shape;
        shape.ShapeType = Shape2DType::Box;
        shape.BoxExtents = extents;
        return shape.WithBroadRadius();
    }

    // The radius of the smallest centred circle holding the shape, rounded up: the circle
    // radius, the half diagonal of a box, 0 for no shape. Negative sizes count as positive.
    FP ComputeBroadRadius() const {
        switch (ShapeType) {
            case Shape2DType::Circle:
                return FPMath::Abs(CircleRadius);
            case Shape2DType::Box: {
                const FPVector2 e{FPMath::Abs(BoxExtents.X), FPMath::Abs(BoxExtents.Y)};
                // Magnitude truncates; one raw unit more keeps the corners inside.
                return e.Magnitude() + FP::Epsilon;
            }
            case Shape2DType::None:
                break;
        }
        return FP::Zero;
    }
    // A copy with BroadRadius computed and the padding zeroed.
    Shape2DConfig WithBroadRadius() const {
        Shape2DConfig shape = *this;
        shape._padding = 0;
        shape.BroadRadius = ComputeBroadRadius();
        return shape;
    }

    friend constexpr bool operator==(const Shape2DConfig&, const Shape2DConfig&) = default;
};

static_assert(std::has_unique_object_representations_v<Shape2DConfig>);
static_assert(sizeof(Shape2DConfig) == 40);

}  // namespace Lockstep

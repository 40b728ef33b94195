#pragma once
// A half line: an origin and a unit direction.

#include "platform/engine/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    // The direction is normalised (a zero direction stays zero).
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static Vector3 Normalized(const Vector3& v) {
        const float length = v.magnitude();
        return length > 1e-20f ? v / length : Vector3::zero();
    }
};

}  // namespace Engine

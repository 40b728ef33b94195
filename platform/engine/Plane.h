#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0 (normal unit length).

#include <cmath>

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace Engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    // The plane through the point with that normal (normalised).
    Plane(const Vector3& inNormal, const Vector3& inPoint) {
        const float length = inNormal.magnitude();
        normal = length > 1e-20f ? inNormal / length : Vector3::zero();
        distance = -Vector3::Dot(normal, inPoint);
    }

    // Where the ray meets the plane: true with `enter` the distance along the ray when it
    // does in front of its origin; false when it is parallel (enter 0) or the plane is behind
    // it (enter the negative distance).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float origin = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = origin / along;
        return enter > 0;
    }
};

}  // namespace Engine

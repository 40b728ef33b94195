#pragma once
// Ray casts against the scene's colliders. Only box colliders take part: enabled ones on
// objects active in the hierarchy, as boxes of size × the object's scale around their
// centre, turned with the object.

#include <limits>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {

// What a ray hit; all zero (no collider) on a miss.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    int faceIndex = 0;
    float distance = 0;
    Vector2 textureCoord;
    Collider* collider = nullptr;
};

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // every layer but "Ignore Raycast"
    static constexpr int AllLayers = ~0;

    // The nearest collider along the ray within `maxDistance` on a layer of `layerMask`;
    // triggers take part unless `triggers` is Ignore (UseGlobal counts them). `hit` is set
    // to the hit, or all zero on a miss.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray passes through under the same filters, in creation order of
    // the colliders (not sorted by distance).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace Engine

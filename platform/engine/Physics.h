#pragma once
// Queries against the scene's colliders: enabled ones on objects active in the hierarchy,
// among those the ground world (physics/IPhysicsHost.h) finds near the query.
// Ray casts: only box colliders take part, as boxes of size × the object's scale around their
// centre, turned with the object. Sphere overlaps: box and sphere colliders, in the shapes of
// the 3D physics step (physics/ColliderShape.h).

#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class IPhysicsHost;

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

    // Every collider on a layer of `layerMask` that overlaps or touches the sphere (an
    // upright cylinder of that radius and diameter, see physics/ColliderShape.h), in creation
    // order; triggers are filtered as for ray casts.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into `results` (cleared first, its storage kept); returns how many were found.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into the caller's buffer, never more than its size: the first `size` colliders
    // found, in creation order; returns how many were written.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, Collider** results, int size,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The pair no longer meets in solid contacts, character-controller moves and trigger
    // contacts (ignore false: meets again). Kept while both colliders live: a collider's pairs go
    // with it when it is freed.
    static void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    // The acceleration of dynamic bodies that use gravity (default (0, -9.81, 0)).
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    // Queries read the transforms as they are at each call: the ground world
    // (physics/IPhysicsHost.h) is brought up to date first when anything moved. This does
    // it at once.
    static void SyncTransforms();
    // The ground world that finds which colliders may meet; nullptr puts the engine's own
    // back (so does Runtime::Reset).
    static void SetHost(std::shared_ptr<IPhysicsHost> host);
};

}  // namespace Engine

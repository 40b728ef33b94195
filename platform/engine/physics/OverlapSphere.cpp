/*
 * Finds the colliders that touch a sphere, for a growing vector or a fixed array. The public calls
 * share one walk: the physics scene names candidates near the sphere, cheap filters drop some, and
 * an exact shape test decides the rest. A callback stores each hit and says whether to go on,
 * which is how a full array ends the walk early.
 */
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/physics/ColliderShape.h"
#include "platform/engine/physics/PhysicsScene.h"

namespace Engine {

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    OverlapSphereNonAlloc(position, radius, found, layerMask, triggers);
    return found;
}

namespace {

// Calls `found` with each collider under the filters that meets the sphere, in creation
// order, until it returns false.
template <class Found>
void OverlapSphereEach(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers,
                       Found&& found) {
    const Internal::ColliderShape sphere = Internal::SphereShape(position, radius);
    Internal::PhysicsScene& scene = Internal::PhysicsScene::Get();
    // Kept between calls to reuse its memory. A callback that ran this same walk again would
    // overwrite the list being read; the ones here only store the hit.
    static std::vector<std::int32_t> near;
    // This also brings the scene's lists up to date, so the indices found match the collider list
    // fetched next.
    scene.Near(sphere, 0, near);
    const std::vector<Internal::SceneCollider>& colliders = scene.Colliders();
    for (const std::int32_t i : near) {
        const Internal::SceneCollider& entry = colliders[static_cast<std::size_t>(i)];
        Collider* collider = entry.collider;
        if (collider->IsDestroyScheduled() || !collider->enabled()) continue;
        // The mask has one bit per layer: layer 3 is found when bit value 8 is set.
        if (!collider->gameObject()->activeInHierarchy() || (layerMask & (1 << collider->layer())) == 0) continue;
        if (collider->isTrigger() && triggers == QueryTriggerInteraction::Ignore) continue;
        // Worked out last because it costs more than the filters; a collider that yields no shape
        // is skipped.
        const std::optional<Internal::ColliderShape> shape = Internal::ShapeOf(*collider, entry.kind);
        if (shape && Internal::Overlaps(sphere, *shape) && !found(collider)) return;
    }
}

}  // namespace

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    // Earlier results are dropped, but the vector's capacity stays for reuse.
    results.clear();
    OverlapSphereEach(position, radius, layerMask, triggers, [&](Collider* collider) {
        results.push_back(collider);
        return true;
    });
    return static_cast<int>(results.size());
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, Collider** results, int size,
                                   int layerMask, QueryTriggerInteraction triggers) {
    int count = 0;
    // The callback stores before it compares the count with the size, so an array without room
    // must be turned away here.
    if (results == nullptr || size <= 0) return 0;
    OverlapSphereEach(position, radius, layerMask, triggers, [&](Collider* collider) {
        results[count++] = collider;
        // With size 2, the second hit lands at index 1, the count reaches 2 and the walk stops;
        // further hits are not reported.
        return count < size;
    });
    return count;
}

}  // namespace Engine

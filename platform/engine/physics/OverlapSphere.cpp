#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/physics/ColliderShape.h"

namespace Engine {

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    OverlapSphereNonAlloc(position, radius, found, layerMask, triggers);
    return found;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    results.clear();
    const Internal::ColliderShape sphere = Internal::SphereShape(position, radius);
    for (Component* c : Runtime::Components()) {
        auto* collider = dynamic_cast<Collider*>(c);
        if (collider == nullptr || collider->IsDestroyScheduled() || !collider->enabled()) continue;
        if (!collider->gameObject()->activeInHierarchy() || (layerMask & (1 << collider->layer())) == 0) continue;
        if (collider->isTrigger() && triggers == QueryTriggerInteraction::Ignore) continue;
        const std::optional<Internal::ColliderShape> shape = Internal::ShapeOf(*collider);
        if (shape && Internal::Overlaps(sphere, *shape)) results.push_back(collider);
    }
    return static_cast<int>(results.size());
}

}  // namespace Engine

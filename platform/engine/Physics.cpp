/*
 * Ray casts run in two stages. The physics scene first fills a list with the indices of colliders
 * near the ray, then HitBox applies the filters and an exact box test to each. One cast keeps the
 * nearest hit, the other keeps them all in list order. Both reuse the same static list, so its
 * contents last only until the next cast.
 */
#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/internal/Slabs.h"
#include "platform/engine/physics/IPhysicsHost.h"
#include "platform/engine/physics/PhysicsScene.h"

namespace Engine {

namespace {

// The hit of the ray on one box under the filters; false when it misses.
bool HitBox(BoxCollider* box, const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
            RaycastHit& hit) {
    if (box == nullptr || box->IsDestroyScheduled() || !box->enabled()) return false;
    GameObject* object = box->gameObject();
    // The mask holds one bit per layer: layer 2 tests bit value 4, the one DefaultRaycastLayers
    // leaves out.
    if (!object->activeInHierarchy() || (layerMask & (1 << object->layer())) == 0) return false;
    if (box->isTrigger() && triggers == QueryTriggerInteraction::Ignore) return false;

    const Transform* t = object->transform();
    const Quaternion rotation = t->rotation();
    const Quaternion inverse = Quaternion::Inverse(rotation);
    const Vector3 scale = t->lossyScale();
    // The offset is scaled before it is rotated because it is given along the object's own axes.
    const Vector3 center = t->position() + rotation * Vector3::Scale(box->center(), scale);
    // The absolute value keeps half sizes positive under mirroring: size 2 at scale -3 gives a
    // half size of 3.
    const Vector3 half = Vector3(std::fabs(box->size().x * scale.x), std::fabs(box->size().y * scale.y),
                                 std::fabs(box->size().z * scale.z)) * 0.5f;
    // Turning the ray back by the box's rotation makes the box axis-aligned around the origin, so
    // the slab test can work axis by axis. A rotation keeps lengths, so near and far also hold
    // along the original ray.
    const Vector3 origin = inverse * (ray.origin - center);
    const Vector3 direction = inverse * ray.direction;
    float near = 0, far = 0, side = 0;
    int axis = 0;
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z},
                h[3] = {half.x, half.y, half.z};
    // A negative far means the box lies wholly behind the ray's start.
    if (!Internal::Slabs(o, d, h, near, far, axis, side) || far < 0) return false;
    // A ray starting inside has a negative near: with near -1 and far 3 the hit is reported at
    // distance 0, at the ray's origin.
    const float entry = std::max(near, 0.0f);
    if (entry > maxDistance) return false;
    Vector3 normal;
    (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) = side;
    hit = RaycastHit{};
    hit.point = ray.GetPoint(entry);
    hit.normal = rotation * normal;
    hit.distance = entry;
    hit.collider = box;
    return true;
}

// The boxes a ray may hit, kept between casts.
std::vector<std::int32_t>& RayCandidates() {
    static std::vector<std::int32_t> candidates;
    return candidates;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    hit = RaycastHit{};
    bool found = false;
    Internal::PhysicsScene& scene = Internal::PhysicsScene::Get();
    std::vector<std::int32_t>& near = RayCandidates();
    scene.Along(ray.origin, ray.direction, maxDistance, near);
    const std::vector<Internal::SceneCollider>& colliders = scene.Colliders();
    for (const std::int32_t i : near) {
        RaycastHit candidate;
        auto* box = static_cast<BoxCollider*>(colliders[static_cast<std::size_t>(i)].collider);
        if (!HitBox(box, ray, maxDistance, layerMask, triggers, candidate)) continue;
        // On equal distances the earlier candidate stays, so list order decides ties.
        if (found && candidate.distance >= hit.distance) continue;
        hit = candidate;
        found = true;
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Internal::PhysicsScene& scene = Internal::PhysicsScene::Get();
    std::vector<std::int32_t>& near = RayCandidates();
    scene.Along(ray.origin, ray.direction, maxDistance, near);
    const std::vector<Internal::SceneCollider>& colliders = scene.Colliders();
    for (const std::int32_t i : near) {
        RaycastHit hit;
        auto* box = static_cast<BoxCollider*>(colliders[static_cast<std::size_t>(i)].collider);
        if (HitBox(box, ray, maxDistance, layerMask, triggers, hit)) hits.push_back(hit);
    }
    return hits;
}

void Physics::SyncTransforms() { Internal::PhysicsScene::Get().Place(); }

void Physics::SetHost(std::shared_ptr<IPhysicsHost> host) { Internal::PhysicsScene::Get().SetHost(std::move(host)); }

}  // namespace Engine

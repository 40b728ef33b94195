#include "platform/engine/Physics.h"

#include <cmath>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Entry distance of the ray into the box (in the box's local frame, scale applied), and
// the local axis and side it enters through; false when it misses or starts inside past.
bool SlabTest(const Vector3& origin, const Vector3& direction, const Vector3& half, float& entry, int& axis,
              float& side) {
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    axis = 0;
    side = -1;
    for (int i = 0; i < 3; ++i) {
        const float o = Axis(origin, i), d = Axis(direction, i), h = Axis(half, i);
        if (std::fabs(d) < 1e-12f) {
            if (o < -h || o > h) return false;
            continue;
        }
        float t0 = (-h - o) / d, t1 = (h - o) / d;
        float s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > near) {
            near = t0;
            axis = i;
            side = s;
        }
        far = std::min(far, t1);
        if (near > far) return false;
    }
    if (far < 0) return false;
    entry = std::max(near, 0.0f);
    return true;
}

// The hit of the ray on one box under the filters; false when it misses.
bool HitBox(BoxCollider* box, const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
            RaycastHit& hit) {
    if (box == nullptr || box->IsDestroyScheduled() || !box->enabled()) return false;
    GameObject* object = box->gameObject();
    if (!object->activeInHierarchy() || (layerMask & (1 << object->layer())) == 0) return false;
    if (box->isTrigger() && triggers == QueryTriggerInteraction::Ignore) return false;

    const Transform* t = object->transform();
    const Quaternion rotation = t->rotation();
    const Quaternion inverse = Quaternion::Inverse(rotation);
    const Vector3 scale = t->lossyScale();
    const Vector3 center = t->position() + rotation * Vector3::Scale(box->center(), scale);
    const Vector3 half = Vector3(std::fabs(box->size().x * scale.x), std::fabs(box->size().y * scale.y),
                                 std::fabs(box->size().z * scale.z)) * 0.5f;
    const Vector3 origin = inverse * (ray.origin - center);
    const Vector3 direction = inverse * ray.direction;
    float entry = 0, side = 0;
    int axis = 0;
    if (!SlabTest(origin, direction, half, entry, axis, side) || entry > maxDistance) return false;
    Vector3 normal;
    (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) = side;
    hit = RaycastHit{};
    hit.point = ray.GetPoint(entry);
    hit.normal = rotation * normal;
    hit.distance = entry;
    hit.collider = box;
    return true;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    hit = RaycastHit{};
    bool found = false;
    for (Component* c : Runtime::Components()) {
        RaycastHit candidate;
        if (!HitBox(dynamic_cast<BoxCollider*>(c), ray, maxDistance, layerMask, triggers, candidate)) continue;
        if (found && candidate.distance >= hit.distance) continue;
        hit = candidate;
        found = true;
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    for (Component* c : Runtime::Components()) {
        RaycastHit hit;
        if (HitBox(dynamic_cast<BoxCollider*>(c), ray, maxDistance, layerMask, triggers, hit)) hits.push_back(hit);
    }
    return hits;
}

}  // namespace Engine

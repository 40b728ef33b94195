/*
 * Each 2D query walks all runtime components, drops those that are not usable colliders and
 * reduces the rest to a circle or an axis-aligned box in world units; the object's rotation plays
 * no part. Rays within the plane go through Cast, while 3D rays are met with each collider's z
 * plane and checked with Contains. Contact reports take no part in this and only pass the event on
 * to the object's behaviours.
 */
#include "platform/engine/Physics2D.h"
#include "platform/engine/ComponentCast.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/internal/Slabs.h"
#include "platform/engine/internal/State.h"

namespace Engine {

namespace {

// A collider's shape in world units.
struct Shape2D {
    Vector2 center;
    Vector2 half;        // box half sizes
    float radius = -1;   // >= 0 for a circle
    float z = 0;
};

// Null arrives here for each component that is not a 2D collider, so it has to be tested first.
bool Queryable(const Collider2D* c) {
    return c != nullptr && !c->IsDestroyScheduled() && c->enabled() && c->gameObject()->activeInHierarchy();
}

// A collider that is neither circle nor box keeps radius -1 and zero half sizes, which leaves a
// single point at its centre.
Shape2D ShapeOf(const Collider2D& collider) {
    const Transform* t = collider.gameObject()->transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 position = t->position();
    Shape2D shape;
    shape.center = {position.x + collider.offset().x * scale.x, position.y + collider.offset().y * scale.y};
    shape.z = position.z;
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        // The larger axis scale wins, so the shape stays a circle: radius 0.5 at scale (2, -3)
        // becomes 1.5.
        shape.radius = std::fabs(circle->radius()) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    } else if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        shape.half = {std::fabs(box->size().x * scale.x) / 2, std::fabs(box->size().y * scale.y) / 2};
    }
    return shape;
}

// The border counts as inside for both shapes, and squared lengths spare a square root.
bool Contains(const Shape2D& shape, const Vector2& p) {
    const Vector2 d = p - shape.center;
    if (shape.radius >= 0) return d.sqrMagnitude() <= shape.radius * shape.radius;
    return std::fabs(d.x) <= shape.half.x && std::fabs(d.y) <= shape.half.y;
}

// Entry distance along the unit direction `d` (zero: the origin must lie inside), and the
// normal of the side entered; false on a miss.
bool Cast(const Shape2D& shape, const Vector2& origin, const Vector2& d, float& entry, Vector2& normal) {
    if (d == Vector2::zero()) {
        entry = 0;
        normal = {};
        return Contains(shape, origin);
    }
    const Vector2 o = origin - shape.center;
    if (shape.radius >= 0) {
        // With d of length 1, the distance t to the circle solves t² + 2bt + c = 0. From 5 units
        // left of a circle of radius 1, heading right, b is -5, c is 24 and disc is 1, so entry is
        // 4.
        const float b = o.x * d.x + o.y * d.y;
        const float c = o.sqrMagnitude() - shape.radius * shape.radius;
        if (c <= 0) {  // starts inside
            entry = 0;
            normal = {};
            return true;
        }
        const float disc = b * b - c;
        // The origin is outside here, so a positive b means the ray moves away from the centre; a
        // negative disc means its line passes by.
        if (b > 0 || disc < 0) return false;
        entry = -b - std::sqrt(disc);
        // This point is relative to the centre, so its direction is the outward normal; a circle
        // of radius 0 has none and gets zero.
        const Vector2 p = o + d * entry;
        const float length = p.magnitude();
        normal = length > 1e-20f ? p / length : Vector2::zero();
        return true;
    }
    float near = 0, far = 0, side = 0;
    int axis = 0;
    const float origins[2] = {o.x, o.y}, directions[2] = {d.x, d.y}, halves[2] = {shape.half.x, shape.half.y};
    if (!Internal::Slabs(origins, directions, halves, near, far, axis, side) || far < 0) return false;
    entry = std::max(near, 0.0f);
    // With near at or below 0 the ray starts inside or on the border and enters through no side,
    // hence the zero normal.
    normal = near <= 0 ? Vector2::zero() : axis == 0 ? Vector2{side, 0} : Vector2{0, side};
    return true;
}

template <class F>
void ForEachCollider(F&& f) {
    for (Component* c : Runtime::Components()) {
        auto* collider = ComponentCast<Collider2D>(c);
        if (Queryable(collider)) f(*collider);
    }
}

Vector2& Gravity() {
    static Vector2 gravity{0, -9.81f};
    return gravity;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction) {
    RaycastHit2D best;
    const float length = direction.magnitude();
    // Unit length makes entry a world distance. A direction too short to normalise becomes zero,
    // which turns the cast into a point test at the origin.
    const Vector2 d = length > 1e-20f ? direction / length : Vector2::zero();
    ForEachCollider([&](Collider2D& collider) {
        float entry = 0;
        Vector2 normal;
        if (!Cast(ShapeOf(collider), origin, d, entry, normal)) return;
        // Among equal distances the collider visited first is kept.
        if (best.collider != nullptr && entry >= best.distance) return;
        best = {origin + d * entry, normal, entry, &collider};
    });
    return best;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    ForEachCollider([&](Collider2D& collider) {
        if ((layerMask & (1 << collider.gameObject()->layer())) == 0) return;
        const Shape2D shape = ShapeOf(collider);
        float along = 0;
        // A ray running parallel to the collider's plane never crosses it. If it lies in that
        // plane, along stays 0 and just the ray's origin is tested.
        if (std::fabs(ray.direction.z) < 1e-12f) {
            if (std::fabs(ray.origin.z - shape.z) > 1e-6f) return;  // parallel, off the plane
        } else {
            // Steps along the ray to the plane: from z -10 with direction z 1, a collider at z 0
            // is met at 10.
            along = (shape.z - ray.origin.z) / ray.direction.z;
        }
        if (along < 0 || along > distance) return;
        const Vector3 p = ray.GetPoint(along);
        if (!Contains(shape, {p.x, p.y})) return;
        hits.push_back({{p.x, p.y}, {}, along, &collider});
    });
    // Colliders at the same z get the same distance, so a stable sort is needed to keep them in
    // visiting order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

// Finds and sorts all hits before taking the first, so it costs as much as the full query; no hits
// give a default result.
RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = GetRayIntersectionAll(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Vector2 Physics2D::gravity() { return Gravity(); }

void Physics2D::SetGravity(const Vector2& value) { Gravity() = value; }

void Physics2D::ReportCollision(GameObject* object, ContactPhase2D phase, const Collision2D& collision) {
    Runtime::SendToBehaviours(object, [&](Behaviour* b) {
        switch (phase) {
            case ContactPhase2D::Enter: b->OnCollisionEnter2D(collision); break;
            case ContactPhase2D::Stay: b->OnCollisionStay2D(collision); break;
            case ContactPhase2D::Exit: b->OnCollisionExit2D(collision); break;
        }
    });
}

void Physics2D::ReportTrigger(GameObject* object, ContactPhase2D phase, Collider2D* other) {
    Runtime::SendToBehaviours(object, [&](Behaviour* b) {
        switch (phase) {
            case ContactPhase2D::Enter: b->OnTriggerEnter2D(other); break;
            case ContactPhase2D::Stay: b->OnTriggerStay2D(other); break;
            case ContactPhase2D::Exit: b->OnTriggerExit2D(other); break;
        }
    });
}

namespace Internal {
// Repeats the starting value of the static in Gravity(); the two must stay equal for a reset to
// match a fresh start.
void ResetPhysics2D() { Gravity() = {0, -9.81f}; }
}  // namespace Internal

}  // namespace Engine

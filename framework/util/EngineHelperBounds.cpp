// EngineHelper: pivot moves, bounds of rendered content and colliders fitted to a mesh.

#include <algorithm>
#include <vector>

#include "framework/util/EngineHelper.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/TextMesh.h"

namespace Framework {

using Engine::Bounds;
using Engine::Transform;
using Engine::Vector3;

namespace {

// Detaches the direct children, runs `move` on the parent, and attaches them again in their
// order, every one keeping its world placement. Nothing without children.
template <class Move>
void MoveWithoutChildren(Transform* parent, Move&& move) {
    if (parent == nullptr || parent->childCount() == 0) return;
    std::vector<Transform*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    for (Transform* child : children) child->SetParent(nullptr, true);
    move();
    for (Transform* child : children) child->SetParent(parent, true);
}

// The content moves vertically so that the height `target(B)` of the box B of the parent's
// content comes to the parent's height.
template <class Height>
void ShiftContentTo(Transform* parent, Height&& target) {
    if (parent == nullptr) return;
    const Bounds box = EngineHelper::CalculateBoundsRecursively(parent);
    const Vector3 first = parent->position();
    MoveWithoutChildren(parent, [&] { parent->SetPosition({first.x, target(box), first.z}); });
    parent->SetPosition(first);
}

// Merges the world box of every counted renderer of the subtree that `keep` accepts,
// moved by `shift`.
template <class Keep>
Bounds Merge(Bounds box, const Transform* transform, bool includeInactive, const Vector3& shift, Keep&& keep) {
    for (const Engine::Renderer* renderer :
         transform->gameObject()->GetComponentsInChildren<Engine::Renderer>(includeInactive)) {
        if (!EngineHelper::TestValidRendererTypesForBoundCalculation(renderer) || !keep(*renderer)) continue;
        Bounds b = renderer->bounds();
        b.center = b.center + shift;
        box.Encapsulate(b);
    }
    return box;
}

bool EveryRenderer(const Engine::Renderer&) { return true; }

Bounds Start(const Transform* transform, bool fromPosition) {
    return Bounds(transform != nullptr && fromPosition ? transform->position() : Vector3::zero(), Vector3::zero());
}

}  // namespace

void EngineHelper::CenterOnChildren(Transform* parent) {
    if (parent == nullptr || parent->childCount() == 0) return;
    Vector3 sum;
    for (int i = 0; i < parent->childCount(); ++i) sum = sum + parent->GetChild(i)->position();
    const Vector3 average = sum / static_cast<float>(parent->childCount());
    MoveWithoutChildren(parent, [&] { parent->SetPosition(average); });
}

void EngineHelper::CenterOnObject(Transform* parent, const Transform* object) {
    if (object == nullptr) return;
    const Vector3 target = object->position();
    MoveWithoutChildren(parent, [&] { parent->SetPosition(target); });
}

void EngineHelper::CenterOnVisibleChildrenBounds(Transform* parent, bool includeInactive) {
    if (parent == nullptr || parent->childCount() == 0) return;
    const Vector3 centre = CalculateBoundsRecursively(parent, includeInactive).center;
    MoveWithoutChildren(parent, [&] { parent->SetPosition(centre); });
}

void EngineHelper::CenterOnBound(Transform* parent) {
    ShiftContentTo(parent, [](const Bounds& b) { return b.center.y; });
}

void EngineHelper::CenterOnLowermostBound(Transform* parent) {
    ShiftContentTo(parent, [](const Bounds& b) { return b.center.y - b.extents.y; });
}

bool EngineHelper::TestValidRendererTypesForBoundCalculation(const Engine::Renderer* renderer) {
    if (renderer == nullptr || !renderer->enabled()) return false;
    if (dynamic_cast<const Engine::ParticleSystemRenderer*>(renderer) != nullptr) return false;
    if (dynamic_cast<const Engine::TrailRenderer*>(renderer) != nullptr) return false;
    const Engine::GameObject* object = renderer->gameObject();
    return object->GetComponent<Engine::TextMesh>() == nullptr && object->GetComponent<Engine::TrailRenderer>() == nullptr;
}

Bounds EngineHelper::CalculateBoundsRecursively(const Transform* transform) {
    return CalculateBoundsRecursively(transform, false);
}

Bounds EngineHelper::CalculateBoundsRecursively(const Transform* transform, bool includeInactive) {
    if (transform == nullptr) return {};
    return Merge(Start(transform, true), transform, includeInactive, {}, EveryRenderer);
}

Bounds EngineHelper::CalculateBoundsRecursively(const Transform* transform, int layerMask) {
    if (transform == nullptr) return {};
    return Merge(Start(transform, true), transform, false, {},
                 [&](const Engine::Renderer& r) { return Includes(layerMask, r.gameObject()->layer()); });
}

Bounds EngineHelper::CalculateRecursively(Bounds& box, const Transform* transform, bool fromPosition) {
    box = Start(transform, fromPosition);
    if (transform != nullptr) box = Merge(box, transform, false, {}, EveryRenderer);
    return box;
}

Bounds EngineHelper::CalculateRecursively(Bounds& box, const Transform* transform, int layerMask, bool fromPosition) {
    box = Start(transform, fromPosition);
    if (transform == nullptr) return box;
    const Vector3 shift = fromPosition ? Vector3::zero() : -transform->position();
    box = Merge(box, transform, false, shift,
                [&](const Engine::Renderer& r) { return Includes(layerMask, r.gameObject()->layer()); });
    return box;
}

Bounds EngineHelper::CalculateBoundsRecursivelyAdditive(Bounds& box, const Transform* transform) {
    if (transform != nullptr) box = Merge(box, transform, false, {}, EveryRenderer);
    return box;
}

Bounds EngineHelper::TransformBounds(const Bounds& bounds, const Transform* transform) {
    if (transform == nullptr) return bounds;
    const Engine::Quaternion rotation = transform->rotation();
    const Vector3 turned = rotation * bounds.extents;
    Bounds local;
    local.center = transform->InverseTransformPoint(bounds.center);
    local.SetSize(Engine::Quaternion::Inverse(rotation) * turned * 2);
    return local;
}

Vector3 EngineHelper::RandomPointInsideBound(const Bounds& bounds) {
    const Vector3 lo = bounds.min(), hi = bounds.max();
    const float x = Engine::Random::Range(lo.x, hi.x);
    const float y = Engine::Random::Range(lo.y, hi.y);
    const float z = Engine::Random::Range(lo.z, hi.z);
    return {x, y, z};
}

void EngineHelper::FitColliderWithMesh(Engine::GameObject* gameObject) {
    if (gameObject == nullptr) return;
    const auto* renderer = gameObject->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) return;
    const Vector3 scale = gameObject->transform()->localScale();
    const Bounds box = renderer->bounds();
    const Vector3 size = box.size();
    const Vector3 localSize{size.x / scale.x, size.y / scale.y, size.z / scale.z};
    const Vector3 offset = box.center - gameObject->transform()->position();
    if (Engine::Collider* collider = gameObject->GetComponent<Engine::Collider>()) {
        if (auto* cube = dynamic_cast<Engine::BoxCollider*>(collider)) {
            cube->SetCenter(offset);
            cube->SetSize(localSize);
        } else if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(collider)) {
            sphere->SetCenter(offset);
            sphere->SetRadius(0.5f * std::max({localSize.x, localSize.y, localSize.z}));
        }
        return;
    }
    Engine::Collider2D* collider2D = gameObject->GetComponent<Engine::Collider2D>();
    if (auto* square = dynamic_cast<Engine::BoxCollider2D*>(collider2D)) {
        square->SetOffset({offset.x, offset.y});
        square->SetSize({localSize.x, localSize.y});
    } else if (auto* circle = dynamic_cast<Engine::CircleCollider2D*>(collider2D)) {
        circle->SetOffset({offset.x, offset.y});
        circle->SetRadius(0.5f * std::max(localSize.x, localSize.y));
    }
}

}  // namespace Framework

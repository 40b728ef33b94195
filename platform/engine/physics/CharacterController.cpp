/*
 * Moves a controller by a wanted displacement, pushes it out of what it overlaps and tells its
 * object's behaviours what it ran into. Move works on a local position: it goes over the near
 * colliders in passes and lets PushOut correct that position, the flags and the hit. The transform
 * is written once, after the floor has been applied. Velocity, flags and hits are stored before
 * the first hook runs, so a hook reads the results of this move.
 */
#include "platform/engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/ColliderShape.h"
#include "platform/engine/physics/PhysicsScene.h"

namespace Engine {

namespace {

// A push out of one collider can lead into another, so one pass may not be enough. The limit ends
// the loop where pushes keep undoing each other, as between two walls closer than the controller
// is wide.
constexpr int controllerPasses = 4;
// How far under a top (or over a bottom) the controller may have been and still count as
// standing on it (or under it).
constexpr float controllerStepTolerance = 1e-3f;

bool ControllerSolid(const Collider* c, const CharacterController* self) {
    return c != nullptr && c != self && !c->IsDestroyScheduled() && c->enabled() && !c->isTrigger() &&
           c->gameObject() != self->gameObject() && c->gameObject()->activeInHierarchy() &&
           !Physics::GetIgnoreCollision(self, c);
}

// The colliders a move may meet, kept between moves.
std::vector<std::int32_t>& ControllerCandidates() {
    // One list serves the moves of all controllers, so a move must be done with it before another
    // begins.
    static std::vector<std::int32_t> candidates;
    return candidates;
}

}  // namespace

bool CharacterController::PushOut(Collider* other, float previousBottom, float previousTop, Vector3& position,
                                  CollisionFlags& flags, ControllerColliderHit& hit) const {
    const std::optional<Internal::ColliderShape> shape = Internal::ShapeOf(*other);
    if (!shape) return false;
    const Internal::ColliderShape self = Internal::ControllerShapeAt(*this, position);
    // Touching exactly is no overlap here: after a lift onto a top at 1 the bottom is 1 and the
    // next pass finds nothing to push, which lets the passes end early.
    if (self.bottom >= shape->top || shape->bottom >= self.top) return false;
    Lockstep::detail::Contact2D contact;
    if (!Lockstep::detail::Collide(self.ground, shape->ground, contact)) return false;
    hit = ControllerColliderHit{};
    hit.controller = const_cast<CharacterController*>(this);
    hit.collider = other;
    // With a top at 1, a controller that started with its bottom at 1 and moved down to 0.9 is
    // lifted by 0.1. One that started at 0.5 fails this test and the next, unless its head was
    // under the collider, and goes sideways.
    if (previousBottom >= shape->top - controllerStepTolerance) {
        position.y += shape->top - self.bottom;
        flags = flags | CollisionFlags::Below;
        hit.normal = Vector3(0, 1, 0);
        hit.point = Vector3(position.x, shape->top, position.z);
        return true;
    }
    if (previousTop <= shape->bottom + controllerStepTolerance) {
        position.y -= self.top - shape->bottom;
        flags = flags | CollisionFlags::Above;
        hit.normal = Vector3(0, -1, 0);
        hit.point = Vector3(position.x, shape->bottom, position.z);
        return true;
    }
    const Vector3 normal(-Internal::GroundFloat(contact.Normal.X), 0, -Internal::GroundFloat(contact.Normal.Y));
    const float depth = Internal::GroundFloat(contact.Penetration);
    // At a depth of zero the position stays, but the contact still counts as a side hit.
    if (depth > 0) position = position + normal * depth;
    flags = flags | CollisionFlags::Sides;
    hit.normal = normal;
    hit.point = Vector3(Internal::GroundFloat(contact.Point.X), std::clamp(position.y, shape->bottom, shape->top),
                        Internal::GroundFloat(contact.Point.Y));
    return true;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (IsDestroyScheduled() || !enabled() || !gameObject()->activeInHierarchy()) return CollisionFlags::None;
    Transform* t = transform();
    const Vector3 start = t->position();
    // The heights at the start serve all passes, so a push in one pass does not change which side
    // a later one chooses.
    const Internal::ColliderShape before = Internal::ControllerShapeAt(*this, start);
    Vector3 position = start + motion;
    CollisionFlags flags = CollisionFlags::None;
    _hits.clear();
    Internal::PhysicsScene& scene = Internal::PhysicsScene::Get();
    const std::uint64_t placedAt = scene.Place();
    const std::vector<Internal::SceneCollider>& colliders = scene.Colliders();
    Internal::NearColliders near(ControllerCandidates());
    for (int pass = 0; pass < controllerPasses; ++pass) {
        bool pushed = false;
        // Asked anew in each pass, since the position may have left the surroundings of the last
        // question.
        near.Ask(Internal::ControllerShapeAt(*this, position), position);
        for (std::int32_t i = near.Next(); i >= 0; i = near.Next()) {
            Collider* other = colliders[static_cast<std::size_t>(i)].collider;
            if (!ControllerSolid(other, this)) continue;
            ControllerColliderHit hit;
            if (!PushOut(other, before.bottom, before.top, position, flags, hit)) continue;
            pushed = true;
            // A collider met again in a later pass moves the controller again but adds no second
            // hit; the first one is kept.
            const bool known = std::any_of(_hits.begin(), _hits.end(), [other](const ControllerColliderHit& h) {
                return h.collider == other;
            });
            if (!known) _hits.push_back(hit);
            near.Follow(position, [&] { return Internal::ControllerShapeAt(*this, position); });
        }
        if (!pushed) break;
    }
    const Internal::ColliderShape after = Internal::ControllerShapeAt(*this, position);
    // Applied after the passes, so no push can leave the controller under the floor. A bottom at
    // exactly 0 does not set Below.
    if (after.bottom < 0) {
        position.y -= after.bottom;
        flags = flags | CollisionFlags::Below;
        ControllerColliderHit floor;
        floor.controller = this;
        floor.normal = Vector3(0, 1, 0);
        floor.point = Vector3(position.x, 0, position.z);
        _hits.push_back(floor);
    }
    t->SetPosition(position);
    scene.Moved(t, placedAt);
    const float dt = Time::deltaTime();
    // Measured from the corrected position: a motion of 1 stopped after 0.4 in a frame of 0.02
    // gives 20, not 50. A frame time of zero gives no velocity instead of a division by zero.
    _velocity = dt > 0 ? (position - start) / dt : Vector3::zero();
    _flags = flags;
    const float length = motion.magnitude();
    for (ControllerColliderHit& hit : _hits) {
        // Direction and length describe the motion asked for, not the distance covered.
        hit.moveDirection = length > 0 ? motion / length : Vector3::zero();
        hit.moveLength = length;
    }
    // The hooks may move the controller again: the hits are reported from a copy.
    _reported = _hits;
    for (const ControllerColliderHit& hit : _reported) {
        // A hook may have scheduled the controller's destruction; the remaining hits are then not
        // reported.
        if (IsDestroyScheduled()) break;
        Runtime::SendToBehaviours(gameObject(), [&](Behaviour* behaviour) { behaviour->OnControllerColliderHit(hit); });
    }
    return flags;
}

}  // namespace Engine

// The dynamic bodies' part of the fixed step (see Rigidbody.h and PhysicsStep.h).

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/ColliderShape.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/PhysicsStep.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Engine::Internal {

namespace {

// How far under a top a body's bottom may have been and still land on it.
constexpr float bodyLandingTolerance = 1e-3f;

// A solid contact of one of a body's colliders: the other collider's key, 0 for the floor.
using BodyContactKey = std::pair<std::uint64_t, std::uint64_t>;

struct BodyEnter {
    Handle<Collider> self;
    Handle<Collider> other;  // none for the floor
    Vector3 relativeVelocity;
    ContactPoint contact;
};

struct BodyLists {
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> solids;
    std::vector<Collider*> own;
    std::vector<BodyContactKey> previous;  // sorted
    std::vector<BodyContactKey> current;   // sorted once the step's contacts are in
    std::vector<BodyEnter> entered;
};

BodyLists& BodyListsNow() {
    static BodyLists lists;
    return lists;
}

bool BodyLive(const Component* c) {
    return c != nullptr && !c->IsDestroyScheduled() && c->gameObject()->activeInHierarchy();
}

bool BodySolid(const Collider* c) { return BodyLive(c) && c->enabled() && !c->isTrigger(); }

bool BodyMoves(const Rigidbody* body) {
    return BodyLive(body) && !body->isKinematic() && !body->IsSleeping() &&
           body->gameObject()->GetComponent<HingeJoint>() == nullptr;
}

// The velocity into the contact (along -normal) is taken away.
Vector3 BodyWithoutApproach(const Vector3& velocity, const Vector3& normal) {
    const float into = Vector3::Dot(velocity, normal);
    return into < 0 ? velocity - normal * into : velocity;
}

// Keeps one collider of a moving body out of the others and the floor; records the contacts.
void BodyResolve(Rigidbody* body, Collider* self, float previousBottom, BodyLists& lists) {
    Transform* t = body->gameObject()->transform();
    for (Collider* other : lists.solids) {
        if (other->attachedRigidbody() == body || Physics::GetIgnoreCollision(self, other)) continue;
        const std::optional<ColliderShape> mine = ShapeOf(*self);
        const std::optional<ColliderShape> theirs = ShapeOf(*other);
        if (!mine || !theirs || mine->bottom > theirs->top || theirs->bottom > mine->top) continue;
        Lockstep::detail::Contact2D ground;
        if (!Lockstep::detail::Collide(mine->ground, theirs->ground, ground)) continue;
        ContactPoint contact;
        contact.thisCollider = self;
        contact.otherCollider = other;
        if (previousBottom >= theirs->top - bodyLandingTolerance) {
            contact.normal = Vector3(0, 1, 0);
            contact.separation = mine->bottom - theirs->top;
            t->SetPosition(t->position() + Vector3(0, theirs->top - mine->bottom, 0));
            contact.point = Vector3(t->position().x, theirs->top, t->position().z);
        } else {
            contact.normal = Vector3(-GroundFloat(ground.Normal.X), 0, -GroundFloat(ground.Normal.Y));
            const float depth = GroundFloat(ground.Penetration);
            contact.separation = -depth;
            t->SetPosition(t->position() + contact.normal * depth);
            contact.point = Vector3(GroundFloat(ground.Point.X), t->position().y, GroundFloat(ground.Point.Y));
        }
        const Vector3 relative = body->velocity();
        body->SetVelocity(BodyWithoutApproach(body->velocity(), contact.normal));
        const BodyContactKey key{ColliderKey(self), ColliderKey(other)};
        lists.current.push_back(key);
        if (!std::binary_search(lists.previous.begin(), lists.previous.end(), key))
            lists.entered.push_back({Handle<Collider>(self), Handle<Collider>(other), relative, contact});
    }
    const std::optional<ColliderShape> mine = ShapeOf(*self);
    if (!mine || mine->bottom > 0) return;
    ContactPoint contact;
    contact.thisCollider = self;
    contact.normal = Vector3(0, 1, 0);
    contact.separation = mine->bottom;
    t->SetPosition(t->position() + Vector3(0, -mine->bottom, 0));
    contact.point = Vector3(t->position().x, 0, t->position().z);
    const Vector3 relative = body->velocity();
    body->SetVelocity(BodyWithoutApproach(body->velocity(), contact.normal));
    const BodyContactKey key{ColliderKey(self), 0};
    lists.current.push_back(key);
    if (!std::binary_search(lists.previous.begin(), lists.previous.end(), key))
        lists.entered.push_back({Handle<Collider>(self), Handle<Collider>(), relative, contact});
}

}  // namespace

void PhysicsStep::ReportCollision(Collider* self, Collider* other, const Vector3& relativeVelocity,
                                  const ContactPoint& contact) {
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other != nullptr ? other->attachedRigidbody() : nullptr;
    collision.relativeVelocity = relativeVelocity;
    collision.contact = contact;
    Runtime::SendToBehaviours(self->gameObject(), [&](Behaviour* behaviour) { behaviour->OnCollisionEnter(collision); });
}

void ResetBodyContacts() {
    BodyLists& lists = BodyListsNow();
    lists.bodies.clear();
    lists.solids.clear();
    lists.own.clear();
    lists.previous.clear();
    lists.current.clear();
    lists.entered.clear();
}

void PhysicsStep::MoveBodies(float dt) {
    BodyLists& lists = BodyListsNow();
    std::swap(lists.previous, lists.current);
    lists.current.clear();
    lists.entered.clear();
    lists.bodies.clear();
    lists.solids.clear();
    for (Component* c : Runtime::Components()) {
        if (auto* body = dynamic_cast<Rigidbody*>(c); body != nullptr && BodyMoves(body)) lists.bodies.push_back(body);
        if (auto* collider = dynamic_cast<Collider*>(c); collider != nullptr && BodySolid(collider))
            lists.solids.push_back(collider);
    }
    for (Rigidbody* body : lists.bodies) {
        lists.own.clear();
        for (Collider* collider : lists.solids)
            if (collider->attachedRigidbody() == body) lists.own.push_back(collider);
        float bottom = 0;
        bool any = false;
        for (Collider* collider : lists.own) {
            if (const std::optional<ColliderShape> shape = ShapeOf(*collider)) {
                bottom = any ? std::min(bottom, shape->bottom) : shape->bottom;
                any = true;
            }
        }
        body->Integrate(dt);
        for (Collider* collider : lists.own) BodyResolve(body, collider, bottom, lists);
    }
    std::sort(lists.current.begin(), lists.current.end());
    // The hooks may change the world: each side is looked up again before its report.
    for (std::size_t i = 0; i < lists.entered.size(); ++i) {
        const BodyEnter enter = lists.entered[i];
        if (Collider* self = enter.self.Get()) ReportCollision(self, enter.other.Get(), enter.relativeVelocity, enter.contact);
        Collider* self = enter.self.Get();
        Collider* other = enter.other.Get();
        if (self == nullptr || other == nullptr) continue;
        ContactPoint mirrored = enter.contact;
        mirrored.normal = -mirrored.normal;
        std::swap(mirrored.thisCollider, mirrored.otherCollider);
        ReportCollision(other, self, -enter.relativeVelocity, mirrored);
    }
}

}  // namespace Engine::Internal

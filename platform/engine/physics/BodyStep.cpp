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
#include "platform/engine/physics/PhysicsScene.h"
#include "platform/engine/physics/PhysicsStep.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Engine::Internal {

namespace {

// How far under a top a body's bottom may have been and still land on it.
constexpr float bodyLandingTolerance = 1e-3f;

// A solid contact of one of a body's colliders: the other collider's key, 0 for the floor.
using BodyContactKey = std::pair<std::uint64_t, std::uint64_t>;

// A contact missing from the previous step's keys, held back until all the bodies have moved. It
// keeps handles because a hook run for an earlier report may remove either collider, and
// relativeVelocity is the body's velocity from before the contact took its approach away.
struct BodyEnter {
    Handle<Collider> self;
    Handle<Collider> other;  // none for the floor
    Vector3 relativeVelocity;
    ContactPoint contact;
};

// A solid contact of the step, with its sides for the report of its end.
struct BodyContact {
    // The order of the pair matters: (A, B) and (B, A) are different keys, the first collider
    // being the one that belongs to the resolved body.
    BodyContactKey key;
    Handle<Collider> self;
    Handle<Collider> other;  // none for the floor
};

// Working lists of MoveBodies. Only current and touching carry meaning into the next step, where
// they are swapped into previous and touchingBefore; the rest is filled anew. The raw pointers in
// bodies are used only before the hooks run.
struct BodyLists {
    std::vector<Rigidbody*> bodies;
    // Places in PhysicsScene::Colliders().
    std::vector<std::int32_t> solids;
    // The places of the solid colliders of the one body being moved; refilled for each body.
    std::vector<std::int32_t> own;
    // Storage lent to the NearColliders that BodyResolve creates.
    std::vector<std::int32_t> near;
    std::vector<BodyContactKey> previous;  // sorted
    std::vector<BodyContactKey> current;   // sorted once the step's contacts are in
    std::vector<BodyEnter> entered;
    std::vector<BodyContact> touchingBefore;
    std::vector<BodyContact> touching;
};

// The single instance lives for the whole program, which is what lets one step compare its
// contacts with those of the step before.
BodyLists& BodyListsNow() {
    static BodyLists lists;
    return lists;
}

// Null counts as not live, so the result of a handle's Get can be passed in unchecked.
bool BodyLive(const Component* c) {
    return c != nullptr && !c->IsDestroyScheduled() && c->gameObject()->activeInHierarchy();
}

bool BodySolid(const Collider* c) { return BodyLive(c) && c->enabled() && !c->isTrigger(); }

// Bodies with a hinge joint are left out here, so MoveBodies neither integrates nor resolves them.
bool BodyMoves(const Rigidbody* body) {
    return BodyLive(body) && !body->isKinematic() && !body->IsSleeping() &&
           body->gameObject()->GetComponent<HingeJoint>() == nullptr;
}

// The velocity into the contact (along -normal) is taken away.
Vector3 BodyWithoutApproach(const Vector3& velocity, const Vector3& normal) {
    // With normal (0, 1, 0), a velocity of (3, -5, 0) gives into = -5 and becomes (3, 0, 0), so
    // sliding is kept. A velocity of (3, 2, 0) already leads away and stays as it is.
    const float into = Vector3::Dot(velocity, normal);
    return into < 0 ? velocity - normal * into : velocity;
}

// Keeps one collider of a moving body out of the others and the floor; records the contacts.
// The colliders near it are asked again (for those after the last one looked at) once pushes
// took it more than half the room away. Every shape is the one the scene placed (what ShapeOf
// gives right after Place): the body's own is placed again after each push, the others do
// not move meanwhile.
void BodyResolve(Rigidbody* body, std::size_t ownIndex, float previousBottom, BodyLists& lists) {
    PhysicsScene& scene = PhysicsScene::Get();
    const std::vector<SceneCollider>& colliders = scene.Colliders();
    Collider* self = colliders[ownIndex].collider;
    Transform* t = body->gameObject()->transform();
    std::uint64_t placedAt = scene.Place();
    // Without a shape the collider meets nothing, the floor included.
    if (!scene.PlacedShape(ownIndex)) return;
    NearColliders near(lists.near);
    near.Ask(*scene.PlacedShape(ownIndex), t->position());
    for (std::int32_t index = near.Next(); index >= 0; index = near.Next()) {
        const SceneCollider& entry = colliders[static_cast<std::size_t>(index)];
        Collider* other = entry.collider;
        // Being near is not enough: the body's own colliders, among them self, are skipped here,
        // or a body of several colliders would push itself.
        if (!BodySolid(other) || entry.body == body || Physics::GetIgnoreCollision(self, other)) continue;
        const std::optional<ColliderShape>& mine = scene.PlacedShape(ownIndex);
        const std::optional<ColliderShape>& theirs = scene.PlacedShape(static_cast<std::size_t>(index));
        // Both comparisons are strict, so a bottom at 2 on a top at 2 goes on to the ground test
        // and a body at rest keeps its contact.
        if (!mine || !theirs || mine->bottom > theirs->top || theirs->bottom > mine->top) continue;
        Lockstep::detail::Contact2D ground;
        if (!Lockstep::detail::Collide(mine->ground, theirs->ground, ground)) continue;
        ContactPoint contact;
        contact.thisCollider = self;
        contact.otherCollider = other;
        // The side is chosen by where the body was before Integrate, not by how deep it is now.
        // previousBottom is the lowest bottom of all its solid colliders: for a top at 2, a
        // previous bottom of 2 lifts the body onto it, while 1.5 sends it out sideways.
        if (previousBottom >= theirs->top - bodyLandingTolerance) {
            contact.normal = Vector3(0, 1, 0);
            // Zero or negative while the shapes overlap: a bottom at 1.9 under a top at 2 gives
            // -0.1, and the body is lifted by 0.1.
            contact.separation = mine->bottom - theirs->top;
            t->SetPosition(t->position() + Vector3(0, theirs->top - mine->bottom, 0));
            contact.point = Vector3(t->position().x, theirs->top, t->position().z);
        } else {
            // The 2D normal is negated to point the way this body is pushed, and its Y is the
            // world's z. The height stays untouched in this branch.
            contact.normal = Vector3(-GroundFloat(ground.Normal.X), 0, -GroundFloat(ground.Normal.Y));
            const float depth = GroundFloat(ground.Penetration);
            contact.separation = -depth;
            t->SetPosition(t->position() + contact.normal * depth);
            contact.point = Vector3(GroundFloat(ground.Point.X), t->position().y, GroundFloat(ground.Point.Y));
        }
        // Copied before SetVelocity, since afterwards the speed of the impact is gone and the
        // report could not carry it.
        const Vector3 relative = body->velocity();
        body->SetVelocity(BodyWithoutApproach(body->velocity(), contact.normal));
        const BodyContactKey key{ColliderKey(self), ColliderKey(other)};
        lists.current.push_back(key);
        lists.touching.push_back({key, Handle<Collider>(self), Handle<Collider>(other)});
        // A key absent from the previous step makes this a beginning contact. The search relies on
        // previous being sorted.
        if (!std::binary_search(lists.previous.begin(), lists.previous.end(), key))
            lists.entered.push_back({Handle<Collider>(self), Handle<Collider>(other), relative, contact});
        // The order matters: the scene is told of the push, then places again, and only then does
        // Follow read the body's shape. Otherwise the next candidate would be tested against the
        // shape from before the push.
        scene.Moved(t, placedAt);
        placedAt = scene.Place();
        near.Follow(t->position(), [&] { return *scene.PlacedShape(ownIndex); });
    }
    // The floor comes after the colliders, so its correction is the last one made for this
    // collider.
    placedAt = scene.Place();
    const std::optional<ColliderShape>& mine = scene.PlacedShape(ownIndex);
    // A bottom at exactly 0 still counts as contact, so a body lifted to the floor does not lose
    // it by resting there.
    if (!mine || mine->bottom > 0) return;
    ContactPoint contact;
    contact.thisCollider = self;
    contact.normal = Vector3(0, 1, 0);
    contact.separation = mine->bottom;
    t->SetPosition(t->position() + Vector3(0, -mine->bottom, 0));
    scene.Moved(t, placedAt);
    contact.point = Vector3(t->position().x, 0, t->position().z);
    const Vector3 relative = body->velocity();
    body->SetVelocity(BodyWithoutApproach(body->velocity(), contact.normal));
    // The 0 is what BodyKeepsSleeping and MoveBodies test to tell the floor from a collider that
    // is gone, as both have no other side to look up.
    const BodyContactKey key{ColliderKey(self), 0};
    lists.current.push_back(key);
    lists.touching.push_back({key, Handle<Collider>(self), Handle<Collider>()});
    if (!std::binary_search(lists.previous.begin(), lists.previous.end(), key))
        lists.entered.push_back({Handle<Collider>(self), Handle<Collider>(), relative, contact});
}

// A contact of a body that sleeps now keeps on while both sides stay solid.
bool BodyKeepsSleeping(const BodyContact& contact) {
    // Sleeping bodies are not resolved, so nothing would record their contacts again and
    // MoveBodies would report them as ended. Once the other collider is disabled, made a trigger
    // or removed, the contact is no longer kept and its end is reported.
    const Collider* self = contact.self.Get();
    const Collider* other = contact.other.Get();
    if (!BodySolid(self) || (contact.key.second != 0 && !BodySolid(other))) return false;
    const Rigidbody* body = self->attachedRigidbody();
    return BodyLive(body) && !body->isKinematic() && body->IsSleeping();
}

}  // namespace

// Tells the behaviours on self's object only; MoveBodies calls it a second time with the sides
// exchanged. A null other stands for the floor and leaves both collider and rigidbody null.
void PhysicsStep::ReportCollision(Collider* self, Collider* other, const Vector3& relativeVelocity,
                                  const ContactPoint& contact) {
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other != nullptr ? other->attachedRigidbody() : nullptr;
    collision.relativeVelocity = relativeVelocity;
    collision.contact = contact;
    Runtime::SendToBehaviours(self->gameObject(), [&](Behaviour* behaviour) { behaviour->OnCollisionEnter(collision); });
}

// Called after the contact has ended, so the collision has a contact count of 0 and neither a
// point nor a velocity is filled in.
void PhysicsStep::ReportCollisionEnd(Collider* self, Collider* other) {
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other != nullptr ? other->attachedRigidbody() : nullptr;
    collision.contactCount = 0;
    Runtime::SendToBehaviours(self->gameObject(), [&](Behaviour* behaviour) { behaviour->OnCollisionExit(collision); });
}

// Drops the remembered contacts without reporting their end. The next MoveBodies then finds
// nothing in previous and reports each contact it meets as a new one.
void ResetBodyContacts() {
    BodyLists& lists = BodyListsNow();
    lists.bodies.clear();
    lists.solids.clear();
    lists.own.clear();
    lists.previous.clear();
    lists.current.clear();
    lists.entered.clear();
    lists.touchingBefore.clear();
    lists.touching.clear();
}

// Runs in three stages: carry over the contacts of sleeping bodies, move and resolve the bodies
// one after another, then report. No hook of a contact runs until the last body has been resolved.
void PhysicsStep::MoveBodies(float dt) {
    BodyLists& lists = BodyListsNow();
    // The last step left current sorted, so after the swap previous can be searched at once. The
    // swap must come before the clearing, or those contacts would be lost.
    std::swap(lists.previous, lists.current);
    std::swap(lists.touchingBefore, lists.touching);
    lists.current.clear();
    lists.touching.clear();
    lists.entered.clear();
    for (const BodyContact& contact : lists.touchingBefore)
        if (BodyKeepsSleeping(contact)) {
            lists.current.push_back(contact.key);
            lists.touching.push_back(contact);
        }
    lists.bodies.clear();
    lists.solids.clear();
    PhysicsScene& scene = PhysicsScene::Get();
    for (Rigidbody* body : scene.Bodies())
        if (BodyMoves(body)) lists.bodies.push_back(body);
    const std::vector<SceneCollider>& colliders = scene.Colliders();
    for (std::size_t i = 0; i < colliders.size(); ++i)
        if (BodySolid(colliders[i].collider)) lists.solids.push_back(static_cast<std::int32_t>(i));
    // Bodies are handled in the scene's order, so a later one meets the earlier ones at the places
    // they have already moved to.
    for (Rigidbody* body : lists.bodies) {
        lists.own.clear();
        for (const std::int32_t i : lists.solids)
            if (colliders[static_cast<std::size_t>(i)].body == body) lists.own.push_back(i);
        // The shapes must be placed and their bottoms read before Integrate, because BodyResolve
        // needs the height the body came from.
        const std::uint64_t placedAt = scene.Place();
        float bottom = 0;
        bool any = false;
        for (const std::int32_t i : lists.own) {
            if (const std::optional<ColliderShape>& shape = scene.PlacedShape(static_cast<std::size_t>(i))) {
                // The first shape sets the value instead of being compared with the initial 0:
                // bottoms of 1.5 and 0.8 give 0.8, where a plain minimum would give 0.
                bottom = any ? std::min(bottom, shape->bottom) : shape->bottom;
                any = true;
            }
        }
        // A body with no solid colliders is integrated too, but nothing stops it, not even the
        // floor.
        body->Integrate(dt);
        scene.Moved(body->gameObject()->transform(), placedAt);
        for (const std::int32_t i : lists.own) BodyResolve(body, static_cast<std::size_t>(i), bottom, lists);
    }
    // Sorted for the search for ended contacts below and for the next step, which uses this list
    // as previous.
    std::sort(lists.current.begin(), lists.current.end());
    const auto byKey = [](const BodyContact& a, const BodyContact& b) { return a.key < b.key; };
    std::sort(lists.touching.begin(), lists.touching.end(), byKey);
    // Removing duplicates works only on neighbours, which the sort by key has just brought
    // together.
    lists.touching.erase(std::unique(lists.touching.begin(), lists.touching.end(),
                                     [](const BodyContact& a, const BodyContact& b) { return a.key == b.key; }),
                         lists.touching.end());
    // The contacts that ended, then those that began. The hooks may change the world: each
    // side is looked up again before its report, and a pair whose collider is gone is dropped.
    for (std::size_t i = 0; i < lists.touchingBefore.size(); ++i) {
        // Copied, and reached by index with the size read each time, since a hook may change the
        // lists during the loop.
        const BodyContact ended = lists.touchingBefore[i];
        if (std::binary_search(lists.current.begin(), lists.current.end(), ended.key)) continue;
        const bool floor = ended.key.second == 0;
        // The floor has no living handle, so it is let through by its key; for a real collider
        // both sides must still exist.
        if (Collider* self = ended.self.Get(); self != nullptr && (floor || ended.other.IsAlive()))
            ReportCollisionEnd(self, ended.other.Get());
        Collider* self = ended.self.Get();
        Collider* other = ended.other.Get();
        if (self != nullptr && other != nullptr) ReportCollisionEnd(other, self);
    }
    for (std::size_t i = 0; i < lists.entered.size(); ++i) {
        const BodyEnter enter = lists.entered[i];
        if (Collider* self = enter.self.Get()) ReportCollision(self, enter.other.Get(), enter.relativeVelocity, enter.contact);
        Collider* self = enter.self.Get();
        Collider* other = enter.other.Get();
        // A floor contact ends here, as there is no second object to tell.
        if (self == nullptr || other == nullptr) continue;
        // The other side sees the same contact turned round: a body that landed has the normal (0,
        // 1, 0), and the collider under it is told (0, -1, 0) and the opposite velocity. Point and
        // separation stay the same.
        ContactPoint mirrored = enter.contact;
        mirrored.normal = -mirrored.normal;
        std::swap(mirrored.thisCollider, mirrored.otherCollider);
        ReportCollision(other, self, -enter.relativeVelocity, mirrored);
    }
}

}  // namespace Engine::Internal

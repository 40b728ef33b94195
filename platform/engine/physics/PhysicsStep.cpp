#include "platform/engine/physics/PhysicsStep.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/ColliderShape.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Engine::Internal {

namespace {

struct StepContact {
    Handle<Collider> a;
    Handle<Collider> b;
};

struct StepCandidate {
    Collider* collider;
    Rigidbody* body;
    // What makes the collider move: its rigid body, or the controller itself; null for none.
    const void* mover;
    ColliderShape shape;
};

using StepKey = std::pair<std::uint64_t, std::uint64_t>;

StepKey StepKeyOf(const StepContact& c) { return {ColliderKey(c.a.Get()), ColliderKey(c.b.Get())}; }

struct StepLists {
    std::vector<StepCandidate> candidates;
    std::vector<StepContact> previous;
    std::vector<StepContact> current;
    std::vector<StepKey> previousKeys;  // sorted
    std::vector<StepKey> currentKeys;   // sorted
};

StepLists& StepListsNow() {
    static StepLists lists;
    return lists;
}

bool StepLive(const Component* c) {
    return c != nullptr && !c->IsDestroyScheduled() && c->gameObject()->activeInHierarchy();
}

bool StepHas(const std::vector<StepKey>& sorted, const StepKey& key) {
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

}  // namespace

void PhysicsStep::Run(float dt) {
    TurnJoints(dt);
    WakeMovedBodies();
    MoveBodies(dt);
    FindContacts();
    ReportContacts();
}

void PhysicsStep::Reset() {
    StepLists& lists = StepListsNow();
    lists.candidates.clear();
    lists.previous.clear();
    lists.current.clear();
    lists.previousKeys.clear();
    lists.currentKeys.clear();
    ResetCollisionFilter();
    ResetBodyContacts();
}

void PhysicsStep::TurnJoints(float dt) {
    for (Component* c : Runtime::Components()) {
        if (auto* joint = dynamic_cast<HingeJoint*>(c); joint != nullptr && StepLive(joint)) joint->Step(dt);
    }
}

void PhysicsStep::WakeMovedBodies() {
    for (Component* c : Runtime::Components()) {
        if (auto* body = dynamic_cast<Rigidbody*>(c); body != nullptr && StepLive(body)) body->WakeIfMoved();
    }
}

void PhysicsStep::FindContacts() {
    StepLists& lists = StepListsNow();
    std::swap(lists.previous, lists.current);
    std::swap(lists.previousKeys, lists.currentKeys);
    lists.current.clear();
    lists.currentKeys.clear();
    lists.candidates.clear();
    for (Component* c : Runtime::Components()) {
        auto* collider = dynamic_cast<Collider*>(c);
        if (collider == nullptr || !StepLive(collider) || !collider->enabled()) continue;
        std::optional<ColliderShape> shape = ShapeOf(*collider);
        if (!shape) continue;
        Rigidbody* body = collider->attachedRigidbody();
        const void* mover = body;
        if (dynamic_cast<const CharacterController*>(collider) != nullptr) mover = collider;
        lists.candidates.push_back({collider, body, mover, *shape});
    }
    const std::size_t count = lists.candidates.size();
    for (std::size_t i = 0; i < count; ++i) {
        const StepCandidate& a = lists.candidates[i];
        for (std::size_t j = i + 1; j < count; ++j) {
            const StepCandidate& b = lists.candidates[j];
            if (!a.collider->isTrigger() && !b.collider->isTrigger()) continue;
            if ((a.mover == nullptr && b.mover == nullptr) || a.mover == b.mover) continue;
            if (Physics::GetIgnoreCollision(a.collider, b.collider)) continue;
            const StepContact contact{Handle<Collider>(a.collider), Handle<Collider>(b.collider)};
            const auto awakeSide = [](const StepCandidate& side) {
                return side.mover != nullptr && (side.body == nullptr || side.mover != side.body || !side.body->IsSleeping());
            };
            const bool awake = awakeSide(a) || awakeSide(b);
            const bool touching = awake ? Overlaps(a.shape, b.shape) : StepHas(lists.previousKeys, StepKeyOf(contact));
            if (!touching) continue;
            lists.current.push_back(contact);
            lists.currentKeys.push_back(StepKeyOf(contact));
        }
    }
    std::sort(lists.currentKeys.begin(), lists.currentKeys.end());
}

// Both sides of a contact hear of it, the first collider's object first. The hooks may
// change the world, so each side is looked up again before its report.
void PhysicsStep::Report(const Handle<Collider>& first, const Handle<Collider>& second, bool enter) {
    for (int side = 0; side < 2; ++side) {
        Collider* a = first.Get();
        Collider* b = second.Get();
        if (a == nullptr || b == nullptr) return;
        if (side == 1) std::swap(a, b);
        Runtime::SendToBehaviours(a->gameObject(), [&](Behaviour* behaviour) {
            if (enter)
                behaviour->OnTriggerEnter(b);
            else
                behaviour->OnTriggerExit(b);
        });
    }
}

void PhysicsStep::ReportContacts() {
    StepLists& lists = StepListsNow();
    for (const StepContact& c : lists.previous)
        if (!StepHas(lists.currentKeys, StepKeyOf(c))) Report(c.a, c.b, false);
    for (const StepContact& c : lists.current)
        if (!StepHas(lists.previousKeys, StepKeyOf(c))) Report(c.a, c.b, true);
}

}  // namespace Engine::Internal

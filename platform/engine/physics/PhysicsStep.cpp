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
#include "platform/engine/physics/PhysicsScene.h"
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

// A contact of the step with the candidates' places, for the order of the reports.
struct StepFound {
    std::int32_t first;
    std::int32_t second;
    StepContact contact;
};

struct StepLists {
    std::vector<StepCandidate> candidates;
    // Per place in PhysicsScene::Colliders(): the candidate's place, or -1.
    std::vector<std::int32_t> slots;
    // What meets one mover's footprint (PhysicsScene places).
    std::vector<std::int32_t> meeting;
    std::vector<StepFound> found;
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
    lists.slots.clear();
    lists.meeting.clear();
    lists.found.clear();
    lists.previous.clear();
    lists.current.clear();
    lists.previousKeys.clear();
    lists.currentKeys.clear();
    ResetCollisionFilter();
    ResetBodyContacts();
    PhysicsScene::Get().Reset();
}

void PhysicsStep::TurnJoints(float dt) {
    for (HingeJoint* joint : PhysicsScene::Get().Joints())
        if (StepLive(joint)) joint->Step(dt);
}

void PhysicsStep::WakeMovedBodies() {
    for (Rigidbody* body : PhysicsScene::Get().Bodies())
        if (StepLive(body)) body->WakeIfMoved();
}

void PhysicsStep::FindContacts() {
    StepLists& lists = StepListsNow();
    std::swap(lists.previous, lists.current);
    std::swap(lists.previousKeys, lists.currentKeys);
    lists.current.clear();
    lists.currentKeys.clear();
    lists.candidates.clear();
    lists.found.clear();
    PhysicsScene& scene = PhysicsScene::Get();
    const std::vector<SceneCollider>& colliders = scene.Colliders();
    // Placed now, the footprints' shapes are the colliders' own.
    scene.Place();
    lists.slots.assign(colliders.size(), -1);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const SceneCollider& entry = colliders[i];
        Collider* collider = entry.collider;
        if (!StepLive(collider) || !collider->enabled()) continue;
        const std::optional<ColliderShape>& shape = scene.PlacedShape(i);
        if (!shape) continue;
        const void* mover = entry.controller ? static_cast<const void*>(collider) : entry.body;
        lists.slots[i] = static_cast<std::int32_t>(lists.candidates.size());
        lists.candidates.push_back({collider, entry.body, mover, *shape});
    }
    const auto awakeSide = [](const StepCandidate& side) {
        return side.mover != nullptr && (side.body == nullptr || side.mover != side.body || !side.body->IsSleeping());
    };
    // Keeps the pair when it is in contact: with a side awake, when it meets (`meets`: its
    // footprints do); with every side asleep, when it was in contact in the last step.
    const auto consider = [&](std::int32_t first, std::int32_t second, bool meets) {
        const StepCandidate& a = lists.candidates[static_cast<std::size_t>(first)];
        const StepCandidate& b = lists.candidates[static_cast<std::size_t>(second)];
        if (!a.collider->isTrigger() && !b.collider->isTrigger()) return;
        if ((a.mover == nullptr && b.mover == nullptr) || a.mover == b.mover) return;
        if (Physics::GetIgnoreCollision(a.collider, b.collider)) return;
        const StepContact contact{Handle<Collider>(a.collider), Handle<Collider>(b.collider)};
        const bool awake = awakeSide(a) || awakeSide(b);
        const bool touching = awake ? meets && Overlaps(a.shape, b.shape) : StepHas(lists.previousKeys, StepKeyOf(contact));
        if (touching) lists.found.push_back({first, second, contact});
    };
    // The pairs whose footprints meet, then those of sleeping bodies that were in contact:
    // they keep it wherever their footprints are. A pair needs a mover on one side at least,
    // so only the movers' footprints are asked what meets them; a pair of two movers is taken
    // from the first one.
    for (std::size_t c = 0; c < lists.candidates.size(); ++c) {
        if (lists.candidates[c].mover == nullptr) continue;
        scene.Meeting(lists.candidates[c].shape, lists.meeting);
        const auto self = static_cast<std::int32_t>(c);
        for (const std::int32_t index : lists.meeting) {
            const std::int32_t other = lists.slots[static_cast<std::size_t>(index)];
            if (other < 0 || other == self) continue;
            if (other < self && lists.candidates[static_cast<std::size_t>(other)].mover != nullptr) continue;
            consider(std::min(self, other), std::max(self, other), true);
        }
    }
    const std::size_t meeting = lists.found.size();
    for (const StepContact& c : lists.previous) {
        const std::int32_t i = scene.IndexOf(c.a.Get()), j = scene.IndexOf(c.b.Get());
        if (i < 0 || j < 0) continue;
        const std::int32_t a = lists.slots[static_cast<std::size_t>(i)], b = lists.slots[static_cast<std::size_t>(j)];
        if (a < 0 || b < 0 || a >= b) continue;
        const bool listed = std::any_of(lists.found.begin(), lists.found.begin() + static_cast<std::ptrdiff_t>(meeting),
                                        [&](const StepFound& f) { return f.first == a && f.second == b; });
        if (!listed) consider(a, b, false);
    }
    std::sort(lists.found.begin(), lists.found.end(), [](const StepFound& x, const StepFound& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    for (const StepFound& f : lists.found) {
        lists.current.push_back(f.contact);
        lists.currentKeys.push_back(StepKeyOf(f.contact));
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

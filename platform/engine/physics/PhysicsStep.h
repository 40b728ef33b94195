#pragma once
// The 3D physics of one fixed step, run by the frame pump after the FixedUpdate hooks:
// 1. Every hinge joint of an object active in the hierarchy turns its body (HingeJoint).
// 2. Sleeping bodies whose objects were moved wake up (Rigidbody).
// 3. Dynamic bodies move, are kept out of the floor and of solid colliders, and report the
//    solid contacts that ended (OnCollisionExit) and began (OnCollisionEnter; see Rigidbody).
// 4. Trigger contacts. A pair of colliders is in contact when both are enabled, on objects
//    active in the hierarchy with no destroy scheduled, at least one is a trigger, at least
//    one belongs to a rigid body (not both to the same one), and their shapes overlap or
//    touch (ColliderShape). A pair whose bodies all sleep keeps its last state. Contacts that
//    ended since the last step are reported first (OnTriggerExit, in the last step's order),
//    then the new ones (OnTriggerEnter, pairs in creation order of the colliders): each side's
//    behaviours hear of the other side's collider. A contact ends when the shapes part or a
//    collider is disabled, deactivated or scheduled for destroy; a pair whose collider is
//    already gone is dropped without a report.
// The lists it keeps reach their size once and are reused.

#include <cstdint>

#include "platform/engine/Collider.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace Engine {
struct ContactPoint;
}

namespace Engine::Internal {

// A collider's identity for the contact lists: its slot and generation.
inline std::uint64_t ColliderKey(const Collider* collider) {
    const SlotId id = Handle<Collider>(collider).Id();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}
// Puts gravity back (Runtime::Reset, through PhysicsStep::Reset; the ignored pairs went with
// their colliders).
void ResetCollisionFilter();
// Forgets the solid contacts of the bodies (PhysicsStep::Reset).
void ResetBodyContacts();

class PhysicsStep {
public:
    static void Run(float dt);
    // Forgets every contact (Runtime::Reset).
    static void Reset();

private:
    static void TurnJoints(float dt);
    static void WakeMovedBodies();
    static void MoveBodies(float dt);
    static void FindContacts();
    static void ReportContacts();
    static void Report(const Handle<Collider>& first, const Handle<Collider>& second, bool enter);
    // OnCollisionEnter of the behaviours of self's object: the collision as that side sees it.
    static void ReportCollision(Collider* self, Collider* other, const Vector3& relativeVelocity,
                                const ContactPoint& contact);
    // OnCollisionExit of the behaviours of self's object: the other side, no contact point.
    static void ReportCollisionEnd(Collider* self, Collider* other);
};

}  // namespace Engine::Internal

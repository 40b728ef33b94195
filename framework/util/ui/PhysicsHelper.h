#pragma once
// 2D physics for window elements: colliders sized from the element, a rigid body, hinge
// joints, forces and torques, and the detectors that forward contacts to the element's
// script. Each acts on the element's scene object; an absent element, or one without a
// scene object, gives none and changes nothing. Main thread only.
//
//   PhysicsHelper::FitCircleCollider(ball, false);
//   PhysicsHelper::AddTriggerDetector(goal, "OnBallIn", "", "OnBallOut");

#include <memory>
#include <string>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/util/ui/UICollisionDetecor.h"
#include "framework/util/ui/UITriggerDetector.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/HingeJoint2D.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/Vector2.h"

namespace Framework {

class PhysicsHelper {
public:
    using ElementPtr = std::shared_ptr<QuorWin::QRWElement>;

    // The engine's global 2D gravity.
    static void SetGravity(const Engine::Vector2& gravity);

    // Destroys the object's 3D box collider when it has one (at the end of the frame), then
    // takes its 2D box collider, or adds one, of size (Width, Height) and that trigger flag.
    static Engine::BoxCollider2D* FitBoxCollider(const ElementPtr& element, bool isTrigger);
    // Takes the object's 2D circle collider, or adds one, of radius Width / 2 and that
    // trigger flag.
    static Engine::CircleCollider2D* FitCircleCollider(const ElementPtr& element, bool isTrigger);
    // The object's 2D rigid body, added when missing.
    static Engine::Rigidbody2D* AddRigidBody(const ElementPtr& element);
    // A new hinge joint on every call (the rigid body is added once, when missing).
    static Engine::HingeJoint2D* AddHingeJoint(const ElementPtr& element);
    // A continuous force / a torque impulse on the rigid body (added when missing).
    static void AddForce(const ElementPtr& element, const Engine::Vector2& force);
    static void AddTorque(const ElementPtr& element, float torque);

    // A new detector on every call, bound to the element and the function names.
    static UICollisionDetecor* AddCollisionDetector(const ElementPtr& element, const std::string& functionToCall);
    static UITriggerDetector* AddTriggerDetector(const ElementPtr& element, const std::string& onEnter,
                                                 const std::string& onStay, const std::string& onExit);
};

}  // namespace Framework

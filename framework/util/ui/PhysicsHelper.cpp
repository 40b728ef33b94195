/*
 * Puts window elements into the 2D physics by working on the components of their scene objects.
 * Colliders and rigid bodies are looked up before one is added, so repeated calls adjust the same
 * component, while joints and detectors pile up with each call. Joints, forces and torques see to
 * the rigid body themselves, so no earlier AddRigidBody call is needed.
 */
#include "framework/util/ui/PhysicsHelper.h"

#include "framework/util/EngineHelper.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"

namespace Framework {

namespace {

// Folds a null element and an element without a scene object into one nullptr, so callers need a
// single test.
Engine::GameObject* ObjectOf(const PhysicsHelper::ElementPtr& element) {
    return element != nullptr ? element->SceneObject() : nullptr;
}

// Reusing the present component keeps whatever was set on it before; callers then overwrite just
// the fields they own.
template <class T>
T* GetOrAdd(Engine::GameObject* object) {
    if (T* present = object->GetComponent<T>()) return present;
    return object->AddComponent<T>();
}

}  // namespace

void PhysicsHelper::SetGravity(const Engine::Vector2& gravity) { Engine::Physics2D::SetGravity(gravity); }

Engine::BoxCollider2D* PhysicsHelper::FitBoxCollider(const ElementPtr& element, bool isTrigger) {
    Engine::GameObject* object = ObjectOf(element);
    if (object == nullptr) return nullptr;
    // The removal is deferred, so for the rest of this frame the object carries the old 3D box
    // beside the 2D one.
    if (auto* box3D = object->GetComponent<Engine::BoxCollider>()) EngineHelper::DestroySafely(box3D);
    auto* box = GetOrAdd<Engine::BoxCollider2D>(object);
    // The size is taken at this moment; after the element is resized the collider keeps the old
    // size until this is called again.
    box->SetSize({element->Width, element->Height});
    box->SetIsTrigger(isTrigger);
    return box;
}

Engine::CircleCollider2D* PhysicsHelper::FitCircleCollider(const ElementPtr& element, bool isTrigger) {
    Engine::GameObject* object = ObjectOf(element);
    if (object == nullptr) return nullptr;
    auto* circle = GetOrAdd<Engine::CircleCollider2D>(object);
    // Height plays no part: an element 80 wide and 40 high gets radius 40, a circle twice as high
    // as the element.
    circle->SetRadius(element->Width * 0.5f);
    circle->SetIsTrigger(isTrigger);
    return circle;
}

Engine::Rigidbody2D* PhysicsHelper::AddRigidBody(const ElementPtr& element) {
    Engine::GameObject* object = ObjectOf(element);
    return object != nullptr ? GetOrAdd<Engine::Rigidbody2D>(object) : nullptr;
}

Engine::HingeJoint2D* PhysicsHelper::AddHingeJoint(const ElementPtr& element) {
    Engine::GameObject* object = ObjectOf(element);
    if (object == nullptr) return nullptr;
    // The body is ensured before the joint, so the joint finds one on its own object.
    GetOrAdd<Engine::Rigidbody2D>(object);
    return object->AddComponent<Engine::HingeJoint2D>();
}

void PhysicsHelper::AddForce(const ElementPtr& element, const Engine::Vector2& force) {
    if (Engine::Rigidbody2D* body = AddRigidBody(element)) body->AddForce(force, Engine::ForceMode2D::Force);
}

void PhysicsHelper::AddTorque(const ElementPtr& element, float torque) {
    if (Engine::Rigidbody2D* body = AddRigidBody(element)) body->AddTorque(torque, Engine::ForceMode2D::Impulse);
}

UICollisionDetecor* PhysicsHelper::AddCollisionDetector(const ElementPtr& element, const std::string& functionToCall) {
    Engine::GameObject* object = ObjectOf(element);
    if (object == nullptr) return nullptr;
    auto* detector = object->AddComponent<UICollisionDetecor>();
    // The detector holds the element weakly, so a detector left on the scene object does not keep
    // the element alive.
    detector->element = element;
    detector->functionToCall = functionToCall;
    return detector;
}

UITriggerDetector* PhysicsHelper::AddTriggerDetector(const ElementPtr& element, const std::string& onEnter,
                                                     const std::string& onStay, const std::string& onExit) {
    Engine::GameObject* object = ObjectOf(element);
    if (object == nullptr) return nullptr;
    auto* detector = object->AddComponent<UITriggerDetector>();
    detector->element = element;
    // Each contact has its own name, and an empty one switches off that contact alone.
    detector->functionToCallOnEnter = onEnter;
    detector->functionToCallOnStay = onStay;
    detector->functionToCallOnExit = onExit;
    return detector;
}

}  // namespace Framework

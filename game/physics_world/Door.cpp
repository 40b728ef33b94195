/*
 * Swings a door open while actors stand in its trigger and lets physics have it back afterwards.
 * Enter and exit keep a count, and only its steps from 0 to 1 and from 1 to 0 open or close the
 * door. Opening makes the leaves kinematic and starts a routine that turns them. Its handle is
 * shared, so opening again or closing first stops a turn still under way.
 */
#include "game/physics_world/Door.h"

#include <algorithm>

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "game/physics_world/Actor.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

void Door::OnTriggerEnter(Engine::Collider* other) {
    const Actor* actor = other != nullptr ? other->gameObject()->GetComponent<Actor>() : nullptr;
    if (actor == nullptr) return;
    if (nbOfPlayersIn == 0) {
        const Engine::Vector3 toActor = const_cast<Actor*>(actor)->transform()->position() - transform()->position();
        // An actor 2 units ahead along the forward axis gives a dot of 2 and a turn to +90
        // degrees, one behind gives -90; exactly level counts as ahead.
        OpenDoor(Engine::Vector3::Dot(toActor, transform()->forward()) >= 0 ? 1.0f : -1.0f);
    }
    ++nbOfPlayersIn;
}

void Door::OnTriggerExit(Engine::Collider* other) {
    const Actor* actor = other != nullptr ? other->gameObject()->GetComponent<Actor>() : nullptr;
    // An exit with no counted entry is ignored, so the count never falls below zero.
    if (actor == nullptr || nbOfPlayersIn == 0) return;
    if (--nbOfPlayersIn == 0) CloseDoor();
}

void Door::OpenDoor(float sign) {
    StopCoroutine(openDoorRoutine);
    // While physics still moved the leaves it would work against the rotations set by the routine.
    for (const Engine::Handle<Engine::Rigidbody>& j : joints)
        if (Engine::Rigidbody* leaf = j.Get()) leaf->SetIsKinematic(true);
    openDoorRoutine = StartCoroutine(OpenDoorSlowly(sign));
}

void Door::CloseDoor() {
    // Must come before the leaves are released, or the routine would go on turning them against
    // their hinges.
    StopCoroutine(openDoorRoutine);
    openDoorRoutine = {};
    for (const Engine::Handle<Engine::Rigidbody>& j : joints)
        if (Engine::Rigidbody* leaf = j.Get()) leaf->SetIsKinematic(false);
}

Engine::Routine Door::OpenDoorSlowly(float sign) {
    const Engine::WaitForFixedUpdate step;
    // The angle is absolute in the leaf's parent space, so a leaf that is already partly open
    // turns only the rest of the way.
    const Engine::Quaternion target = Engine::Quaternion::AngleAxis(sign * OpenAngle, {0, 1, 0});
    float elapsed = 0;
    while (elapsed < doorOpeningDuration) {
        elapsed += Engine::Time::fixedDeltaTime();
        const float t = doorOpeningDuration > 0 ? std::min(1.0f, elapsed / doorOpeningDuration) : 1.0f;
        for (const Engine::Handle<Engine::Rigidbody>& j : joints)
            if (Engine::Rigidbody* leaf = j.Get()) {
                Engine::Transform* lt = leaf->transform();
                // Each step covers the fraction t of what is left, not of the whole turn. With a
                // duration of 1 s and steps of 0.02 s, t is 0.02 and then 0.04, about 1.8 and then
                // 3.5 degrees of the 90. The last step has t = 1 and lands on the target.
                lt->SetLocalRotation(Engine::Quaternion::Lerp(lt->localRotation(), target, t));
            }
        co_await step;
    }
    openDoorRoutine = {};
}

void Door::Reflect(Framework::TypeBuilder<Door>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    // The buttons name their methods as plain strings, so renaming OpenDoor or CloseDoor means
    // changing them here too.
    t.Name("Game.PhysicsWorld", "Door")
        .Field("nbOfPlayersIn", &Door::nbOfPlayersIn)
        .Field("doorOpeningDuration", &Door::doorOpeningDuration)
        .Field("open", &Door::open)
        .Attribute(Annotation<ButtonAttribute>("OpenDoor", false))
        .Field("close", &Door::close)
        .Attribute(Annotation<ButtonAttribute>("CloseDoor", false));
}

}  // namespace Game::PhysicsWorld

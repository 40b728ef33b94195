/*
 * Turns three simulation events about one door into motion of its leaves. The trigger handlers
 * count the actors inside and start or end the opening; the damage handler starts a short knock
 * without looking at the count. OpenDoor and HitDoor fill openDoorRoutine, which FixedUpdate then
 * advances through StepSwing until it empties itself. There is at most one swing, so a new motion
 * drops the running one first.
 */
#include "game/views/DoorView.h"

#include <algorithm>

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Game {

void DoorView::Awake() {
    _subscriptions.Add(this, &DoorView::OnDoorTriggerEnter);
    _subscriptions.Add(this, &DoorView::OnDoorTriggerExit);
    _subscriptions.Add(this, &DoorView::OnDoorDamaged);
}

void DoorView::OnDestroy() { _subscriptions.Clear(); }

void DoorView::FixedUpdate() {
    if (openDoorRoutine.has_value()) StepSwing();
}

float DoorView::SideOf(const Match::EntityRef& actorRef) const {
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr || actorRef._type != Match::EntityTypes::Actor) return 1;
    const Match::Actor* actor = frame->GetActor(Match::EntityRefActor(actorRef));
    if (actor == nullptr) return 1;
    const Engine::Vector3 offset = ViewGround(actor->Transform2D.Position) - transform()->position();
    // Only the sign counts: a dot product of 2 gives +1, one of -0.5 gives -1, and exactly 0 gives
    // +1.
    return Engine::Vector3::Dot(offset, transform()->forward()) < 0 ? -1.0f : 1.0f;
}

// ---- Handlers ----

void DoorView::OnDoorTriggerEnter(const Match::EventOnDoorTriggerEnter& e) {
    if (!IsOwn(e._door)) return;
    // Only the step from 0 to 1 opens, so a second actor does not restart the swing or change its
    // side.
    if (nbOfPlayersIn == 0) OpenDoor(SideOf(e._actor));
    ++nbOfPlayersIn;
}

void DoorView::OnDoorTriggerExit(const Match::EventOnDoorTriggerExit& e) {
    if (!IsOwn(e._door)) return;
    // The variable holds the count prior to the decrement: with two inside, the first exit sees 2
    // and does nothing, the second sees 1 and closes.
    const std::int32_t before = nbOfPlayersIn--;
    if (before == 1) CloseDoor();
}

void DoorView::OnDoorDamaged(const Match::EventOnDoorDamaged& e) {
    if (!IsOwn(e._dmg.target)) return;
    HitDoor(SideOf(e._dmg.shooter));
}

// ---- Motion ----

void DoorView::OpenDoor(float side) {
    openDoorRoutine.reset();
    SetKinematic(true);
    StartSwing(side, doorOpeningDuration, false);
}

void DoorView::CloseDoor() {
    openDoorRoutine.reset();
    SetKinematic(false);
}

void DoorView::HitDoor(float side) {
    openDoorRoutine.reset();
    SetKinematic(true);
    StartSwing(side, doorHitDuration, true);
}

void DoorView::StartSwing(float side, float duration, bool releaseAtEnd) {
    openDoorRoutine = Swing{side, duration, 0, releaseAtEnd};
    // The swing takes its first step at once, then one on each physics step.
    StepSwing();
}

void DoorView::StepSwing() {
    Swing& swing = *openDoorRoutine;
    // The end is tested before the step, so the swing finishes one call after the leaves reach the
    // target. With a 0.05 s knock and 0.02 s steps, three calls blend by 0.4, 0.8 and 1, and the
    // fourth releases.
    if (swing.elapsed >= swing.duration) {
        // Copied first, because reset destroys the Swing that the reference points to.
        const bool release = swing.releaseAtEnd;
        openDoorRoutine.reset();
        if (release) SetKinematic(false);
        return;
    }
    swing.elapsed += Engine::Time::fixedDeltaTime();
    const float fraction = swing.duration > 0 ? std::min(1.0f, swing.elapsed / swing.duration) : 1.0f;
    const Engine::Quaternion target = Engine::Quaternion::AngleAxis(swing.side * 90.0f, {0, 1, 0});
    for (const auto& joint : joints)
        if (Engine::Rigidbody* body = joint.Get()) {
            Engine::Transform* leaf = body->transform();
            // The blend starts from the leaf's present rotation, not from where the swing began; a
            // fraction of 1 lands on the target whatever the earlier steps did.
            leaf->SetLocalRotation(Engine::Quaternion::Lerp(leaf->localRotation(), target, fraction));
        }
}

void DoorView::SetKinematic(bool kinematic) {
    for (const auto& joint : joints)
        if (Engine::Rigidbody* body = joint.Get()) body->SetIsKinematic(kinematic);
}

void DoorView::Reflect(Framework::TypeBuilder<DoorView>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    t.Name("Game", "DoorView")
        .Field("index", &DoorView::index)
        .Field("nbOfPlayersIn", &DoorView::nbOfPlayersIn)
        .Field("doorOpeningDuration", &DoorView::doorOpeningDuration)
        .Field("doorHitDuration", &DoorView::doorHitDuration)
        .Field("open", &DoorView::open)
        .Attribute(Annotation<ButtonAttribute>("OpenDoor", false))
        .Field("close", &DoorView::close)
        .Attribute(Annotation<ButtonAttribute>("CloseDoor", false))
        .Field("hitDoor", &DoorView::hitDoor)
        .Attribute(Annotation<ButtonAttribute>("HitDoor", false));
}

}  // namespace Game

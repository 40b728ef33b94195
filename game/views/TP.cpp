/*
 * Moves a third-person camera rig after its target and adds shakes and field-of-view kicks on top.
 * Reset places the rig when the preset takes over, and UpdateCamera then follows each frame. Yrot
 * and Xrot hold the rotations that the orbit mode eases toward, so Teleport and Reset write them
 * along with the transform. Code that needs the starting pivot position or field of view calls
 * EnsureStarted first.
 */
#include "game/views/TP.h"

#include "framework/util/EngineHelper.h"
#include "game/common/MainPlayer.h"
#include "game/views/CameraManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/engine/VirtualInput.h"
#include "platform/engine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Engine::Quaternion;
using Engine::Vector3;

// Records the rest values once, before a kick or the wall avoidance can change them; reading them
// later could take a shifted value for the rest one. Without a camera _initFov keeps its default
// of 60.
void TP::EnsureStarted() {
    if (_started) return;
    _started = true;
    if (Engine::GameObject* pivot = XRotator.Get()) initPos = pivot->transform()->localPosition();
    if (Engine::Camera* own = camera()) _initFov = own->fieldOfView();
}

void TP::Teleport(const Vector3& position, const Quaternion& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    // Keeps the orbit goal equal to the new rotation; otherwise UpdateCameraOld would turn the rig
    // back to the old heading.
    Yrot = rotation;
}

void TP::Reset() {
    EnsureStarted();
    Xrot = Quaternion::identity();
    CameraManager* rig = manager();
    Engine::GameObject* target = rig != nullptr ? rig->target.Get() : nullptr;
    CamPreset* previous = rig != nullptr ? rig->prevPreset.Get() : nullptr;
    // Coming from another third-person preset, the rig keeps that heading so the view doesn't
    // swing; otherwise it takes the target's, or its own when there is no target.
    if (previous != nullptr && previous->isTP)
        Yrot = previous->transform()->rotation();
    else if (target != nullptr)
        Yrot = target->transform()->rotation();
    else
        Yrot = transform()->rotation();
    Teleport(target != nullptr ? target->transform()->position() : transform()->position(), Yrot);
}

Engine::Transform* TP::Transform() {
    Engine::GameObject* frame = reference.Get();
    return frame != nullptr ? frame->transform() : transform();
}

void TP::ScreenShake(float duration, const Vector3& strength, int vibrations) {
    Engine::GameObject* node = screenShake.Get();
    if (node == nullptr) return;
    Engine::Transform* shaken = node->transform();
    // The running shake is stopped and the node reset before the new one starts, so that repeated
    // shakes don't build on a half-turned pose.
    Tween::Tweens::Kill(shaken);
    Framework::EngineHelper::Reset(shaken);
    // The tween can outlast the node, so its completion looks the node up again through a handle.
    const Engine::Handle<Engine::GameObject> handle(node);
    Tween::TransformTweens::ShakeRotation(*shaken, duration, strength, vibrations, ShakeRandomness, true)
        ->OnComplete([handle] {
            if (Engine::GameObject* o = handle.Get()) Framework::EngineHelper::Reset(o->transform());
        });
}

void TP::FovShake(float duration, float strength) {
    EnsureStarted();
    StartCoroutine(FovKick(duration, strength));
}

// Runs two legs of half the duration. With a starting field of view of 60, a strength of 10 and a
// duration of 0.4, it goes from 60 to 70 in 0.2 s and back to 60 in the next 0.2 s. A duration of
// 0 skips both loops.
Engine::Routine TP::FovKick(float duration, float strength) {
    const float start = _initFov;
    const float peak = _initFov + strength;
    const float half = duration / 2;
    for (int leg = 0; leg < 2; ++leg) {
        const float from = leg == 0 ? start : peak;
        const float to = leg == 0 ? peak : start;
        float t = 0;
        while (t < half) {
            t += Engine::Time::deltaTime();
            // The camera is fetched again each frame because it may disappear while the routine
            // waits.
            if (Engine::Camera* own = camera()) own->SetFieldOfView(Engine::Mathf::SmoothStep(from, to, t / half));
            co_await Engine::NextFrame{};
        }
    }
    // Ends on the exact starting value, whatever the last frame's step left.
    if (Engine::Camera* own = camera()) own->SetFieldOfView(start);
}

void TP::FollowPosition(const Engine::Transform& target) {
    // Covers a share of the remaining distance: at the default speed of 10 and a frame of 0.01 s,
    // a tenth of it.
    transform()->SetPosition(Vector3::Lerp(transform()->position(), target.position(), moveLerpSpeed * Engine::Time::deltaTime()));
}

void TP::UpdateCamera(Engine::Transform& target) {
    if (target.position().y != 0) return;
    FollowPosition(target);
    // The rotation is copied outright while the position eases, so turns show no lag.
    transform()->SetRotation(target.rotation());
}

void TP::UpdateCameraOld(Engine::Transform& target) {
    EnsureStarted();
    const float dt = Engine::Time::deltaTime();
    const float yaw = Engine::VirtualInput::GetAxis("Mouse X") *
                      (Engine::VirtualInput::GetButton("Fire") ? sensitivityWhileShooting : sensitivity);
    Yrot = Yrot * Quaternion::Euler(0, yaw, 0);
    if (Engine::VirtualInput::GetButton("Pressing")) {
        Xrot = Xrot * Quaternion::Euler(Engine::VirtualInput::GetAxis("Mouse Y") * -xSensitivity, 0, 0);
        // Clamps the goal itself, so input past the limit isn't stored up and reversing direction
        // takes effect at once.
        Xrot = Framework::EngineHelper::ClampRotationAroundXAxis(Xrot, XRotClamp.x, XRotClamp.y);
    }
    FollowPosition(target);
    const float turn = rotSLerpSpeed * dt;
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), Yrot, turn));
    Engine::GameObject* pivotObject = XRotator.Get();
    if (pivotObject == nullptr) return;
    Engine::Transform* pivot = pivotObject->transform();
    pivot->SetLocalRotation(Quaternion::Lerp(pivot->localRotation(), Xrot, turn));
    CameraManager* rig = manager();
    IActor* player = MainPlayer::Get();
    Engine::Transform* playerTransform = player != nullptr ? player->Transform() : nullptr;
    if (rig == nullptr || rig->presetIndex != 4 || playerTransform == nullptr) return;
    // True when the first thing hit on the way to the player is tagged "Obstacle". The ray stops
    // at the player's distance, so walls behind the player don't count, and an untagged object in
    // front hides a wall further on.
    auto blocked = [&](const Vector3& from) {
        Engine::RaycastHit hit;
        const Vector3 toPlayer = playerTransform->position() - from;
        if (!Engine::Physics::Raycast(Engine::Ray(from, toPlayer), hit, toPlayer.magnitude())) return false;
        return hit.collider != nullptr && hit.collider->gameObject()->CompareTag("Obstacle");
    };
    const Vector3 local = pivot->localPosition();
    if (blocked(pivot->position())) {
        pivot->SetLocalPosition(Vector3::Lerp(local, {local.x, local.y, 2}, dt * 4));
    } else if (Engine::GameObject* probe = initPosTransform.Get(); probe != nullptr && !blocked(probe->transform()->position())) {
        pivot->SetLocalPosition(Vector3::Lerp(local, initPos, dt * 4));
    }
}

}  // namespace Game

/*
 * Moves the camera rig a little further each UpdateCamera call, from the input axes and the
 * followed transform. The heading is recomputed from nothing every call, so only the transform's
 * position, motionRatio and the blend's lerp carry over between calls. Reset goes through
 * Teleport, which puts rig and heading on one point with no motion left.
 */
#include "game/views/TopDown.h"

#include "framework/util/MathHelper.h"
#include "game/views/CameraManager.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/VirtualInput.h"

namespace Game {

using Engine::Vector2;
using Engine::Vector3;
using Engine::VirtualInput;

namespace {

// The clamp stops a long frame from overshooting: dt 0.2 times 10 gives 2, which counts as 1 and
// lands on the goal.
float TopDownLerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void TopDown::Teleport(const Vector3& at, const Engine::Quaternion&) {
    transform()->SetPosition(at);
    position = at;
    motionRatio = 0;
}

void TopDown::Reset() {
    CameraManager* rig = manager();
    target = rig != nullptr ? rig->target : Engine::Handle<Engine::GameObject>();
    if (Engine::GameObject* followed = target.Get()) Teleport(followed->transform()->position(), {});
}

// With the default remap 0, 1, 0, 0 both output ends are 0, so the heading is the target's own
// position.
float TopDown::Ahead(float strength) const {
    const auto& r = inputToForwardRemap;
    return Framework::MathHelper::RemapClamped(strength, r[0], r[1], r[2], r[3]);
}

void TopDown::UpdateCamera(Engine::Transform& followed) {
    const float dt = Engine::Time::deltaTime();
    const Vector2 move = Vector2::ClampMagnitude({VirtualInput::GetAxis("Horizontal"), VirtualInput::GetAxis("Vertical")}, 1);
    const Vector2 look = Vector2::ClampMagnitude({VirtualInput::GetAxis("Mouse X"), VirtualInput::GetAxis("Mouse Y")}, 1);
    const float lookLength = look.magnitude();
    if (CustomMatrix* blend = matrix.Get())
        blend->lerp = TopDownLerp(blend->lerp, TopDownLerp(matrixLerp.x, matrixLerp.y, lookLength), matrixLerpSpeed * dt);
    const Vector3 at = followed.position();
    const Vector3 forward = followed.forward();
    position = at + forward * Ahead(lookLength);
    if (move.x != 0 || move.y != 0) {
        position = at + forward * Ahead(move.magnitude());
        motionRatio = TopDownLerp(motionRatio, 1, dt * 10);
    } else {
        motionRatio = TopDownLerp(motionRatio, lookLength, dt * 10);
    }
    // The factor is a share of the remaining distance: ratio 1, speed 10 and dt 0.02 cover 0.2 of
    // it.
    transform()->SetPosition(Vector3::Lerp(transform()->position(), position, motionRatio * moveSpeed * dt));
}

}  // namespace Game

/*
 * Turns the look axes into a deflection from 0 to 1 and draws it as the length and opacity of an
 * arrow at the player's feet. Each LateUpdate first decides whether the deflection counts, then
 * updates the renderer, then the aim's scale and the sign's own pose. prevMagnitude carries the
 * last deflection between frames so that unchanged ones skip the renderer.
 */
#include "game/flow/hud/InputsSign.h"

#include "framework/util/MathHelper.h"
#include "game/common/CameraRig.h"
#include "game/common/MainPlayer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualInput.h"

namespace Game {
namespace {

float InputsSignRemap(float value, const InputsSign::Remap& remap) {
    return Framework::MathHelper::RemapClamped(value, remap[0], remap[1], remap[2], remap[3]);
}

}  // namespace

void InputsSign::LateUpdate() {
    IActor* player = MainPlayer::Get();
    if (player == nullptr) return;

    const float x = Engine::VirtualInput::GetAxis(LookXAxis);
    const float y = Engine::VirtualInput::GetAxis(LookYAxis);
    // The look stick in the rig's frame (the world's axes without a rig).
    Engine::Vector3 right{1, 0, 0};
    Engine::Vector3 forward{0, 0, 1};
    ICameraRig* rig = ICameraRig::current();
    if (const Engine::Transform* frame = rig != nullptr ? rig->Transform() : nullptr) {
        right = frame->right();
        forward = frame->forward();
    }
    // Without a rig the view counts as third-person, so the sign shows nothing.
    const bool thirdPerson = rig == nullptr || rig->isThirdPerson();
    float magnitude = Framework::MathHelper::Clamp(right * x + forward * y).magnitude();
    if (player->weapon() == nullptr && !thirdPerson && player->motion() != Engine::Vector3::zero()) magnitude = 0;
    const float shown = thirdPerson ? 0 : magnitude;

    Engine::Renderer* renderer = rend.Get();
    // Returns before the scale and pose steps too, so without a renderer the sign also stays where
    // it was.
    if (renderer == nullptr || !propBlock) return;
    // The initial -1 can equal no deflection, so the first pass writes even a 0.
    if (shown != prevMagnitude) {
        renderer->GetPropertyBlock(*propBlock);
        // With the default remap a deflection of 0.5 gives 0.1 + 0.65 * 0.3 / 0.79, about 0.35.
        propBlock->SetFloat(OpacityProperty, shown == 0 ? 0 : InputsSignRemap(shown, inputToOpacityRemap));
        if (Engine::GameObject* arrowObject = arrow.Get(); arrowObject != nullptr && arrowObject->activeSelf() != (shown != 0))
            arrowObject->SetActive(shown != 0);
        renderer->SetPropertyBlock(&*propBlock);
    }
    prevMagnitude = shown;

    // Runs every frame; with the default remap a deflection of 0 still leaves a length of 3.
    if (Engine::GameObject* aimObject = aim.Get(); aimObject != nullptr)
        aimObject->transform()->SetLocalScale({1, 1, InputsSignRemap(shown, inputToScaleRemap)});
    if (const Engine::Transform* playerTransform = player->Transform(); playerTransform != nullptr) {
        transform()->SetPosition(playerTransform->position());
        transform()->SetForward(playerTransform->forward());
    }
}

}  // namespace Game

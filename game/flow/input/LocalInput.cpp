/*
 * Samples the local player's controls into one input record per poll. Frames and polls run at
 * different rates, so Update sums look movement each frame and PollInput takes the sum and clears
 * it, while sticks and buttons are read as they stand at the poll. The static one-shot fields are
 * likewise read and emptied there. Awake and OnDestroy bracket the time in which the stream member
 * is registered as provider.
 */
#include "game/flow/input/LocalInput.h"

#include "game/flow/GameManager.h"
#include "game/common/CameraRig.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/VirtualInput.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim_engine/FloatToFP.h"

namespace Game {

using Engine::Vector3;
using Engine::VirtualInput;

namespace {

Lockstep::Button Held(const char* name) { return Lockstep::Button::FromBool(VirtualInput::GetButton(name)); }

}  // namespace

void LocalInput::Awake() {
    Lockstep::InputProvider::Register(&_stream);
    // Look movement gathered before the match starts is not sent with its first input.
    _onGameState = GameManager::onGameStateChanged().Add([this](GAMESTATES state, GAMESTATES_INFO) {
        if (state == GAMESTATES::GAMEPLAY) DropLookMovement();
    });
}

void LocalInput::OnDestroy() {
    GameManager::onGameStateChanged().Remove(_onGameState);
    // The registration holds the address of a member, so it has to end before this component goes
    // away.
    Lockstep::InputProvider::Unregister(&_stream);
}

// Summing keeps movement from frames between polls: 0.1, 0.2 and 0.3 reach the next poll as 0.6.
void LocalInput::Update() { cumulatedMouseX += VirtualInput::GetAxis("Mouse X"); }

std::pair<Match::Input, int32_t> LocalInput::PollInput(int32_t) {
    const float h = VirtualInput::GetAxis("Horizontal");
    const float v = VirtualInput::GetAxis("Vertical");

    Vector3 right(1, 0, 0);
    Vector3 forward(0, 0, 1);
    ICameraRig* rig = ICameraRig::current();
    if (const Engine::Transform* frame = rig != nullptr ? rig->Transform() : nullptr) {
        right = frame->rotation() * right;
        forward = frame->rotation() * forward;
    }
    // The clamp stops diagonals from being faster: without a rig, h = 1 and v = 1 give (1, 0, 1),
    // cut to about (0.71, 0, 0.71). Shorter vectors pass unchanged, so a half-pushed stick stays
    // half.
    const Vector3 m = Vector3::ClampMagnitude(right * h + forward * v, 1);

    Match::Input input;
    input.movement = Lockstep::FPVector2(Lockstep::FloatToFP(m.x), Lockstep::FloatToFP(m.z));

    const float r = cumulatedMouseX;
    cumulatedMouseX = 0;
    const float f = VirtualInput::GetButton("Fire") ? sensitivityWhileShooting : sensitivity;
    // With the default factors, a sum of 0.6 gives -1.2, or -0.9 while "Fire" is held.
    input.rotation = Lockstep::FloatToFP(-(r * f));

    input.fire = Held("Fire");
    input.roll = Held("Roll");
    input.heal = Held("Heal");
    input.shield = Held("Shield");
    input.running = Held("Run");

    input.ui = static_cast<Match::UI_INPUTS>(UIInput);
    // Clearing after the read limits a command to one record; a second command written before the
    // poll replaces the first.
    UIInput = 0;
    input.interactObject = interactibleObject;
    interactibleObject = Match::EntityRef::None;
    return {input, Lockstep::InputFlags::Repeatable};
}

}  // namespace Game

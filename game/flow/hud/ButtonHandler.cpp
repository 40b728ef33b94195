/*
 * Turns pointer presses into a named virtual button, with an optional scale tween as feedback.
 */
#include "game/flow/hud/ButtonHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualInput.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {

void ButtonHandler::OnEnable() {
    interactable = true;
    down = false;
    transform()->SetLocalScale(neutralScale);
}

void ButtonHandler::OnDisable() {
    down = false;
    // Killed before the scale is reset, or a running tween could overwrite it.
    Tween::Tweens::Kill(transform());
    _tweenScale = nullptr;
    transform()->SetLocalScale(neutralScale);
    // Releases the button in case it is disabled while held and no pointer-up follows.
    Engine::VirtualInput::SetButtonUp(buttonName);
}

void ButtonHandler::ScaleTo(const Engine::Vector3& scale) {
    // Keeps two tweens from driving the same scale.
    if (_tweenScale != nullptr) _tweenScale->Kill();
    _tweenScale = Tween::TransformTweens::Scale(*transform(), scale, ScaleSeconds);
}

void ButtonHandler::OnPointerDown(const Engine::UI::PointerEventData&) {
    if (!interactable) return;
    down = true;
    Engine::VirtualInput::SetButtonDown(buttonName);
    if (downFeedback) ScaleTo(downScale);
}

void ButtonHandler::OnPointerUp(const Engine::UI::PointerEventData&) {
    // Not gated by interactable, so a press begun earlier is still released.
    down = false;
    Engine::VirtualInput::SetButtonUp(buttonName);
    if (downFeedback) ScaleTo(neutralScale);
}

}  // namespace Game

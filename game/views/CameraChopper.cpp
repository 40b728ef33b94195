/*
 * Plays the match-end clip on the helicopter camera and turns its pivot from pointer drags. The
 * drag step works on two pointer positions that persist between frames, and Update runs it only
 * while the developer switch is on.
 */
#include "game/views/CameraChopper.h"

#include "game/common/Options.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace Game {

namespace {

constexpr int ChopperPointerButton = 0;

}  // namespace

void CameraChopper::Awake() {
    const Engine::Handle<CameraChopper> self(this);
    IHelicopterCamera::current.Register([self]() -> IHelicopterCamera* { return self.Get(); });
}

void CameraChopper::OnDestroy() {
    // Another camera may have registered since Awake, and its registration must survive this one's
    // destruction.
    if (IHelicopterCamera::current() == this) IHelicopterCamera::current.Reset();
}

void CameraChopper::StartEndAnimation(bool victory) {
    _endAnimations.push_back(victory);
    if (auto* animation = gameObject()->GetComponent<Engine::Animation>()) {
        animation->SetClip(victory ? victoryClip : defeatClip);
        animation->Play();
    }
}

void CameraChopper::Update() {
    if (!Options::Instance()->simulationCheats.goldEscape) return;
    Engine::GameObject* followed = target.Get();
    UpdateCamera(followed != nullptr ? followed->transform() : nullptr);
}

void CameraChopper::UpdateCamera(Engine::Transform*) {
    const float x = Engine::Input::mousePosition().x;
    if (Engine::Input::GetMouseButtonDown(ChopperPointerButton)) {
        // Both positions start at the press point, so the press itself turns nothing and a drag is
        // never measured from where the last one ended.
        previousTouchPos = x;
        newTouchPos = x;
    }
    if (!Engine::Input::GetMouseButton(ChopperPointerButton)) return;
    newTouchPos = x;
    if (newTouchPos == previousTouchPos) return;
    if (Engine::GameObject* rotator = XRotator.Get()) {
        Engine::Transform* pivot = rotator->transform();
        // Only the sign of the move counts: at speed 10 and a 0.02 s frame, a move of 3 or 300
        // pixels turns 0.2 degrees.
        const float direction = newTouchPos > previousTouchPos ? 1.0f : -1.0f;
        Engine::Vector3 euler = pivot->eulerAngles();
        euler.y += rotSLerpSpeed * direction * Engine::Time::deltaTime();
        pivot->SetEulerAngles(euler);
    }
    previousTouchPos = newTouchPos;
}

}  // namespace Game

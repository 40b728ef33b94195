/*
 * Turns the mouse position into touch records that pass through the phases of a real finger. One
 * stored touch is carried from Begin through Update to End, and lastPosition links each call to
 * the one before.
 */
#include "framework/ui/input/TouchCreator.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace Framework::UI {

Engine::Vector2 TouchCreator::MousePosition(bool mirrored) {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    if (mirrored) return {static_cast<float>(Engine::Screen::width()) - mouse.x, mouse.y};
    return {mouse.x, mouse.y};
}

Engine::Touch TouchCreator::Begin(int setFingerId) {
    touch.phase = Engine::TouchPhase::Began;
    touch.deltaTime = 0;
    touch.position = MousePosition(setFingerId != 0);
    touch.deltaPosition = Engine::Vector2::zero();
    lastPosition = touch.position;
    touch.tapCount += 1;
    touch.fingerId = setFingerId;
    return touch;
}

Engine::Touch TouchCreator::Update(bool simulatePinch) {
    // Judged from the delta the previous call stored, as the new one is computed further down: the
    // first Update after Begin sees zero and reports Stationary.
    touch.phase = touch.deltaPosition.magnitude() > 5 ? Engine::TouchPhase::Moved : Engine::TouchPhase::Stationary;
    touch.deltaTime = Engine::Time::unscaledDeltaTime();
    touch.position = MousePosition(simulatePinch);
    touch.rawPosition = touch.position;
    // A last position of exactly zero counts as no earlier sample.
    touch.deltaPosition = lastPosition == Engine::Vector2::zero() ? Engine::Vector2::zero() : touch.position - lastPosition;
    lastPosition = touch.position;
    return touch;
}

Engine::Touch TouchCreator::CreateEmpty() {
    return Engine::Touch(-1, {0, 0}, Engine::TouchPhase::Canceled);
}

Engine::Touch TouchCreator::End() {
    touch.phase = Engine::TouchPhase::Ended;
    return touch;
}

}  // namespace Framework::UI

/*
 * Drives three simulated fingers over the in-match display. Move, Look and Hold each steer one
 * finger through Land, MoveTo and Lift, which send the pointer down and up events and set the
 * finger's phase; Touch then reports the phases as engine touches and advances them. A finger
 * carries one phase per frame, so changing element takes a lift in one frame and a landing in a
 * later one. The calls therefore belong once in each frame, with Touch after them.
 */
#include "apps/client/ScriptedFingers.h"

#include <cmath>
#include <vector>

#include "game/flow/hud/ButtonHandler.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/hud/PadLayout.h"
#include "game/flow/input/LocalInput.h"
#include "game/flow/input/VirtualTouchPad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayoutSurface.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/PointerEvents.h"

namespace ClientApp {
namespace {

using Engine::TouchPhase;
using Engine::Vector2;
using Game::PadLayout;
using Game::VirtualTouchPad;

// A swipe counts the finger's motion in hundredths of the screen's width.
constexpr float FingerSwipeScale = 100;

const Game::GameplayUI* FingersPanel() {
    const Game::HUDManager* hud = Game::HUDManager::Exists() ? Game::HUDManager::Instance() : nullptr;
    return hud != nullptr ? &hud->gameplay : nullptr;
}

bool FingerPadRunning(const VirtualTouchPad* pad) { return pad != nullptr && pad->isActiveAndEnabled(); }

// The far edges are outside: on a screen 1920 wide, x = 1919.5 is still on it and x = 1920 is not.
bool FingerOnScreen(Vector2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Engine::Screen::width()) &&
           point.y < static_cast<float>(Engine::Screen::height());
}

// The running action button of the in-match panel that presses the registry button.
Engine::GameObject* FingerActionButton(const std::string& buttonName) {
    const Game::HUDManager* hud = Game::HUDManager::Exists() ? Game::HUDManager::Instance() : nullptr;
    const Engine::LayoutSurface* root = hud != nullptr ? hud->gameplayRoot.Get() : nullptr;
    if (buttonName.empty() || root == nullptr) return nullptr;
    for (Game::ButtonHandler* button : root->gameObject()->GetComponentsInChildren<Game::ButtonHandler>())
        if (button->buttonName == buttonName && button->isActiveAndEnabled()) return button->gameObject();
    return nullptr;
}

}  // namespace

ScriptedFingers::~ScriptedFingers() {
    for (Finger* finger : {&_move, &_look, &_button})
        if (finger->down())
            if (Engine::GameObject* element = finger->on.Get())
                Engine::UI::PointerEvents::Up(element, {finger->id, finger->position, nullptr});
    // The recogniser ends the records of fingers that are gone.
    Engine::Input::SetTouches({});
}

void ScriptedFingers::Land(Finger& finger, Engine::GameObject* element) {
    const Engine::Vector3 middle = element->transform()->position();
    const Vector2 at(std::round(middle.x), std::round(middle.y));
    // When nothing takes the press, the finger stays off the screen with its state unchanged, and
    // the caller's next frame tries again.
    if (Engine::UI::PointerEvents::Down(element, {finger.id, at, nullptr}) == 0) return;
    finger.on = Engine::Handle<Engine::GameObject>(element);
    finger.landing = at;
    finger.position = at;
    finger.phase = TouchPhase::Began;
}

void ScriptedFingers::MoveTo(Finger& finger, Vector2 position) {
    // A finger stands where it landed for the frame it lands in.
    if (finger.phase == TouchPhase::Began || position == finger.position) return;
    finger.position = position;
    finger.phase = TouchPhase::Moved;
}

// Does nothing for a finger that is already up, so Look and Hold can call it on every idle frame.
// The element hears the release only if it still exists, but the phase changes either way, so a
// destroyed element cannot keep the finger down. Ended remains to be reported by the next Touch.
void ScriptedFingers::Lift(Finger& finger) {
    if (!finger.down()) return;
    if (Engine::GameObject* element = finger.on.Get())
        Engine::UI::PointerEvents::Up(element, {finger.id, finger.position, nullptr});
    finger.on = {};
    finger.phase = TouchPhase::Ended;
}

void ScriptedFingers::Move(Vector2 stick) {
    const Game::GameplayUI* panel = FingersPanel();
    VirtualTouchPad* pad = panel != nullptr ? PadLayout::MoveStick(*panel) : nullptr;
    if (!_move.down()) {
        // Landing takes the whole frame; the deflection is applied from the next call on. There is
        // no lift here: a centred stick only brings the finger back to its landing point.
        if (FingerPadRunning(pad)) Land(_move, pad->gameObject());
        return;
    }
    // Measured from the landing point, not the last position, so deflections do not add up: 0.5 on
    // a pad of radius 100 is 50 pixels from the landing, however often it is repeated.
    if (pad != nullptr) MoveTo(_move, _move.landing + stick * pad->padRadius);
}

void ScriptedFingers::Look(bool down, bool fire, float turn) {
    const Game::GameplayUI* panel = FingersPanel();
    VirtualTouchPad* stick = panel != nullptr ? PadLayout::LookPad(*panel) : nullptr;
    VirtualTouchPad* area = panel != nullptr ? PadLayout::LookArea(*panel) : nullptr;
    Engine::GameObject* shoot = panel != nullptr ? panel->shootBtn.Get() : nullptr;
    VirtualTouchPad* pad = nullptr;
    Engine::GameObject* element = nullptr;
    if (FingerPadRunning(stick)) {
        pad = stick;
        element = stick->gameObject();
    } else if (FingerPadRunning(area)) {
        pad = area;
        // The shoot button is pressed only while firing and visible. The gestures are still
        // computed from the area's settings, since pad stays the area in both cases.
        element = fire && shoot != nullptr && shoot->activeInHierarchy() ? shoot : area->gameObject();
    }
    if (!down) {
        Lift(_look);
        return;
    }
    // With no pad running, a finger that is down keeps its element and position rather than being
    // lifted.
    if (element == nullptr) return;
    if (!_look.down()) {
        Land(_look, element);
        return;
    }
    // Starting or stopping fire on the look area changes the element. Returning after the lift
    // lets Touch report Ended before the finger lands on the new one; landing at once would
    // overwrite that phase with Began.
    if (_look.on.Get() != element) {
        Lift(_look);
        return;
    }
    // The look pad holds "Fire" while it is touched; the shoot button while it is pressed.
    const bool fireHeld = pad == stick || fire;
    const Game::LocalInput* sampling = Engine::FindObjectOfType<Game::LocalInput>();
    const float sensitivity = sampling == nullptr  ? (fireHeld ? 1.5f : 2.0f)
                              : fireHeld           ? sampling->sensitivityWhileShooting
                                                   : sampling->sensitivity;
    // Undoes the sampling's scaling: a turn of 3 at sensitivity 1.5 needs an axis of -2. The
    // sensitivity must be the one for the current fire state, or the turn comes out scaled
    // wrongly.
    const float axis = -turn / sensitivity;
    if (pad->inputType != VirtualTouchPad::InputType::Swipe) {
        MoveTo(_look, _look.landing + Vector2(axis * pad->padRadius, 0));
        return;
    }
    // A swipe is motion per frame, so the step is added to the last position and a steady turn
    // keeps the finger moving. With axis -2, width 1920 and Xsensitivity 1, the step is -2 * 1920
    // / 100 = -38.4 pixels.
    const float step = axis * static_cast<float>(Engine::Screen::width()) / (FingerSwipeScale * pad->Xsensitivity);
    const Vector2 next = _look.position + Vector2(step, 0);
    if (FingerOnScreen(next))
        MoveTo(_look, next);
    else
        Lift(_look);  // it lands again next frame
}

void ScriptedFingers::Hold(const std::string& buttonName) {
    Engine::GameObject* button = FingerActionButton(buttonName);
    // An empty name, a hidden button and a change of button all end in a lift; a new button is
    // pressed on a later call.
    if (button == nullptr || (_button.down() && _button.on.Get() != button)) {
        Lift(_button);
        return;
    }
    if (!_button.down()) Land(_button, button);
}

void ScriptedFingers::Touch() {
    std::vector<Engine::Touch> touches;
    for (Finger* finger : {&_move, &_look, &_button}) {
        if (finger->phase == TouchPhase::Canceled) continue;
        // Ended is sent exactly once, then the finger becomes Canceled and is skipped. A finger
        // that lands and rests goes Began, Stationary, Stationary.
        touches.emplace_back(finger->id, finger->position, finger->phase);
        // The next frame's phase unless the finger moves or lifts meanwhile.
        finger->phase = finger->phase == TouchPhase::Ended ? TouchPhase::Canceled : TouchPhase::Stationary;
    }
    Engine::Input::SetTouches(touches);
}

}  // namespace ClientApp

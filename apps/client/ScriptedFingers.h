#pragma once
// The scripted player's fingers on the in-match display. Each frame, before it runs, the
// player says where the left stick is, whether the look finger is down and how far it turns,
// and which action button it holds; the fingers then land on, move over and leave the
// display's pads and buttons as a person's would: an engine touch each (which the gesture
// recogniser turns into its finger records) and the pointer events of the element under it.
// The pads and buttons feed the virtual-input registry that the input sampling reads.
//
//   - The move finger (id 0) lands on the movement stick's middle once, and from then on
//     stands at the stick's deflection times the pad's radius from where it landed.
//   - The look finger (id 1): with a top-down preset, on the look pad, a stick that also holds
//     "Fire"; the deflection is the turn. With a third-person preset, on the shoot button while
//     it fires (the look area follows that press) and on the look area otherwise; it swipes
//     the turn's distance every frame, and lands again when it would leave its element.
//   - The button finger (id 2) holds the action button of the registry button asked for.
//
// A finger lands on the middle of its element rounded to whole pixels, so that a stick's
// deflection in sixty-five-thousandths comes back from the pad exactly. A finger whose element
// is hidden stays where it is until the element shows again (the pad finds it again); one
// that moves to another element is lifted for a frame first. Main thread only.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TouchPhase.h"
#include "platform/engine/Vector2.h"

namespace ClientApp {

class ScriptedFingers {
public:
    ScriptedFingers() = default;
    // Lifts every finger: the elements get their pointer up, the engine has no touch left.
    ~ScriptedFingers();
    ScriptedFingers(const ScriptedFingers&) = delete;
    ScriptedFingers& operator=(const ScriptedFingers&) = delete;

    // The movement stick's deflection (each axis -1 to 1).
    void Move(Engine::Vector2 stick);
    // The look finger down or lifted; `fire` whether it shoots; `turn` the rotation the input
    // sampling is to send (it sends the look axis times its sensitivity, the other way round).
    void Look(bool down, bool fire, float turn);
    // Holds the action button that presses the registry button (none for an empty name).
    void Hold(const std::string& buttonName);
    // Hands this frame's touches to the engine, after the calls above.
    void Touch();

private:
    struct Finger {
        explicit Finger(int fingerId) : id(fingerId) {}
        int id;
        Engine::Handle<Engine::GameObject> on;
        Engine::Vector2 landing;
        Engine::Vector2 position;
        // This frame's phase; Canceled stands for a finger off the screen.
        Engine::TouchPhase phase = Engine::TouchPhase::Canceled;
        bool down() const { return phase != Engine::TouchPhase::Canceled && phase != Engine::TouchPhase::Ended; }
    };

    // Lands the finger on the element's middle: its press, when the element takes it.
    static void Land(Finger& finger, Engine::GameObject* element);
    static void MoveTo(Finger& finger, Engine::Vector2 position);
    static void Lift(Finger& finger);

    Finger _move{0};
    Finger _look{1};
    Finger _button{2};
};

}  // namespace ClientApp

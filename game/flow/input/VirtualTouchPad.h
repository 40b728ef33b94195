#pragma once
// An on-screen pad on its own UI rectangle (a movement stick, a look pad): the finger that
// presses it feeds two named axes of the virtual-input registry, and optionally holds a tap
// button and presses a double-tap button.
//
// Modes (InputType):
//   MovingStick  the stick's centre is where the finger lands; the value is the finger's
//                offset from it over the pad's radius, per axis, with a square dead zone;
//   Swipe        the finger's motion of the frame (its screen delta × 100), with a centre that
//                follows the finger at recenteringSensivity per second;
//   FixedStick   as MovingStick around the pad circle's own position;
//   SwipeStick   the finger's motion accumulated (over the pad's radius) into a stick position.
// Every mode clamps the working value to the pad's radius, then scales it by the axis
// sensitivities; the registry's axes are not clamped to 1, only the shown input is.
//
// The pad owns its registry axes from enable to disable. Pointer up, and any change of the
// application's focus, release the pad and zero its axes; the tap button is released by the
// next frame's update. The pad names its finger's record of the touch hub by finger id (the
// hub keeps its records in a list that moves them). Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "game/flow/input/VirtualAxis.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/Text.h"

namespace Framework::UI {
class TouchInstance;
}

namespace Game {

class VirtualTouchPad : public Engine::Behaviour,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerUpHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
    enum class InputType { MovingStick = 0, Swipe = 1, FixedStick = 2, SwipeStick = 3 };

    // The id of no pointer.
    static constexpr int NoPointer = -100;

    AxisOption axesToUse = AxisOption::Both;
    InputType inputType = InputType::MovingStick;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    // Registry button pressed by a double tap; empty for none.
    std::string doubleTapButtonName;
    // Double tap only when the game runs inside the engine's editor.
    bool doubleTapOnlyInEditor = false;
    // Registry button held while the pad is touched; empty for none.
    std::string tapButtonName;
    float Xsensitivity = 1;
    float Ysensitivity = 1;
    // Also react to the pointer down and up that UIEventCaster rebroadcasts.
    bool receiveOtherPointerEvents = false;
    // Per second; 0 or less: a Swipe pad's centre follows the finger at once.
    float recenteringSensivity = 50;
    // The pad's circle (its width sets the radius), the dead zone (its width sets the dead
    // zone's radius), the knob that shows the stick position, and an optional readout.
    Engine::Handle<Engine::UI::Image> padCircleUI;
    Engine::Handle<Engine::UI::Image> deadZoneUI;
    Engine::Handle<Engine::UI::Image> fingerUI;
    Engine::Handle<Engine::UI::Text> inputInfo;
    // The shown input, magnitude at most 1.
    Engine::Vector2 finalInput;
    // The readout's format, over finalInput's x and y.
    std::string format = "{0:0.0};{1:0.0}";

    // Pixels; set when enabled.
    float padRadius = 0;
    float deadZoneRadius = 0;
    // The working value.
    Engine::Vector2 pointerDelta;
    bool useX = false;
    bool useY = false;
    std::unique_ptr<VirtualAxis> horizontalVirtualAxis;
    std::unique_ptr<VirtualAxis> verticalVirtualAxis;
    // A pointer is down on the pad.
    bool dragging = false;
    // The finger id of the touch record that drives the pad; none when there is none.
    std::optional<int> touchInstance;
    // Pointer id of that finger; NoPointer for none.
    int id = NoPointer;
    // The stick's centre in screen pixels, and in the pad rectangle's local space.
    Engine::Vector2 center;
    Engine::Vector2 localCursor;
    // The pad's own rectangle; set when created.
    Engine::Handle<Engine::RectLayout> rectT;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    // The record of the pad's finger in the touch hub; null when the hub has none.
    Framework::UI::TouchInstance* Touch() const;
    void Release();
    void FeedAxes(const Framework::UI::TouchInstance& touch);
    void UpdateDoubleTap(const Framework::UI::TouchInstance* touch);
    void ShowInput();

    Framework::Handler<const Engine::UI::PointerEventData&> _otherDown;
    Framework::Handler<const Engine::UI::PointerEventData&> _otherUp;
};

}  // namespace Game

/*
 * Turns one finger on a screen area into values of two named virtual axes, and optionally into tap
 * and double-tap buttons. Pointer events only start and end a drag; the values come from Update,
 * which finds the dragging finger in the touch handler's list, feeds the axes and then draws the
 * result. OnEnable has to run first, since it creates the axes and measures the radii that the
 * later arithmetic uses. The input type decides whether a value comes from the finger's offset
 * from a centre or from its movement.
 */
#include "game/flow/input/VirtualTouchPad.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/input/TouchHandler.h"
#include "game/flow/input/UIEventCaster.h"
#include "platform/base/Format.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualInput.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectLayoutUtility.h"
#include "platform/engine/ui/Text.h"

namespace Game {

using Engine::Vector2;
using Engine::VirtualInput;
using Framework::UI::TouchHandler;
using Framework::UI::TouchInstance;

namespace {

// Zero counts as positive; the result is multiplied by a magnitude, so 0 still gives 0.
float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

bool Finished(const TouchInstance& touch) {
    return touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
}

}  // namespace

void VirtualTouchPad::Awake() { rectT = Engine::Handle<Engine::RectLayout>(gameObject()->GetComponent<Engine::RectLayout>()); }

void VirtualTouchPad::OnEnable() {
    // The choice of axes is fixed here until the next enable; changing axesToUse in between
    // neither creates nor drops an axis.
    useX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    useY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    if (useX) {
        horizontalVirtualAxis = std::make_unique<VirtualAxis>(horizontalAxisName);
        VirtualInput::RegisterVirtualAxis(*horizontalVirtualAxis);
    }
    if (useY) {
        verticalVirtualAxis = std::make_unique<VirtualAxis>(verticalAxisName);
        VirtualInput::RegisterVirtualAxis(*verticalVirtualAxis);
    }
    if (receiveOtherPointerEvents) {
        _otherDown = UIEventCaster::onPointerDown.Add([this](const Engine::UI::PointerEventData& e) { OnPointerDown(e); });
        _otherUp = UIEventCaster::onPointerUp.Add([this](const Engine::UI::PointerEventData& e) { OnPointerUp(e); });
    }
    // Radii are half the measured widths, so a circle 200 wide gives 100. A later resize counts
    // only from the next enable.
    padRadius = padCircleUI ? padCircleUI->width() / 2 : 0;
    deadZoneRadius = deadZoneUI ? deadZoneUI->width() / 2 : 0;
    // The fixed stick measures the finger from this point, taken once. A moving stick takes its
    // centre at each pointer down instead.
    if (inputType == InputType::FixedStick && padCircleUI) {
        const Engine::Vector3 position = padCircleUI->transform()->position();
        center = Vector2(position.x, position.y);
    }
}

void VirtualTouchPad::OnDisable() {
    // By name: whichever axis the registry holds under the pad's names goes.
    if (VirtualInput::AxisExists(horizontalAxisName)) VirtualInput::UnRegisterVirtualAxis(horizontalAxisName);
    if (VirtualInput::AxisExists(verticalAxisName)) VirtualInput::UnRegisterVirtualAxis(verticalAxisName);
    // The axes are destroyed only after their names have left the registry, which was given the
    // objects by reference.
    horizontalVirtualAxis.reset();
    verticalVirtualAxis.reset();
    if (receiveOtherPointerEvents) {
        // The handlers capture this pad, so they must not outlive its enabled time.
        UIEventCaster::onPointerDown.Remove(_otherDown);
        UIEventCaster::onPointerUp.Remove(_otherUp);
    }
}

// Looks the finger up anew on each call, because the list's contents change between frames. Null
// means that no finger is bound or that the bound one is no longer listed; the pointer leads into
// the handler's own list and is used within the frame.
TouchInstance* VirtualTouchPad::Touch() const {
    if (!touchInstance) return nullptr;
    for (TouchInstance& touch : TouchHandler::Inputs())
        if (touch.fingerId == *touchInstance) return &touch;
    return nullptr;
}

void VirtualTouchPad::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    dragging = true;
    // Ids outside 0 to 100 move to the nearer end: -1 becomes 0, which is then the finger id
    // searched for.
    id = std::clamp(eventData.pointerId, 0, 100);
    // The touch may not be listed yet when the event arrives. touchInstance then stays empty and
    // Update repeats the search while the drag lasts.
    touchInstance.reset();
    for (const TouchInstance& touch : TouchHandler::Inputs()) {
        if (touch.fingerId == id) {
            touchInstance = id;
            break;
        }
    }
    if (!tapButtonName.empty()) VirtualInput::SetButtonDown(tapButtonName);
    if (inputType == InputType::MovingStick || inputType == InputType::Swipe) {
        // The centre stays in screen coordinates, as touch positions do; localCursor is the same
        // point inside the pad's rectangle, for placing the circle.
        center = eventData.position;
        localCursor = Vector2::zero();
        if (rectT) {
            Engine::UI::RectLayoutUtility::ScreenPointToLocalPointInRectangle(*rectT.Get(), eventData.position,
                                                                            eventData.pressEventCamera, localCursor);
        }
        if (padCircleUI && padCircleUI->rectLayout() != nullptr) padCircleUI->rectLayout()->SetAnchoredPosition(localCursor);
    }
}

void VirtualTouchPad::OnPointerUp(const Engine::UI::PointerEventData&) { Release(); }

// Gaining and losing focus both release the pad, so an interrupted drag doesn't leave an axis
// deflected.
void VirtualTouchPad::OnApplicationFocus(bool) { Release(); }

// Axes are otherwise written only during a drag, so without the zeros here they would keep their
// last value. The tap button is not touched: Update lets it go once no touch is found.
void VirtualTouchPad::Release() {
    dragging = false;
    touchInstance.reset();
    pointerDelta = Vector2::zero();
    id = NoPointer;
    if (useX && horizontalVirtualAxis) horizontalVirtualAxis->Update(0);
    if (useY && verticalVirtualAxis) verticalVirtualAxis->Update(0);
}

void VirtualTouchPad::Update() {
    if (!touchInstance && dragging) {
        for (const TouchInstance& touch : TouchHandler::Inputs()) {
            if (touch.fingerId == id) {
                touchInstance = id;
                break;
            }
        }
    }
    // Cleared each frame so that ShowInput can tell whether the pad itself supplied a value.
    finalInput = Vector2::zero();
    const TouchInstance* touch = Touch();
    if (dragging && touch != nullptr) FeedAxes(*touch);
    UpdateDoubleTap(touch);
    if (!tapButtonName.empty() && (touch == nullptr || Finished(*touch))) VirtualInput::SetButtonUp(tapButtonName);
    ShowInput();
}

void VirtualTouchPad::FeedAxes(const TouchInstance& touch) {
    switch (inputType) {
        case InputType::Swipe:
            // Replaced each frame rather than summed, so a finger held still gives 0.
            pointerDelta = touch.screenDelta * 100;
            break;
        case InputType::SwipeStick:
            pointerDelta = pointerDelta + touch.delta / padRadius;
            break;
        case InputType::MovingStick:
        case InputType::FixedStick:
            pointerDelta = touch.position - center;
            break;
    }
    // Limits the length, not each component, which keeps the direction: with radius 100, (300,
    // 400) becomes (60, 80).
    pointerDelta = Vector2::ClampMagnitude(pointerDelta, padRadius);
    if (inputType == InputType::MovingStick || inputType == InputType::FixedStick) {
        // The dead zone is a square: both components must be inside it. With a dead zone of 10,
        // (4, 12) passes and keeps its 4.
        if (std::fabs(pointerDelta.x) < deadZoneRadius && std::fabs(pointerDelta.y) < deadZoneRadius) {
            pointerDelta = Vector2::zero();
        } else {
            // Scales to a share of the radius with the sign kept: at radius 100, (60, -80) becomes
            // (0.6, -0.8).
            pointerDelta.x = Sign(pointerDelta.x) * (std::min(std::fabs(pointerDelta.x), padRadius) / padRadius);
            pointerDelta.y = Sign(pointerDelta.y) * (std::min(std::fabs(pointerDelta.y), padRadius) / padRadius);
        }
    } else if (inputType == InputType::Swipe) {
        // The swipe centre trails the finger and is used for drawing the circle. At sensitivity 5
        // and a frame of 0.02 s it covers a tenth of the gap; unscaled time keeps it moving while
        // game time is slowed.
        center = recenteringSensivity > 0
                     ? Vector2::Lerp(center, touch.position, recenteringSensivity * Engine::Time::unscaledDeltaTime())
                     : touch.position;
    }
    // Sensitivity comes after the limits, so an axis may exceed 1: 0.8 with a factor of 2 gives
    // 1.6.
    pointerDelta = Vector2(pointerDelta.x * Xsensitivity, pointerDelta.y * Ysensitivity);
    finalInput = pointerDelta;
    if (useX && horizontalVirtualAxis) horizontalVirtualAxis->Update(pointerDelta.x);
    if (useY && verticalVirtualAxis) verticalVirtualAxis->Update(pointerDelta.y);
}

void VirtualTouchPad::UpdateDoubleTap(const TouchInstance* touch) {
    if (doubleTapButtonName.empty() || (doubleTapOnlyInEditor && !Engine::Application::isEditor())) return;
    // A double tap would cancel the heal or shield under way.
    if (VirtualInput::GetButton("Heal") || VirtualInput::GetButton("Shield")) return;
    if (touch == nullptr) {
        VirtualInput::SetButtonUp(doubleTapButtonName);
        return;
    }
    // Down comes before the Finished test, so a double tap seen in its last phase still ends with
    // the button up.
    if (touch->fastTapCount > 1) VirtualInput::SetButtonDown(doubleTapButtonName);
    if (Finished(*touch)) VirtualInput::SetButtonUp(doubleTapButtonName);
}

void VirtualTouchPad::ShowInput() {
    // Without input from the pad, the registry's values are shown, so the knob follows whatever
    // the axes of those names hold.
    if (finalInput == Vector2::zero()) {
        finalInput = Vector2(VirtualInput::GetAxis(horizontalAxisName), VirtualInput::GetAxis(verticalAxisName));
    }
    // Only the display is limited to length 1; the axes have already received their full values.
    finalInput = Vector2::ClampMagnitude(finalInput, 1);
    if (inputType != InputType::Swipe) {
        if (fingerUI) {
            Engine::Transform* knob = fingerUI->transform();
            // Maps the share back to a distance: 0.6 at radius 100 puts the knob 60 units from its
            // origin. Its z is kept.
            const Vector2 at = finalInput * padRadius;
            knob->SetLocalPosition(Engine::Vector3(at.x, at.y, knob->localPosition().z));
        }
    } else if (dragging) {
        localCursor = Vector2::zero();
        if (rectT) {
            // This runs only while dragging, so after release the swipe circle stays where it was
            // last drawn.
            Engine::UI::RectLayoutUtility::ScreenPointToLocalPointInRectangle(*rectT.Get(), center, nullptr, localCursor);
        }
        if (padCircleUI && padCircleUI->rectLayout() != nullptr) padCircleUI->rectLayout()->SetAnchoredPosition(localCursor);
    }
    if (inputInfo && inputInfo->gameObject()->activeInHierarchy()) {
        inputInfo->SetText(Base::Format(format, {finalInput.x, finalInput.y}));
    }
}

}  // namespace Game

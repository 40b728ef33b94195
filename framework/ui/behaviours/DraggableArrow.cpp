/*
 * Polls touch or mouse once per frame and feeds both into the same three steps: Press, Drag and
 * Release. Press decides whether the pointer is on the arrow, and until it is, the other two are
 * not reached. Drag moves the arrow once the dead zone is passed and hands the object under the
 * pointer to Hover, which raises events on a change. Release reports the last hovered object, then
 * clears the state and puts the arrow back.
 */
#include "framework/ui/behaviours/DraggableArrow.h"

#include <cmath>

#include "core/Log.h"
#include "core/PlatformHelper.h"
#include "framework/ui/behaviours/BehaviourTouch.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"

namespace Framework::UI {

// Built on the first call and shared by all arrows, so a handler tells them apart by the event's
// draggable pointer.
HandlerList<const DraggableEvent&>& DraggableArrow::OnStartDragging() {
    static HandlerList<const DraggableEvent&> list;
    return list;
}
HandlerList<const DraggableEventHover&>& DraggableArrow::OnDragHoverStart() {
    static HandlerList<const DraggableEventHover&> list;
    return list;
}
HandlerList<const DraggableEventHover&>& DraggableArrow::OnDragHoverStop() {
    static HandlerList<const DraggableEventHover&> list;
    return list;
}
HandlerList<const DraggableEventHover&>& DraggableArrow::OnDragHoverReleased() {
    static HandlerList<const DraggableEventHover&> list;
    return list;
}

DraggableArrow::DraggableArrow() : _useTouch(PlatformHelper::IsTouchDevice()) {}

void DraggableArrow::Reflect(TypeBuilder<DraggableArrow>& t) { Describe(t, "Behaviors", "DraggableArrow"); }

void DraggableArrow::UpdateBehaviour() {
    // Replaces whatever SetDataContext stored, as long as the element exists.
    if (std::shared_ptr<QuorWin::QRWElement> element = Element()) _dataContext = element->DataContext;
}

void DraggableArrow::SetUp() {
    // Set before the lookups, so they are made once. Without a window manager the scale stays at
    // one and the camera handle stays empty.
    _isSetUp = true;
    if (const QuorWin::QRWWindowManager* manager = QuorWin::QRWWindowManager::Instance()) {
        _widgetCamera = manager->Camera;
        if (const GameObject* root = manager->WindowRoot()) _widgetScale = root->transform()->localScale();
    }
    _widget = Engine::MakeHandle(gameObject()->GetComponent<Widgets::Widget>());
    if (!_widget) Log::Error("DraggableArrow: the scene object '{0}' has no widget to drag", gameObject()->name());
    _originalPosition = transform()->localPosition();
}

void DraggableArrow::Update() {
    if (!_isSetUp) SetUp();
    if (_useTouch)
        TouchInput();
    else
        MouseInput();
}

void DraggableArrow::TouchInput() {
    // A second finger pauses a drag: while two are down the arrow neither moves nor is released.
    if (Engine::Input::touchCount() != 1) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) Press({touch.position.x, touch.position.y, 0});
    if (!_didStartTouchingWidget) return;
    if (touch.phase == Engine::TouchPhase::Ended)
        Release();
    else if (touch.phase == Engine::TouchPhase::Moved)
        Drag(Engine::Input::mousePosition());
}

void DraggableArrow::MouseInput() {
    if (Engine::Input::GetMouseButtonDown(0)) Press(Engine::Input::mousePosition());
    if (!_didStartTouchingWidget) return;
    // On the frame of the press the button also counts as held, so Drag runs at once with a zero
    // offset and stops at the dead zone. A press and release within one frame reaches Release
    // directly.
    if (Engine::Input::GetMouseButtonUp(0))
        Release();
    else if (Engine::Input::GetMouseButton(0))
        Drag(Engine::Input::mousePosition());
}

bool DraggableArrow::PointerOnArrow() const {
    const Widgets::Widget* widget = _widget.Get();
    const Engine::Camera* camera = _widgetCamera.Get();
    if (!widget || !camera) return false;
    const Vector3 pointer = camera->ScreenToWorldPoint(Engine::Input::mousePosition());
    const Vector3 centre = transform()->position();
    // The division is done on whole numbers before scaling. A width of 101 gives 50, and a root
    // scale of 0.5 makes that 25, so an arrow centred at x 100 covers 75 up to but not including
    // 125.
    const float halfWidth = _widgetScale.x * static_cast<float>(widget->width() / 2);
    const float halfHeight = _widgetScale.y * static_cast<float>(widget->height() / 2);
    return pointer.x >= centre.x - halfWidth && pointer.x < centre.x + halfWidth && pointer.y >= centre.y - halfHeight &&
           pointer.y < centre.y + halfHeight;
}

void DraggableArrow::Press(const Vector3& position) {
    _touchStartPosition = {position.x, position.y};
    // Assigned on each press, so a press beside the arrow also clears the flag.
    _didStartTouchingWidget = PointerOnArrow();
    if (_didStartTouchingWidget) OnStartDragging().Raise(DraggableEvent{this});
}

void DraggableArrow::Drag(const Vector3& position) {
    const Vector2 d = Vector2{position.x, position.y} - _touchStartPosition;
    // The axes are tested separately: a move of (49, 49) does not start the drag, (50, 0) does.
    // Once started, the arrow keeps following even when the pointer comes back near the start.
    if (!_didStartDragging && std::fabs(d.x) < DeadZone && std::fabs(d.y) < DeadZone) return;
    _didStartDragging = true;
    const Engine::Camera* camera = _widgetCamera.Get();
    if (!camera) return;
    const Vector3 screenPoint{position.x, position.y, 0};
    transform()->SetPosition(camera->ScreenToWorldPoint(screenPoint));
    Engine::RaycastHit hit;
    const bool struck = Engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, HoverDistance);
    Hover(struck ? BehaviourTouch::ObjectOf(hit) : nullptr);
}

void DraggableArrow::Hover(GameObject* hit) {
    GameObject* hovered = _currentlyHovered.Get();
    // Staying over the same object, or over nothing, raises no event. Going from one object to
    // another raises the stop for the old one before the start for the new one, and
    // currentlyHovered() still returns the old one during both.
    if (hit == hovered) return;
    if (hovered) OnDragHoverStop().Raise(DraggableEventHover{this, hovered});
    if (hit) OnDragHoverStart().Raise(DraggableEventHover{this, hit});
    _currentlyHovered = Engine::MakeHandle(hit);
}

void DraggableArrow::Release() {
    // Raised before the state is cleared, so handlers can still read the flags, the hovered object
    // and the dropped position. A press released without a drag comes here too, with a null
    // hovered object, and no OnDragHoverStop is raised on release.
    OnDragHoverReleased().Raise(DraggableEventHover{this, _currentlyHovered.Get()});
    _currentlyHovered = nullptr;
    _didStartTouchingWidget = false;
    _didStartDragging = false;
    transform()->SetLocalPosition(_originalPosition);
}

}  // namespace Framework::UI

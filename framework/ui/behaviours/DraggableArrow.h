#pragma once
// An arrow the player drags onto things: a press on the arrow's widget, then a move of 50
// pixels or more in x or y from where it began, makes the arrow's scene object follow the
// pointer; what lies under the pointer (a physics raycast of 10.1 units along the UI
// camera's ray) is reported through the hover events, and on release the arrow goes back to
// its rest position (its local position before its first update) and reports what it
// hovered, none included.
//
// It reads the engine's input itself once every frame, not through the touch hub: on a touch
// device the touch when exactly one finger is on the screen (the engine moves its pointer
// with a single touch), elsewhere the mouse's main button. The pointer is on the arrow when,
// turned into a world point by the window manager's UI camera, it lies in the rectangle
// centred on the arrow with half-extents root scale × (widget size / 2, whole-number halves);
// left and bottom edges inside, right and top outside. The UI camera, the UI root's scale,
// the widget and the rest position are taken before the first update; an arrow without a
// widget logs an error naming its scene object and never starts a drag, and without a UI
// camera nothing is on the arrow.
//
// The events are shared by every arrow. Main thread only.

#include <memory>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Widget.h"

namespace Framework::UI {

class DraggableArrow;

struct DraggableEvent {
    DraggableArrow* draggable = nullptr;
};

struct DraggableEventHover {
    DraggableArrow* draggable = nullptr;
    Engine::GameObject* hoveredSceneObject = nullptr;
};

class DraggableArrow : public QuorWin::QRWAbstractBehaviour {
public:
    using GameObject = Engine::GameObject;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // The pixels the pointer must move in x or y before the arrow follows it.
    static constexpr float DeadZone = 50;
    // The reach of the hover raycast, in world units.
    static constexpr float HoverDistance = 10.1f;

    // A press begins on an arrow.
    static HandlerList<const DraggableEvent&>& OnStartDragging();
    // A dragged arrow comes over an object, leaves it, or is released (over an object or none).
    static HandlerList<const DraggableEventHover&>& OnDragHoverStart();
    static HandlerList<const DraggableEventHover&>& OnDragHoverStop();
    static HandlerList<const DraggableEventHover&>& OnDragHoverReleased();

    // The input source is chosen here, once: the touch on a touch device, else the mouse.
    DraggableArrow();

    static void Reflect(TypeBuilder<DraggableArrow>& t);

    // The element's data, copied at every element update.
    const Any& DataContext() const { return _dataContext; }
    void SetDataContext(Any value) { _dataContext = std::move(value); }
    void UpdateBehaviour() override;

    bool didStartTouchingWidget() const { return _didStartTouchingWidget; }
    bool didStartDragging() const { return _didStartDragging; }
    GameObject* currentlyHovered() const { return _currentlyHovered.Get(); }
    const Vector3& originalPosition() const { return _originalPosition; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DraggableArrow>(); }

protected:
    void Update() override;

private:
    void SetUp();
    void TouchInput();
    void MouseInput();
    void Press(const Vector3& position);
    void Drag(const Vector3& position);
    void Release();
    bool PointerOnArrow() const;
    void Hover(GameObject* hit);

    bool _useTouch = false;
    bool _isSetUp = false;
    Engine::Handle<Widgets::Widget> _widget;
    bool _didStartTouchingWidget = false;
    bool _didStartDragging = false;
    Engine::Handle<GameObject> _currentlyHovered;
    Vector3 _originalPosition;
    Vector2 _touchStartPosition;
    Any _dataContext;
    Engine::Handle<Engine::Camera> _widgetCamera;
    Vector3 _widgetScale = Vector3::one();
};

}  // namespace Framework::UI

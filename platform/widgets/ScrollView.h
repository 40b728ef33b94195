#pragma once
// The kit's scroll view: placed on an object that also carries a panel, it scrolls what lies
// under the object inside the panel's clip rectangle. Scrolling by v moves the object's local
// position by v and the panel's clip offset by -v, so their sum stays and the clipped window
// slides over the content (MoveRelative).
//
// Drags come from the kit's event camera (EventCamera.h) through a drag-scroll component:
// Press(true), Drag(delta in the parent's space) for every move, Press(false). A drag moves
// along the movement (Horizontal: x only, Vertical: y only, Unrestricted and Custom: both),
// each component times the movement scale. While the content is already outside the view on
// an axis (restricted within the panel, with the spring effect), a drag moves half as far on
// that axis.
//
// Momentum and spring, per frame of dt seconds once the finger is up (our formulas):
// - each drag step d sets momentum = momentum × 0.33 + d × momentumAmount × 0.01 × 0.67;
// - the view glides by momentum × (1 − e^(−9·dt)), and momentum shrinks by e^(−9·dt), so a
//   glide covers about the momentum at release; below 0.01 it is dropped;
// - restricted within the panel, a view past an edge of the content springs back by the
//   missing offset × (1 − e^(−13·dt)), the last 0.5 unit at once. A content smaller than the
//   view is aligned to the view by the content pivot.
//
// Notices, each a single callback: drag started (the first move of a press), drag finished
// (release after a drag), one update per frame while moving (dragging, gliding or springing),
// and stopped moving (once, when nothing moves any more). The per-frame work runs in Update.
//
// Content bounds are the union of the widgets under the object (its own excluded), in the
// object's space. Drag amounts are fractions of the scrollable range: x 0 shows the left end
// and 1 the right end, y 0 the top and 1 the bottom.

#include <functional>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/KitSettings.h"
#include "platform/widgets/ScrollBar.h"

namespace Widgets {

class Panel;

enum class DragEffect { None, Momentum, MomentumAndSpring };

class ScrollView final : public Engine::Behaviour {
public:
    using Notice = std::function<void()>;

    ScrollMovement movement() const { return _movement; }
    void SetMovement(ScrollMovement value) { _movement = value; }
    // The corner of the content that a reset pins to the same corner of the view.
    Pivot contentPivot() const { return _contentPivot; }
    void SetContentPivot(Pivot value) { _contentPivot = value; }
    DragEffect dragEffect() const { return _dragEffect; }
    void SetDragEffect(DragEffect value) { _dragEffect = value; }
    // The kit's emulation of elastic over-drag on devices (kept, not simulated).
    bool elasticEmulation() const { return _elasticEmulation; }
    void SetElasticEmulation(bool value) { _elasticEmulation = value; }
    bool restrictWithinPanel() const { return _restrictWithinPanel; }
    void SetRestrictWithinPanel(bool value) { _restrictWithinPanel = value; }
    float momentumAmount() const { return _momentumAmount; }
    void SetMomentumAmount(float value) { _momentumAmount = value; }
    // Multiplies each drag, per axis.
    const Engine::Vector3& scale() const { return _scale; }
    void SetScale(const Engine::Vector3& value) { _scale = value; }
    const Engine::Vector3& currentMomentum() const { return _momentum; }
    void SetCurrentMomentum(const Engine::Vector3& value) { _momentum = value; }
    bool isDragging() const { return _dragging; }
    // Dragging, gliding or springing back.
    bool isMoving() const { return _moving; }

    ScrollBar* horizontalScrollBar() const { return _horizontal.Get(); }
    void SetHorizontalScrollBar(ScrollBar* bar) { _horizontal = Engine::MakeHandle(bar); }
    ScrollBar* verticalScrollBar() const { return _vertical.Get(); }
    void SetVerticalScrollBar(ScrollBar* bar) { _vertical = Engine::MakeHandle(bar); }

    Notice onDragStarted;
    Notice onDragFinished;
    Notice onStoppedMoving;
    Notice onUpdate;

    // The panel of the object (nullptr without one).
    Panel* panel() const;
    // Moves the object by v and the clip offset by −v.
    void MoveRelative(const Engine::Vector3& v);
    // Puts the view at the fractions x and y of the scrollable range on the axes the movement
    // allows; the scroll bars follow only with updateScrollbars.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // The drag amount of the view now (0.5 on an axis whose content fits the view).
    Engine::Vector2 dragAmount() const;
    // The view at the content pivot's corner: drag amount 0, 0.5 or 1 per axis.
    void ResetPosition();
    // A content that fits inside the view is put back at the content pivot; the scroll bars
    // are refreshed.
    void UpdatePosition();
    // The scroll bars show the drag amount and the visible share of the content.
    void UpdateScrollbars();
    // The union of the widgets under the object, in its space; all zero for none.
    Engine::Rect bounds() const;
    // The view rectangle in the object's space: the clip rectangle moved by the clip offset.
    Engine::Rect viewRect() const;

    // The event camera's press (true) and release (false) on a drag-scroll object.
    void Press(bool pressed);
    // A move of the pressed finger, in the object's parent space.
    void Drag(const Engine::Vector3& delta);

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Update() override;

private:
    bool CanMoveHorizontally() const { return _movement != ScrollMovement::Vertical; }
    bool CanMoveVertically() const { return _movement != ScrollMovement::Horizontal; }
    // Restricted within a panel it has, with the spring effect: kept within the content.
    bool SpringsBack() const {
        return _restrictWithinPanel && _dragEffect == DragEffect::MomentumAndSpring && panel() != nullptr;
    }
    // How far the view must slide (in the object's space) to lie within the content.
    Engine::Vector3 ConstrainOffset() const;

    ScrollMovement _movement = ScrollMovement::Horizontal;
    Pivot _contentPivot = Pivot::TopLeft;
    DragEffect _dragEffect = DragEffect::MomentumAndSpring;
    bool _elasticEmulation = true;
    bool _restrictWithinPanel = true;
    float _momentumAmount = 35;
    Engine::Vector3 _scale{1, 1, 0};
    Engine::Vector3 _momentum;
    bool _pressed = false;
    bool _dragging = false;
    bool _moving = false;
    Engine::Handle<ScrollBar> _horizontal;
    Engine::Handle<ScrollBar> _vertical;
};

}  // namespace Widgets

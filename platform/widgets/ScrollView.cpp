/*
 * Turns drags, glides and requested positions into moves of the object and its panel's clip
 * offset. bounds and viewRect give the content and the window in the object's own space, where the
 * content stays put and the window slides. SetDragAmount, dragAmount and ConstrainOffset compare
 * the two, and MoveRelative takes the resulting slide with its sign turned. Press and Drag set the
 * flags and the momentum that Update works off until the view rests, so Drag has an effect only
 * between a press and its release.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

namespace {

// Damping and spring strength are rates per second, used as e^(−rate·dt), so a glide hardly
// depends on the frame rate: at 9, a step of 0.1 s keeps about 41% of the momentum.
constexpr float MomentumDamping = 9;
constexpr float SpringStrength = 13;
constexpr float MomentumStop = 0.01f;
constexpr float SpringSnap = 0.5f;

// Grows the box by the widget corners found below the object, mapped into space. own marks the
// root, whose widget is skipped while its children still count; an inactive object ends its whole
// branch. any tells an empty result from a box at the origin: the first corner replaces the
// starting zeros, which would otherwise stretch the box to the origin.
void Include(const Engine::Transform& space, const Engine::GameObject& object, bool own, bool& any, float& x0, float& y0,
             float& x1, float& y1) {
    if (!object.activeSelf()) return;
    if (!own) {
        if (const Widget* w = object.GetComponent<Widget>()) {
            for (const Engine::Vector3& corner : w->worldCorners()) {
                const Engine::Vector3 p = space.InverseTransformPoint(corner);
                if (!any) {
                    x0 = x1 = p.x, y0 = y1 = p.y, any = true;
                } else {
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                }
            }
        }
    }
    for (const Engine::GameObject* child : object.children()) Include(space, *child, false, any, x0, y0, x1, y1);
}

}  // namespace

Panel* ScrollView::panel() const { return gameObject() ? gameObject()->GetComponent<Panel>() : nullptr; }

void ScrollView::MoveRelative(const Engine::Vector3& v) {
    Engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + v);
    if (Panel* p = panel()) {
        const Engine::Vector2 c = p->clipOffset();
        p->SetClipOffset({c.x - v.x, c.y - v.y});
    }
}

Engine::Rect ScrollView::bounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (gameObject()) Include(*transform(), *gameObject(), true, any, x0, y0, x1, y1);
    return any ? Engine::Rect(x0, y0, x1 - x0, y1 - y0) : Engine::Rect();
}

Engine::Rect ScrollView::viewRect() const {
    const Panel* p = panel();
    if (!p) return {};
    const Engine::Rect& clip = p->clipRegion();
    const Engine::Vector2& offset = p->clipOffset();
    // The clip region's x and y are its centre, so half the size is taken off to get the low
    // corner: centre 0, offset 30 and width 200 give −70 to 130.
    return {clip.x + offset.x - clip.width * 0.5f, clip.y + offset.y - clip.height * 0.5f, clip.width, clip.height};
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    if (!panel()) return;
    const Engine::Rect b = bounds(), v = viewRect();
    Engine::Vector3 shift;
    if (CanMoveHorizontally()) {
        // The view's centre goes from the content's left end (x 0) to its right end (x 1).
        const float from = b.x + v.width * 0.5f, to = b.xMax() - v.width * 0.5f;
        shift.x = from + (to - from) * x - (v.x + v.width * 0.5f);
    }
    if (CanMoveVertically()) {
        // y grows upward while the amount runs downward, so the ends are swapped against x.
        // Content from −300 to 100 in a view 200 high moves the centre from 0 to −200; y 0.5 puts
        // it at −100.
        const float from = b.yMax() - v.height * 0.5f, to = b.y + v.height * 0.5f;
        shift.y = from + (to - from) * y - (v.y + v.height * 0.5f);
    }
    // Sliding the view by s moves the object by −s.
    MoveRelative(-shift);
    if (updateScrollbars) UpdateScrollbars();
}

Engine::Vector2 ScrollView::dragAmount() const {
    const Engine::Rect b = bounds(), v = viewRect();
    Engine::Vector2 amount{0.5f, 0.5f};
    // The strict test keeps the divisor above zero. The result is not clamped here: content
    // starting at 0 and 500 wide, seen by a view 300 wide at −20, gives −0.1, which the scroll bar
    // then clamps to 0.
    if (b.width > v.width) amount.x = (v.x - b.x) / (b.width - v.width);
    if (b.height > v.height) amount.y = (b.yMax() - v.yMax()) / (b.height - v.height);
    return amount;
}

void ScrollView::ResetPosition() {
    SetDragAmount(PivotShareX(_contentPivot), PivotShareY(_contentPivot), false);
    UpdateScrollbars();
}

void ScrollView::UpdatePosition() {
    const Engine::Rect b = bounds(), v = viewRect();
    // An axis the movement locks counts as fitting, so a horizontal view is reset when its width
    // fits, whatever its height.
    const bool fitsX = !CanMoveHorizontally() || b.width <= v.width;
    const bool fitsY = !CanMoveVertically() || b.height <= v.height;
    if (fitsX && fitsY) ResetPosition();
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
    const Engine::Rect b = bounds(), v = viewRect();
    const Engine::Vector2 amount = dragAmount();
    if (ScrollBar* bar = _horizontal.Get()) {
        bar->SetValue(amount.x);
        // Content narrower than the view gives a share above 1, which SetBarSize cuts to 1;
        // content of no width shows a full bar.
        bar->SetBarSize(b.width > 0 ? v.width / b.width : 1);
    }
    if (ScrollBar* bar = _vertical.Get()) {
        bar->SetValue(amount.y);
        bar->SetBarSize(b.height > 0 ? v.height / b.height : 1);
    }
}

Engine::Vector3 ScrollView::ConstrainOffset() const {
    const Engine::Rect b = bounds(), v = viewRect();
    Engine::Vector3 s;
    auto axis = [](float bMin, float bSize, float vMin, float vSize, float pivot) {
        // Content 100 wide at 0, in a view 300 wide at −50 with pivot 0.5, gives −100 + 50 = −50:
        // the view's centre slides from 100 to the content's centre at 50.
        if (bSize <= vSize) return (bMin + (bSize - vSize) * pivot) - vMin;
        if (vMin < bMin) return bMin - vMin;
        if (vMin + vSize > bMin + bSize) return bMin + bSize - (vMin + vSize);
        return 0.0f;
    };
    if (CanMoveHorizontally()) s.x = axis(b.x, b.width, v.x, v.width, PivotShareX(_contentPivot));
    // Along y the pivot runs from the top (0) down.
    if (CanMoveVertically()) s.y = axis(b.y, b.height, v.y, v.height, 1.0f - PivotShareY(_contentPivot));
    return s;
}

void ScrollView::Press(bool pressed) {
    if (!enabled()) return;
    if (pressed) {
        _pressed = true;
        // Only the glide ends here. Until the first move sets _dragging, Update can still spring
        // the view back and report the stop.
        _momentum = {};
        return;
    }
    if (!_pressed) return;
    _pressed = false;
    if (!_dragging) return;
    // Cleared before the callback, so a handler already sees isDragging false. _moving stays set,
    // which lets Update carry on with the glide and the spring.
    _dragging = false;
    if (onDragFinished) onDragFinished();
}

void ScrollView::Drag(const Engine::Vector3& delta) {
    if (!enabled() || !_pressed) return;
    if (!_dragging) {
        _dragging = true;
        _moving = true;
        if (onDragStarted) onDragStarted();
    }
    Engine::Vector3 d{CanMoveHorizontally() ? delta.x * _scale.x : 0, CanMoveVertically() ? delta.y * _scale.y : 0, 0};
    if (SpringsBack()) {
        const Engine::Vector3 out = ConstrainOffset();
        if (out.x != 0) d.x *= 0.5f;
        if (out.y != 0) d.y *= 0.5f;
    }
    MoveRelative(d);
    // Old steps fade by two thirds each time. With the amount at 35, steady steps of 10 add 2.345
    // each and settle at a momentum of 3.5.
    if (_dragEffect != DragEffect::None) _momentum = _momentum * 0.33f + d * (_momentumAmount * 0.01f * 0.67f);
}

void ScrollView::Update() {
    // Drag is what sets _moving, so placing a resting view with SetDragAmount or ResetPosition
    // raises no update or stop notice.
    if (!_moving) return;
    const float dt = Engine::Time::deltaTime();
    if (!_dragging) {
        if (_momentum.magnitude() >= MomentumStop) {
            const float keep = std::exp(-MomentumDamping * dt);
            MoveRelative(_momentum * (1 - keep));
            _momentum = _momentum * keep;
        } else {
            _momentum = {};
        }
        if (SpringsBack()) {
            const Engine::Vector3 s = ConstrainOffset();
            if (s.magnitude() > 0) {
                // A glide that has crossed an edge ends here; its remaining momentum would work
                // against the spring in the next frames.
                _momentum = {};
                // The view slides by the share of the offset; the object moves the other way.
                MoveRelative(-(s.magnitude() <= SpringSnap ? s : s * (1 - std::exp(-SpringStrength * dt))));
            }
        }
    }
    if (onUpdate) onUpdate();
    if (_dragging || _momentum.magnitude() >= MomentumStop) return;
    if (SpringsBack() && ConstrainOffset().magnitude() > 0) return;
    // Cleared before the notice, so a handler sees isMoving false and the next Update returns at
    // once.
    _moving = false;
    if (onStoppedMoving) onStoppedMoving();
}

// Copies the settings only. The copy starts at rest, with no scroll bars and no callbacks, so its
// owner has to set those.
std::unique_ptr<Engine::Component> ScrollView::Clone() const {
    auto copy = std::make_unique<ScrollView>();
    copy->_movement = _movement;
    copy->_contentPivot = _contentPivot;
    copy->_dragEffect = _dragEffect;
    copy->_elasticEmulation = _elasticEmulation;
    copy->_restrictWithinPanel = _restrictWithinPanel;
    copy->_momentumAmount = _momentumAmount;
    copy->_scale = _scale;
    return copy;
}

}  // namespace Widgets
